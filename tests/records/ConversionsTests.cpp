/*
 * Holds the text-to-number conversions to the behaviour of a standard wide stream. Both the listed
 * and the random texts go through one comparison, which runs each text as int, as 64-bit int and
 * as double, so no expected values are written down. The opposite direction, number to text, is
 * checked against fixed strings.
 */
#include "Conversions.h"

#include "vela/services/StringUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

namespace tec {
namespace {

template <class Number>
void ExpectSameAsStream(const std::wstring& text, Number (*convert)(std::wstring_view, bool*))
{
    // Trimmed first, because trailing blanks would keep the stream from reaching its end, and " 42
    // " is meant to count as a number.
    std::wistringstream stream(vela::StringUtil::TrimSpace(text));
    stream.imbue(std::locale::classic());
    Number expected = 0;
    stream >> expected;

    SCOPED_TRACE('"' + vela::StringUtil::ToUtf8(text) + '"');
    bool isNumber = false;
    const Number value = convert(text, &isNumber);
    EXPECT_EQ(value, expected);
    // Needed besides the comparison above, since -0.0 == 0.0 holds.
    EXPECT_EQ(std::signbit(value), std::signbit(expected));
    // A number is only what is used up to the last character: 42abc yields the value 42 but not
    // the flag.
    EXPECT_EQ(isNumber, stream.eof() && !stream.fail());
    EXPECT_EQ(convert(text, nullptr), expected);
}

void ExpectAllSameAsStream(const std::wstring& text)
{
    ExpectSameAsStream(text, StringToInt);
    ExpectSameAsStream(text, StringToInt64);
    ExpectSameAsStream(text, StringToDouble);
}

TEST(Conversions, ReadLikeAStream)
{
    // With 400 zeros the digits or the exponent alone leave the range of a double though the whole
    // need not: 1, 400 zeros and e-400 make exactly 1.
    const std::wstring zeros(400, L'0');
    const std::vector<std::wstring> groups[] = {
        {L"", L" ", L" 42 ", L"\t-7\n", L"+7", L"+-7", L"- 7", L"007", L"-0", L"42abc", L"4 2", L"1,5"},
        {L"inf", L"nan", L"0x1F", L"0x1p3", L"４２", L"1\u0131"},
        {L"3.", L".5", L".", L"-.e1", L"1.5.3", L"1.5e3", L"1E-2x", L"1e", L"-1e+", L"e5", L"1e2.5"},
        {L"2147483647", L"2147483648", L"-2147483648", L"-2147483649"},
        {L"9223372036854775807", L"9223372036854775808", L"-9223372036854775808", L"-9223372036854775809"},
        {L"1.7976931348623157e308", L"1.8e308", L"-1e999", L"5e-324", L"-1e-999", L"0e999", L"9007199254740993"},
        {L"1e99999999999999999999", L"1e-99999999999999999999", L"0.0e99999999999999999999"},
        {L"1" + zeros, L"1" + zeros + L"e-400", zeros + L"1e-400", L"." + zeros + L"1", L"." + zeros + L"1e800"},
    };
    for (const auto& texts : groups) {
        for (const std::wstring& text : texts)
            ExpectAllSameAsStream(text);
    }
}

TEST(Conversions, ReadRandomTextsLikeAStream)
{
    constexpr std::wstring_view Alphabet = L"000112345999+-..eE x";
    // The fixed seed gives the same texts in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 20000 && !HasFailure(); ++round) {
        std::wstring text(random() % 14, L' ');
        for (wchar_t& character : text)
            character = Alphabet[random() % Alphabet.size()];
        ExpectAllSameAsStream(text);
    }
}

TEST(Conversions, WriteEveryDigit)
{
    EXPECT_EQ(IntToString(0), L"0");
    EXPECT_EQ(IntToString(-1500), L"-1500");
    // The smallest value has no positive counterpart in 64 bits, so it cannot be written by
    // negating it first.
    EXPECT_EQ(Int64ToString(std::numeric_limits<std::int64_t>::min()), L"-9223372036854775808");
}

} // namespace
} // namespace tec
