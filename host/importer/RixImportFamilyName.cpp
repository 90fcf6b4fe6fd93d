// The part of RixImportUtil that finds the family of a type from an earlier run.
#include "host/importer/ImportContext.h"
#include "importer/RixImportUtil.h"

#include <algorithm>

namespace tec {
namespace {

// The id is tried as that of a type first, and only then as that of an instance, whose type is
// taken. A type whose name no longer fits the wanted one is dropped.
const vela::IFamilyType* FindEarlierType(const vela::IDocument& document, IdKey rixId, std::wstring_view typeName)
{
    const ExchangeData& data = ImportContext::Get().data;
    const auto* pType = document.GetElement<vela::IFamilyType>(data.typeIds.Get(rixId));
    if (const auto* pInstance = pType ? nullptr : document.GetElement<vela::IInstance>(data.elementIds.Get(rixId)))
        pType = pInstance->GetFamilyType();
    return pType && IsNamedAfter(pType->GetName(), typeName) ? pType : nullptr;
}

bool IsSameEdge(const vela::Edge2d& a, const vela::Edge2d& b)
{
    // The end point needs no check, since in a closed loop it is the start of the next edge.
    return vela::Vector2dUtils::IsEqual(a.start, b.start, vela::Constants::LENGTH_EPS) &&
           vela::MathUtils::IsEqual(a.sweep, b.sweep, vela::Constants::ANGLE_EPS);
}

bool IsSameLoop(const vela::IPolyCurve& a, const vela::IPolyCurve& b)
{
    // Edges are compared in order, so the same outline begun at another corner counts as
    // different.
    return std::ranges::equal(a.Edges(), b.Edges(), IsSameEdge);
}

} // namespace

std::wstring RixImportUtil::GetSingleGroupFamilyName(const vela::IDocument* pDoc, const RixInstanceType* pType)
{
    if (!pDoc || !pType)
        return {};
    // The type's own guid goes first, then its other ids; the first hit decides the family.
    if (const auto* pEarlier = FindEarlierType(*pDoc, pType->GetGuid(), pType->GetType()))
        return pEarlier->GetFamily()->GetName();
    // The type's first entity may be new in this file.
    for (const std::wstring& rixId : pType->GetRixId()) {
        if (const auto* pEarlier = FindEarlierType(*pDoc, rixId, pType->GetType()))
            return pEarlier->GetFamily()->GetName();
    }
    return {};
}

std::wstring RixImportUtil::GetCustomizedFDFamilyName(const std::wstring& familyName, const vela::IPolygon& profile,
                                                      const FamilyNameSet& taken, bool& isFound)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(&ImportContext::Get().document, familyName);
    // Only the first type of the family is compared, so it stands for the profile of them all.
    const auto* pType = pFamily && !pFamily->GetFamilyTypes().empty() ? pFamily->GetFamilyTypes().front() : nullptr;
    // A name in the taken set is refused even when the profile matches. The flag is written on
    // every call, and the name is returned only when it is true.
    isFound = pType && pType->GetProfile() && !taken.contains(familyName) &&
              std::ranges::equal(pType->GetProfile()->Loops(), profile.Loops(), IsSameLoop);
    return isFound ? familyName : std::wstring();
}

} // namespace tec
