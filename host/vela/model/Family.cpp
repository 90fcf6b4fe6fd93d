/*
 * Implements families, their types and the instances made from them. A family creates types, a
 * type creates instances, and an instance finds its type again through the stored type id. The
 * type supplies the form that builds the instance's body, as well as values the instance lacks.
 * Family names are unique in a document and type names within a family; a refused creation gives
 * null.
 */
#include "vela/model/Family.h"

#include "host/vela/model/DocumentIndexes.h"
#include "vela/geometry/Body.h"

namespace vela {

IInstanceStoreyData* IInstanceStoreyData::Get(IElement* pElement)
{
    auto* pInstance = ElementCast<IInstance>(pElement);
    // The data is a member of the instance and the flag tells whether it counts as present, so the
    // pointer lives only as long as the instance.
    return pInstance && pInstance->m_hasStoreyData ? &pInstance->m_storeyData : nullptr;
}

IInstanceStoreyData* IInstanceStoreyData::Create(IElement* pElement, ElementId storeyId)
{
    auto* pInstance = ElementCast<IInstance>(pElement);
    if (!pInstance)
        return nullptr;
    pInstance->m_hasStoreyData = true;
    pInstance->m_storeyData.SetStoreyId(storeyId);
    return &pInstance->m_storeyData;
}

IInstance::IInstance(IDocument& document, const IFamilyType& type, UniIdentity category, std::wstring_view name)
    : ElementOfKind(document, category.IsValid() ? category : type.GetFamily()->GetInstanceCategory(), name)
{
    // The base constructor has already set the document and the kind, both of which SetTypeId
    // reads.
    SetTypeId(type.GetElementId());
}

IFamilyType* IInstance::GetFamilyType() const
{
    // SetTypeId admits only family types for an instance and DeleteElement refuses to remove them,
    // so callers skip the null check.
    return static_cast<IFamilyType*>(GetType());
}

std::optional<double> IInstance::FindDouble(ParameterDefinitionId id) const
{
    // This look-up already includes the type's instance parameters. The order is thus own value,
    // the type's instance parameter, then the type's own parameter.
    const auto own = GetParameters()->GetDouble(id);
    return own ? own : GetFamilyType()->GetParameters()->GetDouble(id);
}

bool IInstance::ExpectsBody() const
{
    return GetFamilyType()->GetForm() != nullptr;
}

OwnerPtr<IBody> IInstance::BuildBody() const
{
    const auto* pPosition = GetPositionBehavior();
    // The form works in local coordinates and the placement moves the result. Without a position
    // there is no body, so RegenerateElement fails for such an instance if its type has a form.
    auto opBody = pPosition ? BuildLocalBody() : nullptr;
    if (opBody)
        opBody->Transform(pPosition->GetPlacement());
    return opBody;
}

OwnerPtr<IBody> IInstance::BuildLocalBody() const
{
    const auto* pForm = GetFamilyType()->GetForm();
    return pForm ? pForm->BuildBody(*this) : nullptr;
}

double IInstance::GetCutVolume(const IElement& host) const
{
    const auto* pForm = GetFamilyType()->GetForm();
    const auto volume = pForm && GetPositionBehavior() ? pForm->GetCutVolume(*this, host) : std::nullopt;
    // If the form gives no cut volume, the base method takes the whole body. Without a position
    // there is no body either, and the result is 0.
    return volume ? *volume : IElement::GetCutVolume(host);
}

IFamilyType::IFamilyType(IDocument& document, IFamily& family, std::wstring_view name)
    : ElementOfKind(document, UniIdentity::InvalidUid, name), m_family(family)
{}

IInstance* IFamilyType::CreateInstance(std::wstring_view name, bool statusFlag, bool isVisible) const
{
    auto* pInstance = GetDocument()->AddElement<IInstance>(*this, UniIdentity::InvalidUid, name);
    if (pInstance) {
        pInstance->GetStatus()->SetFlag(statusFlag);
        pInstance->SetVisible(isVisible);
    }
    return pInstance;
}

IFamily* IFamily::Create(IDocument* pDocument, std::wstring_view name, UniIdentity instanceCategory)
{
    if (!pDocument || name.empty() || GetFamilyByName(pDocument, name))
        return nullptr;
    auto* pFamily = pDocument->AddElement<IFamily>(name, instanceCategory);
    if (pFamily) {
        // The key is only a view, so it must refer to the element's pooled name; the text behind
        // the argument may be gone after the call.
        pDocument->GetIndexes().familiesByName.emplace(pFamily->GetName(), pFamily);
        pDocument->GetIndexes().families.push_back(pFamily);
    }
    return pFamily;
}

IFamily* IFamily::GetFamilyByName(const IDocument* pDocument, std::wstring_view name)
{
    if (!pDocument)
        return nullptr;
    const auto& families = pDocument->GetIndexes().familiesByName;
    const auto found = families.find(name);
    return found != families.end() ? found->second : nullptr;
}

std::vector<IFamily*> IFamily::GetAllFamilies(const IDocument* pDocument)
{
    return pDocument ? pDocument->GetIndexes().families : std::vector<IFamily*>();
}

IFamily::IFamily(IDocument& document, std::wstring_view name, UniIdentity instanceCategory)
    : ElementOfKind(document, UniIdentity::InvalidUid, name), m_instanceCategory(instanceCategory)
{}

IFamilyType* IFamily::CreateFamilyType(std::wstring_view name)
{
    auto* pType = GetFamilyType(name) ? nullptr : GetDocument()->AddElement<IFamilyType>(*this, name);
    if (pType) {
        m_typesByName.emplace(pType->GetName(), pType);
        m_types.push_back(pType);
    }
    return pType;
}

IFamilyType* IFamily::GetFamilyType(std::wstring_view name) const
{
    const auto found = m_typesByName.find(name);
    return found != m_typesByName.end() ? found->second : nullptr;
}

OwnerPtr<IOnePointInstanceInput> IOnePointInstanceInput::Create(IDocument* pDocument, ElementId levelId,
                                                                ElementId familyId, std::wstring familyTypeName)
{
    auto opInput = std::make_unique<IOnePointInstanceInput>();
    opInput->pDocument = pDocument;
    opInput->associatedPlaneId = levelId;
    opInput->familyId = familyId;
    opInput->familyTypeName = std::move(familyTypeName);
    return opInput;
}

} // namespace vela
