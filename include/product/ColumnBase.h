// The kinds of parametric column base, each of which has a family.
#pragma once

#include <string>

namespace tec {

/// The values are the codes of the exchange file. An upper base rises from a raft, a lower one thickens it from below.
enum class ParamtericColumnBaseType : int
{
    UpperBlock = 0,
    UpperCylinder = 1,
    UpperPyramid = 2,
    UpperCone = 3,
    UpperSquareToRound = 4,
    LowerBlock = 5,
    LowerCylinder = 6,
    LowerPyramid = 7,
    LowerCone = 8,
};

namespace ParametricColumnBaseUtils {

/// Empty for an unknown kind.
std::wstring GetParametricColumnBaseFamilyName(ParamtericColumnBaseType kind);

} // namespace ParametricColumnBaseUtils

} // namespace tec
