/*
 * Splits an elevation text into a base and an offset in millimetres. Each recognised part is cut
 * off the front, so the number must fill all that is left.
 */
#include "rix/Elevation.h"

#include "host/rix/Refusal.h"

#include <charconv>
#include <cmath>

namespace rix {
namespace {

bool Consume(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<double> ParseUnsignedMetres(std::string_view text)
{
    double metres = 0;
    const char* pEnd = text.data() + text.size();
    const auto [pRest, error] = std::from_chars(text.data(), pEnd, metres);
    // An empty rest has already failed in from_chars, so front() has a character. The test for a
    // minus refuses a second sign, as in "--1", and the negated comparison also refuses nan.
    if (error != std::errc() || pRest != pEnd || text.front() == '-' || !(metres <= LargestNumber))
        return std::nullopt;
    return metres;
}

// By way of whole nanometres, because 1.005 * 1000 is not 1005.
double ToMillimetres(double metres)
{
    return std::rint(metres * 1e9) / 1e6;
}

} // namespace

std::optional<Elevation> ParseElevation(std::string_view text)
{
    using enum Elevation::Base;
    Elevation::Base base = Absolute;
    if (text.empty() || Consume(text, "bottom"))
        base = LevelBottom;
    else if (Consume(text, "top"))
        base = LevelTop;
    if (text.empty())
        return Elevation{base, 0};

    const bool isNegative = Consume(text, "-");
    const bool hasSign = isNegative || Consume(text, "+");
    const auto metres = ParseUnsignedMetres(text);
    // After a base word the sign is required: "top+1.5" gives 1500 above LevelTop, "top1.5" gives
    // nothing.
    if (!metres || (base != Absolute && !hasSign))
        return std::nullopt;
    // Subtracting from 0 turns "-0" into plain 0, not negative zero.
    return Elevation{base, ToMillimetres(isNegative ? 0 - *metres : *metres)};
}

} // namespace rix
