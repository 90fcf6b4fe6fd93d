/*
 * Creates generic elements, whose body and further parameters come from an external object they
 * own, and generic types, which add the parameters of such an object if they have one. Types can
 * be found again by category and name.
 */
#include "vela/model/GenericElement.h"

#include "host/vela/model/DocumentIndexes.h"
#include "vela/geometry/Body.h"

namespace vela {

OwnerPtr<IBody> IExternalObject::BuildBody(const IGenericElement& /*element*/) const
{
    return nullptr;
}

IGenericType* IGenericType::Create(IDocument* pDocument, UniIdentity category, std::wstring_view name,
                                   OwnerPtr<IExternalObject> opObject)
{
    auto* pType = pDocument ? pDocument->AddElement<IGenericType>(category, name, std::move(opObject)) : nullptr;
    // try_emplace keeps the first entry, so a second type with the same category and name is
    // created, but Find goes on returning the first.
    if (pType)
        pDocument->GetIndexes().genericTypes.try_emplace({category, pType->GetName()}, pType);
    return pType;
}

IGenericType* IGenericType::Find(const IDocument* pDocument, UniIdentity category, std::wstring_view name)
{
    if (!pDocument)
        return nullptr;
    const auto& types = pDocument->GetIndexes().genericTypes;
    const auto found = types.find({category, name});
    return found != types.end() ? found->second : nullptr;
}

IGenericType::IGenericType(IDocument& document, UniIdentity category, std::wstring_view name,
                           OwnerPtr<IExternalObject> opObject)
    : ElementOfKind(document, category, name), m_opObject(std::move(opObject))
{}

void IGenericType::ForEachParameter(const ParameterVisitor& visit) const
{
    IElement::ForEachParameter(visit);
    if (m_opObject)
        m_opObject->ForEachParameter(visit);
}

IGenericElement* IGenericElement::Create(IDocument* pDocument, UniIdentity category, ElementId typeId,
                                         OwnerPtr<IExternalObject> opObject)
{
    // The object is required because BuildBody and ForEachParameter use it unchecked. An invalid
    // type id is allowed and leaves the element without a type; a valid one must name a generic
    // type.
    if (!pDocument || !opObject || (typeId.IsValid() && !pDocument->GetElement<IGenericType>(typeId)))
        return nullptr;
    auto* pElement = pDocument->AddElement<IGenericElement>(category, std::move(opObject));
    if (pElement)
        pElement->SetTypeId(typeId);
    return pElement;
}

IGenericElement::IGenericElement(IDocument& document, UniIdentity category, OwnerPtr<IExternalObject> opObject)
    : ElementOfKind(document, category, {}), m_opObject(std::move(opObject))
{}

OwnerPtr<IBody> IGenericElement::BuildBody() const
{
    return m_opObject->BuildBody(*this);
}

void IGenericElement::ForEachParameter(const ParameterVisitor& visit) const
{
    // The element's own parameters come first, then the object's; those of the type are not
    // visited.
    IElement::ForEachParameter(visit);
    m_opObject->ForEachParameter(visit);
}

} // namespace vela
