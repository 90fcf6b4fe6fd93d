// Chooses family names that do not clash with what a document already holds.
#pragma once

#include <set>
#include <string>

namespace vela {
class IDocument;
}

namespace tec {

class IncrementImportUtil
{
public:
    /// The index from which to number new families of that base name.
    static int GetCustomizedSectionIndex(const vela::IDocument* pDoc, const std::wstring& baseName);

    /// False when the document that is being imported into has a family of that name whose types lack one of the
    /// parameters.
    static bool CompareFamilyTypeParameterNames(const std::wstring& familyName,
                                                const std::set<std::wstring>& parameterNames);
    /// The name to use instead of one that such a family has taken; the same in every run.
    static std::wstring GetNextFamilyName(const std::wstring& familyName);
};

} // namespace tec
