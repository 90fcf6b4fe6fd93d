// Text conversions that give the same result in every locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vela::StringUtil {

/// Fixed notation with `digits` decimals (at most 40). A value that rounds to zero has no sign.
std::wstring ToWString(double value, int digits);

/// Decodes UTF-8; what is malformed becomes U+FFFD.
std::wstring ToWString(std::string_view utf8);

std::string ToUtf8(std::wstring_view text);

/// `text` without the ASCII white space at its ends.
std::wstring TrimSpace(std::wstring_view text);

/// The pieces between the occurrences of `separator`; empty ones only with `keepEmpty`.
std::vector<std::wstring> SplitString(std::wstring_view text, std::wstring_view separator, bool keepEmpty);

/// Puts the next of `values` in the place of each "%d", as long as there is one.
std::wstring FormatWString(std::wstring_view format, std::initializer_list<std::int64_t> values);

template <std::integral... Integers>
std::wstring FormatWString(std::wstring_view format, Integers... values)
{
    return FormatWString(format, {static_cast<std::int64_t>(values)...});
}

} // namespace vela::StringUtil
