// Tells pile types apart while they are parsed. A name does not always say what the section is, so two piles share a
// type only when their sections agree as well.
#pragma once

#include "importer/RixSection.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace tec {

class PileTypeBook
{
public:
    /// The guid that was first entered with this name and section; `guid` itself when there was none.
    const std::wstring& Enter(const std::wstring& typeName, const RixSection& section, const std::wstring& guid);

    /// `name` for the first size that goes by it, and `name` with the next free counter for each further size.
    const std::wstring& GetNameForSize(const std::wstring& name, const std::wstring& sizeText);

private:
    std::wstring TakeFreeName(const std::wstring& name, const std::wstring& sizeText);

    std::map<std::tuple<RixSectionType, std::vector<double>, std::wstring>, std::wstring> m_guids;

    std::map<std::wstring, std::wstring> m_sectionSizeTexts; // by the names given
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> m_namesBySize;
    std::map<std::wstring, std::int64_t> m_lastCounters;
};

} // namespace tec
