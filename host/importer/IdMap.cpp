/*
 * Maps the text of an id to a 64-bit key: plain decimals become their own value, other texts get
 * numbers counted up from 2^62.
 */
#include "importer/IdMap.h"

#include <optional>

namespace tec {
namespace {

// The largest number of 18 digits is below 10^18 and thus below 2^62, so reading it cannot
// overflow or meet a text key.
constexpr std::size_t MaxDigits = 18;
constexpr std::int64_t FirstTextKey = std::int64_t{1} << 62;

// Only the one spelling of each number, so that different texts stay different keys.
std::optional<std::int64_t> ReadPlainDecimal(std::wstring_view text)
{
    const bool isNegative = text.starts_with(L'-');
    text.remove_prefix(isNegative);
    // Refuses "-0" and "007", but takes "0".
    if (text.empty() || text.size() > MaxDigits || (text[0] == L'0' && (isNegative || text.size() > 1)))
        return std::nullopt;

    std::int64_t value = 0;
    for (const wchar_t digit : text) {
        if (digit < L'0' || digit > L'9')
            return std::nullopt;
        value = value * 10 + (digit - L'0');
    }
    return isNegative ? -value : value;
}

std::int64_t GetTextKey(std::wstring_view text)
{
    // Kept for the life of the process, so a text has the same key in every run.
    static std::unordered_map<std::wstring, std::int64_t> keys;
    return keys.try_emplace(std::wstring(text), FirstTextKey + std::ssize(keys)).first->second;
}

} // namespace

IdKey::IdKey(std::wstring_view text)
{
    const auto number = ReadPlainDecimal(text);
    m_value = number ? *number : GetTextKey(text);
}

} // namespace tec
