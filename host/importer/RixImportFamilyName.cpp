// The part of RixImportUtil that finds the family of a type from an earlier run.
#include "host/importer/ImportContext.h"
#include "importer/RixImportUtil.h"

namespace tec {
namespace {

const vela::IFamilyType* FindEarlierType(const vela::IDocument& document, IdKey rixId, std::wstring_view typeName)
{
    const ExchangeData& data = ImportContext::Get().data;
    const auto* pType = document.GetElement<vela::IFamilyType>(data.typeIds.Get(rixId));
    if (const auto* pInstance = pType ? nullptr : document.GetElement<vela::IInstance>(data.elementIds.Get(rixId)))
        pType = pInstance->GetFamilyType();
    return pType && IsNamedAfter(pType->GetName(), typeName) ? pType : nullptr;
}

} // namespace

std::wstring RixImportUtil::GetSingleGroupFamilyName(const vela::IDocument* pDoc, const RixInstanceType* pType)
{
    if (!pDoc || !pType)
        return {};
    if (const auto* pEarlier = FindEarlierType(*pDoc, pType->GetGuid(), pType->GetType()))
        return pEarlier->GetFamily()->GetName();
    // The type's first entity may be new in this file.
    for (const std::wstring& rixId : pType->GetRixId()) {
        if (const auto* pEarlier = FindEarlierType(*pDoc, rixId, pType->GetType()))
            return pEarlier->GetFamily()->GetName();
    }
    return {};
}

} // namespace tec
