/*
 * Answers questions about families by looking them up by name, without changing the document:
 * which numbered name is still free, whether a family's type has certain parameters, and what name
 * to try next.
 */
#include "importer/IncrementImportUtil.h"

#include "host/importer/ImportContext.h"

#include <algorithm>

namespace tec {

int IncrementImportUtil::GetCustomizedSectionIndex(const vela::IDocument* pDoc, const std::wstring& baseName)
{
    int index = 1;
    // The first gap wins: with base1 and base3 present, the result is 2.
    while (vela::IFamily::GetFamilyByName(pDoc, baseName + std::to_wstring(index)))
        ++index;
    return index;
}

bool IncrementImportUtil::CompareFamilyTypeParameterNames(const std::wstring& familyName,
                                                          const std::set<std::wstring>& parameterNames)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(&ImportContext::Get().document, familyName);
    // A family that is missing or has no types counts as matching. Otherwise the first type speaks
    // for the whole family, and parameters beyond the requested ones do not matter.
    if (!pFamily || pFamily->GetFamilyTypes().empty())
        return true;
    const auto& present = pFamily->GetFamilyTypes().front()->GetParameters()->GetNamedParameters();
    return std::ranges::all_of(parameterNames, [&](const std::wstring& name) { return present.contains(name); });
}

std::wstring IncrementImportUtil::GetNextFamilyName(const std::wstring& familyName)
{
    return familyName + L"_1";
}

} // namespace tec
