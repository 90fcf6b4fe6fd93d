/*
 * Implements what elements have in common: category, name and type, external data, volumes and the
 * parameter visit. Changes of category and name go through the indexes of the element's document.
 * A volume starts from BuildBody, which kinds with geometry replace, and loses what the openings
 * hosted by the element remove. A parameter visit passes from the element's own values to those of
 * its external data.
 */
#include "vela/model/Element.h"

#include "host/vela/model/DocumentIndexes.h"
#include "vela/geometry/Body.h"
#include "vela/model/ElementOpening.h"

#include <algorithm>

namespace vela {

void IExternalDataComponent::SetExternalData(std::wstring_view name, OwnerPtr<IExternalData> opData)
{
    // The names are a few constants of the code, not contents of a document.
    static NamePool names;

    auto* pLink = &m_opFirst;
    // pLink ends at the owner of the matching entry or at the empty tail, so replacing, removing
    // and appending all become one assignment to it.
    while (*pLink && *(*pLink)->m_pName != name)
        pLink = &(*pLink)->m_opNext;
    // The rest is detached first because overwriting *pLink destroys the old entry with all it
    // still owns. When B is replaced in A, B, C, opRest holds C and the new entry takes it over.
    auto opRest = *pLink ? std::move((*pLink)->m_opNext) : nullptr;
    if (!opData) {
        *pLink = std::move(opRest);
        return;
    }
    opData->m_pName = &names.Intern(name);
    opData->m_opNext = std::move(opRest);
    *pLink = std::move(opData);
}

IExternalData* IExternalDataComponent::GetExternalData(std::wstring_view name) const
{
    auto* pData = m_opFirst.get();
    while (pData && *pData->m_pName != name)
        pData = pData->m_opNext.get();
    return pData;
}

void IExternalDataComponent::ForEachParameter(const ParameterVisitor& visit) const
{
    for (const auto* pData = m_opFirst.get(); pData; pData = pData->m_opNext.get())
        pData->ForEachParameter(visit);
}

void IElementBasicInformation::SetCategory(UniIdentity category)
{
    const auto& element = static_cast<IElement&>(*this);
    const auto id = element.GetElementId();
    // Without an id the element is not in the index yet; Adopt enters it under the category it has
    // by then.
    if (id.IsValid() && category != m_category) {
        auto& categories = element.GetDocument()->GetIndexes().categories;
        auto& members = categories[m_category];
        // It is nearly always the newest element that changes its category.
        if (const auto found = std::find(members.rbegin(), members.rend(), id); found != members.rend())
            members.erase(std::next(found).base());
        if (category.IsValid())
            categories[category].push_back(id);
    }
    m_category = category;
}

IElement* IElementBasicInformation::GetType() const
{
    return static_cast<const IElement&>(*this).GetDocument()->GetElement(m_typeId);
}

bool IElementBasicInformation::SetTypeId(ElementId typeId)
{
    const auto& element = static_cast<IElement&>(*this);
    const auto* pType = element.GetDocument()->GetElement(typeId);
    const auto typeKind =
        element.GetKind() == ElementKind::Instance ? ElementKind::FamilyType : ElementKind::GenericType;
    // An instance takes only a family type, other elements only a generic type. On refusal the old
    // type stays. The cast in GetFamilyType relies on this check.
    if (!pType || pType->GetKind() != typeKind)
        return false;
    m_typeId = typeId;
    return true;
}

bool IElementBasicInformation::SetName(std::wstring_view name)
{
    const auto& element = static_cast<IElement&>(*this);
    const auto kind = element.GetKind();
    // Look-up tables use these names as keys, so a rename would leave the element filed under its
    // old name.
    if (kind == ElementKind::Family || kind == ElementKind::FamilyType || kind == ElementKind::GenericType)
        return false;
    m_pName = &element.GetDocument()->GetIndexes().names.Intern(name);
    return true;
}

IElement::IElement(IDocument& document, ElementKind kind, UniIdentity category, std::wstring_view name)
    : IElementBasicInformation(document.GetIndexes().names.Intern(name), category), m_document(document),
      m_position(*this), m_parameters(*this), m_kind(kind)
{}

IElement::~IElement() = default;

ElementId IElement::GetLevelId() const
{
    return IElementPosition::GetAssociatedPlaneId(this);
}

OwnerPtr<IBody> IElement::BuildBody() const
{
    return nullptr;
}

double IElement::GetVolume() const
{
    const auto opBody = BuildBody();
    return opBody ? GetVolume(*opBody) : 0;
}

double IElement::GetVolume(const IBody& body) const
{
    // Overlapping openings each count in full, so their sum can exceed the body: 2.0 less cuts of
    // 1.5 and 1.0 gives 0, not -0.5.
    return std::max(body.GetVolume() - GetVolumeOfOpenings(), 0.0);
}

double IElement::GetVolumeOfOpenings() const
{
    double volume = 0;
    for (const auto* pOpening : IElementOpening::GetOpeningsInHost(*this))
        volume += pOpening->GetRemovedVolume();
    return volume;
}

double IElement::GetCutVolume(const IElement& /*host*/) const
{
    // By default the whole body counts as cut, however much of it lies in the host.
    const auto opBody = BuildBody();
    return opBody ? opBody->GetVolume() : 0;
}

void IElement::ForEachParameter(const ParameterVisitor& visit) const
{
    m_parameters.ForEach(visit);
    m_externalData.ForEachParameter(visit);
}

void ILevelPlane::ForEachParameter(const ParameterVisitor& visit) const
{
    visit(L"Elevation", m_elevation);
    IElement::ForEachParameter(visit);
}

} // namespace vela
