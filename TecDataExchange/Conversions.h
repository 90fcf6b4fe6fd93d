// Numbers from and to text, with the results of a stream in the classic locale whatever the process's locale is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tec {

/// The number that `text` starts with after any blanks: 0 when there is none, the nearest limit when it is too large.
/// `*pIsNumber` tells whether the whole text, blanks around it aside, is one number within range.
int StringToInt(std::wstring_view text, bool* pIsNumber = nullptr);
std::int64_t StringToInt64(std::wstring_view text, bool* pIsNumber = nullptr);
double StringToDouble(std::wstring_view text, bool* pIsNumber = nullptr);

std::wstring IntToString(int value);
std::wstring Int64ToString(std::int64_t value);

} // namespace tec
