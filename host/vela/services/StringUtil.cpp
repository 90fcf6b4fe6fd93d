/*
 * Converts between UTF-8 and wide text and offers small helpers for numbers and strings. Both
 * conversions take one code point off the front and append it in the other encoding, until the
 * input is empty. Malformed input becomes the replacement character, so a conversion never fails.
 */
#include "vela/services/StringUtil.h"

#include <algorithm>
#include <charconv>

namespace vela::StringUtil {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr bool WideIsUtf16 = sizeof(wchar_t) == 2;

bool IsCharacter(char32_t code)
{
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

/// Takes one character off the front of `utf8`, which must not be empty.
char32_t TakeCharacter(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC0 || lead > 0xF7)
        return Replacement;

    // The lead byte tells how many bytes follow and how many of its own bits count: 0xE2 has 2
    // following and keeps its low 4 bits.
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The unfitting byte is not consumed, so it can begin the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    return code >= Smallest[following] && IsCharacter(code) ? code : Replacement;
}

char32_t TakeCharacter(std::wstring_view& text)
{
    auto code = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    // Joins a surrogate pair: 0xD83D and 0xDE00 give 0x1F600. A lone half becomes the replacement.
    if (WideIsUtf16 && (code & 0xFC00) == 0xD800 && !text.empty() && (text.front() & 0xFC00) == 0xDC00) {
        code = 0x10000 + ((code & 0x3FF) << 10 | (text.front() & 0x3FF));
        text.remove_prefix(1);
    }
    return IsCharacter(code) ? code : Replacement;
}

void Append(std::wstring& text, char32_t code)
{
    if (WideIsUtf16 && code > 0xFFFF) {
        text.push_back(static_cast<wchar_t>(0xD800 | (code - 0x10000) >> 10));
        code = 0xDC00 | (code & 0x3FF);
    }
    text.push_back(static_cast<wchar_t>(code));
}

void Append(std::string& utf8, char32_t code)
{
    constexpr char32_t LeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    utf8.push_back(static_cast<char>(LeadBits[following] | code >> 6 * following));
    for (int i = following - 1; i >= 0; --i)
        utf8.push_back(static_cast<char>(0x80 | (code >> 6 * i & 0x3F)));
}

} // namespace

std::wstring ToWString(double value, int digits)
{
    constexpr int MostDecimals = 40;
    // The largest double has 309 digits before the point; with sign, point and 40 decimals it
    // still fits.
    char buffer[320 + MostDecimals];
    const auto result =
        std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, std::clamp(digits, 0, MostDecimals));
    std::string_view text(buffer, result.ptr);
    // A small negative value may round to zero: -0.001 with 2 digits would read "-0.00".
    if (text.starts_with('-') && text.find_first_not_of("-0.") == text.npos)
        text.remove_prefix(1);
    return {text.begin(), text.end()};
}

std::wstring ToWString(std::string_view utf8)
{
    std::wstring text;
    // Counts only bytes that are not continuation bytes, about one per character.
    text.reserve(std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
    while (!utf8.empty())
        Append(text, TakeCharacter(utf8));
    return text;
}

std::string ToUtf8(std::wstring_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    while (!text.empty())
        Append(utf8, TakeCharacter(text));
    return utf8;
}

std::wstring TrimSpace(std::wstring_view text)
{
    constexpr std::wstring_view Spaces = L" \t\n\v\f\r";
    const auto first = text.find_first_not_of(Spaces);
    if (first == text.npos)
        return {};
    return std::wstring(text.substr(first, text.find_last_not_of(Spaces) + 1 - first));
}

// With ",", "a,,b" gives "a", "" and "b", or just "a" and "b" without `keepEmpty`. An empty
// separator leaves the text whole.
std::vector<std::wstring> SplitString(std::wstring_view text, std::wstring_view separator, bool keepEmpty)
{
    std::vector<std::wstring> pieces;
    for (;;) {
        const auto end = separator.empty() ? text.npos : text.find(separator);
        if (const auto piece = text.substr(0, end); keepEmpty || !piece.empty())
            pieces.emplace_back(piece);
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

// Fills placeholders from left to right. Surplus values are ignored, and surplus placeholders stay
// in the text.
std::wstring FormatWString(std::wstring_view format, std::initializer_list<std::int64_t> values)
{
    constexpr std::wstring_view Placeholder = L"%d";
    std::wstring text;
    for (const auto value : values) {
        const auto place = format.find(Placeholder);
        if (place == format.npos)
            break;
        text.append(format.substr(0, place)).append(std::to_wstring(value));
        format.remove_prefix(place + Placeholder.size());
    }
    return text.append(format);
}

} // namespace vela::StringUtil
