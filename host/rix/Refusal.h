// Why a file is refused. Thrown inside the reader only, which turns it into its error line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rix {

constexpr double LargestNumber = 1e12;

// Both count from 1; the column counts bytes.
struct Place
{
    std::size_t line = 1;
    std::size_t column = 1;
};

struct Refusal
{
    std::string cause;
    // Without one, the fault lies where the reader stands.
    std::optional<Place> place = {};
};

// Text of the file, made fit for one short line.
std::string Quote(std::string_view text);

} // namespace rix
