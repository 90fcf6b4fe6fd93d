/*
 * Reads a number off the front of a text and writes integers back, independent of any locale.
 * Convert trims the text, passes a Scanner to ReadInteger or ReadDouble and turns the Reading that
 * comes back into a value and a flag. The readers collect sign and digits themselves and leave the
 * arithmetic to std::from_chars, which accepts neither wide characters nor a leading plus.
 */
#include "Conversions.h"

#include "vela/services/StringUtil.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace tec {
namespace {

/// Takes the pieces of a number off the front of a text, as far as a stream would read.
class Scanner
{
public:
    explicit Scanner(std::wstring_view text) : m_rest(text) {}

    bool IsAtEnd() const { return m_rest.empty(); }

    bool Take(wchar_t character)
    {
        const bool isNext = m_rest.starts_with(character);
        if (isNext)
            m_rest.remove_prefix(1);
        return isNext;
    }

    /// True for a minus.
    bool TakeSign() { return !Take(L'+') && Take(L'-'); }

    std::string TakeDigits()
    {
        std::string digits;
        for (; !IsAtEnd() && m_rest.front() >= L'0' && m_rest.front() <= L'9'; m_rest.remove_prefix(1))
            digits += static_cast<char>(m_rest.front());
        return digits;
    }

private:
    // A view owns nothing, so the scanned text must outlive the scanner.
    std::wstring_view m_rest;
};

template <class Number>
struct Reading
{
    Number value = 0;
    bool isValid = false;
};

template <class Integer>
Reading<Integer> ReadInteger(Scanner& scanner)
{
    using Limits = std::numeric_limits<Integer>;
    const bool isNegative = scanner.TakeSign();
    const std::string number = isNegative ? '-' + scanner.TakeDigits() : scanner.TakeDigits();

    Integer value = 0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    // The sign picks the limit: as int, 3000000000 gives 2147483647 and -3000000000 gives
    // -2147483648, both marked invalid.
    if (error == std::errc::result_out_of_range)
        return {isNegative ? Limits::min() : Limits::max(), false};
    return {value, error == std::errc()};
}

/// The double nearest to `digits` times ten to the power of `exponent`. Too small a number is a valid zero.
Reading<double> ToDouble(const std::string& digits, std::int64_t exponent)
{
    const std::string number = digits + 'e' + std::to_string(exponent);
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc())
        return {value, true};

    // from_chars reports too large and too small with the same error, so the place of the leading
    // digit decides. "1" with exponent 400 gives 1 + 400 > 0 and so the largest double; with -400
    // it gives -399 and so a valid zero.
    const auto significantDigits = static_cast<std::int64_t>(digits.size() - digits.find_first_not_of('0'));
    if (significantDigits + exponent > 0)
        return {std::numeric_limits<double>::max(), false};
    return {0, true};
}

Reading<double> ReadDouble(Scanner& scanner)
{
    const bool isNegative = scanner.TakeSign();
    const std::string whole = scanner.TakeDigits();
    const std::string fraction = scanner.Take(L'.') ? scanner.TakeDigits() : std::string();
    if (whole.empty() && fraction.empty())
        return {};

    std::int64_t exponent = 0;
    if (scanner.Take(L'e') || scanner.Take(L'E')) {
        // An exponent beyond int comes back as the nearest limit, which is as far out of range as it needs to be.
        const Reading<int> written = ReadInteger<int>(scanner);
        // An e without digits, as in "1e", spoils the whole number. An exponent that overflows has
        // a limit as its value, not 0, and goes on.
        if (!written.isValid && written.value == 0)
            return {};
        exponent = written.value;
    }

    // Joining the digits drops the point, and the exponent makes up for it: 1.25e3 becomes 125
    // with exponent 3 - 2 = 1.
    const Reading<double> magnitude = ToDouble(whole + fraction, exponent - std::ssize(fraction));
    return {isNegative ? -magnitude.value : magnitude.value, magnitude.isValid};
}

template <class Number>
Number Convert(std::wstring_view text, bool* pIsNumber, Reading<Number> (*read)(Scanner&))
{
    const std::wstring trimmed = vela::StringUtil::TrimSpace(text);
    Scanner scanner(trimmed);
    const Reading<Number> reading = read(scanner);
    // "12abc" returns 12 but clears the flag, because the scanner still has text left.
    if (pIsNumber)
        *pIsNumber = reading.isValid && scanner.IsAtEnd();
    return reading.value;
}

} // namespace

int StringToInt(std::wstring_view text, bool* pIsNumber)
{
    return Convert(text, pIsNumber, ReadInteger<int>);
}

std::int64_t StringToInt64(std::wstring_view text, bool* pIsNumber)
{
    return Convert(text, pIsNumber, ReadInteger<std::int64_t>);
}

double StringToDouble(std::wstring_view text, bool* pIsNumber)
{
    return Convert(text, pIsNumber, ReadDouble);
}

std::wstring IntToString(int value)
{
    return Int64ToString(value);
}

std::wstring Int64ToString(std::int64_t value)
{
    // Room for the 20 characters of the smallest value; to_chars writes no terminator, so the end
    // comes from its returned pointer.
    char digits[sizeof "-9223372036854775808"];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

} // namespace tec
