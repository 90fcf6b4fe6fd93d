/*
 * Decides which piles share a type and which names their sizes go by. Enter maps a name together
 * with a rounded fingerprint of the section to the first guid seen for it. GetNameForSize gives a
 * second size under the same name a counter, and remembers its answers so that a repeated question
 * gets the same name.
 */
#include "TecRixConverter/PileTypeBook.h"

#include "Conversions.h"

#include <cmath>

namespace tec {
namespace {

// Rounded, so that the noise of a move does not make a new type.
std::vector<double> GetFingerprint(const RixSection& section)
{
    std::vector<double> numbers(section.GetSizes().begin(), section.GetSizes().end());
    const auto* pAlien = SectionCast<RixAlienSectionType>(&section);
    if (pAlien && pAlien->GetProfile()) {
        for (const auto& loop : pAlien->GetProfile()->Loops()) {
            // The middle point tells an arc from a straight edge between the same ends.
            for (const auto& edge : loop.Edges())
                numbers.insert(numbers.end(), {edge.start.x, edge.start.y, edge.MiddlePoint().x, edge.MiddlePoint().y});
        }
    }
    for (double& number : numbers)
        number = std::round(number / vela::Constants::DISTANCE_ITERATION_EPS);
    return numbers;
}

// The counter that the bare name stands for: what follows its last "_", or else 1.
std::int64_t GetOwnCounter(const std::wstring& name)
{
    // "ZH_3" gives 3, so its next name counts on from there; "ZH" gives 1, so its next is "ZH_2".
    const auto separator = name.rfind(L'_');
    return separator == std::wstring::npos ? 1 : StringToInt(std::wstring_view(name).substr(separator + 1));
}

} // namespace

const std::wstring& PileTypeBook::Enter(const std::wstring& typeName, const RixSection& section,
                                        const std::wstring& guid)
{
    // An existing entry keeps its guid. The returned reference stays valid while the entry exists,
    // since map nodes do not move.
    return m_guids.try_emplace({section.GetSectionType(), GetFingerprint(section), typeName}, guid).first->second;
}

const std::wstring& PileTypeBook::GetNameForSize(const std::wstring& name, const std::wstring& sizeText)
{
    const auto [entry, isNew] = m_namesBySize.try_emplace({name, sizeText});
    if (isNew)
        entry->second = TakeFreeName(name, sizeText);
    return entry->second;
}

std::wstring PileTypeBook::TakeFreeName(const std::wstring& name, const std::wstring& sizeText)
{
    // The counter is kept for each name between calls, so numbers already tried are not tried
    // again.
    auto& counter = m_lastCounters.try_emplace(name, GetOwnCounter(name)).first->second;
    std::wstring candidate = name;
    // If "P" stands for size "400", then "P" with size "500" finds it taken and becomes "P_2". A
    // candidate already entered with the same size text is accepted as it is, so the loop stops at
    // a free name or a matching one.
    while (m_sectionSizeTexts.try_emplace(candidate, sizeText).first->second != sizeText)
        candidate = name + L"_" + Int64ToString(++counter);
    return candidate;
}

} // namespace tec
