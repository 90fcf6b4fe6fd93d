// The length units that a mesh file may be drawn in.
#pragma once

#include <cstdint>

namespace tec {

enum class EnImportUnit : std::int32_t
{
    Millimetre = 0,
    Centimetre = 1,
    Decimetre = 2,
    Metre = 3,
    Inch = 4,
    Foot = 5,
};

} // namespace tec
