// The part of RixImportUtil that serves reinforcement and construction sections.
#include "importer/RixImportUtil.h"

#include "host/importer/ImportContext.h"
#include "product/Reinforcement.h"

namespace tec {

std::vector<std::wstring> RixImportUtil::GetRelAttachEntityIds(const RixRelationshipCenter*, const Rix2Entity* pEntity)
{
    // One slot per attachment, so positions match those of the entity; a missing host leaves its
    // slot empty.
    std::vector<std::wstring> ids(pEntity ? pEntity->getAttachedToCount() : 0);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (const Rix2Entity* pHost = pEntity->getAttachedToPtr(i))
            ids[i] = ToIdText(*pHost);
    }
    return ids;
}

const Rix2PropertySet* RixImportUtil::GetRelDefinesPropertySetEntity(const RixRelationshipCenter* pCenter,
                                                                     const Rix2Entity* pEntity)
{
    // Properties of the entity itself win. Without them the first instance that GetEdo finds is
    // asked, and the result is null if that has none either.
    const Rix2Entity* pHolder = pEntity && pEntity->hasProperties() ? pEntity : GetEdo(pCenter, pEntity);
    return pHolder ? pHolder->getPropertiesPtr() : nullptr;
}

// Types cannot be renamed in this host, so the one of an earlier run still has the name that is asked for.
bool RixImportUtil::GetReinforcementTypeName(const vela::IDocument* pDoc, const RixInstanceType* pType,
                                             vela::UniIdentity category, std::wstring& typeName)
{
    // Despite its name, GetTypeIdByCategory yields a type pointer, so this only tests that the
    // type exists; typeName is not assigned here.
    return pType && TecIReinforcementType::GetTypeIdByCategory(pDoc, category, typeName);
}

void RixImportUtil::SetTypeNameAttributes(vela::IElement* pHostType, const std::wstring& originalType,
                                          const std::wstring& typeName)
{
    if (!pHostType)
        return;
    pHostType->GetParameters()->SetNamedParameter(L"OriginalType", originalType);
    pHostType->GetParameters()->SetNamedParameter(L"TypeName", typeName);
}

// A missing type does not stop the loop. If the second of three names is unknown, the ids of the
// first and third are still recorded and the result is false.
bool RixImportUtil::UpdateReinfTypeIdToJson(vela::IDocument* pDoc, vela::UniIdentity category,
                                            const RixIdsByTypeName& types)
{
    bool areAllFound = true;
    for (const auto& [typeName, rixIds] : types) {
        const auto* pType = TecIReinforcementType::GetTypeIdByCategory(pDoc, category, typeName);
        if (!pType) {
            areAllFound = false;
            continue;
        }
        // Each id of the name gets the same host type, which later lookups through typeIds rely
        // on.
        for (const std::wstring& rixId : rixIds)
            ImportContext::Get().data.typeIds[rixId] = pType->GetElementId();
    }
    return areAllFound;
}

bool RixImportUtil::UpdateReinfTypeIdByName(vela::IDocument* pDoc, vela::ElementId& elementId, const RixIdSet&,
                                            const std::wstring& typeName, bool regenerate)
{
    auto* pRebar = pDoc ? pDoc->GetElement<vela::IGenericElement>(elementId) : nullptr;
    const auto* pPresent = pRebar ? pRebar->GetType() : nullptr;
    // The category comes from the present type, so a rebar can change only to a type of its own
    // category.
    const auto* pType =
        pPresent ? TecIReinforcementType::GetTypeIdByCategory(pDoc, pPresent->GetCategory(), typeName) : nullptr;
    if (!pType)
        return false;
    // Nothing to change, so regeneration is skipped even when it was asked for.
    if (pType == pPresent)
        return true;
    pRebar->SetTypeId(pType->GetElementId());
    // By now the type has been set, so false here means only that regeneration was not possible or
    // failed. It must follow SetTypeId in order to work with the new type.
    return !regenerate || (pDoc->GetRegenerator() && pDoc->GetRegenerator()->RegenerateElement(elementId));
}

} // namespace tec
