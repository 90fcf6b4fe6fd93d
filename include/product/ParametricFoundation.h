// The product's families of parametric isolated foundations.
#pragma once

#include "vela/geometry/Math.h"

#include <map>
#include <optional>
#include <string>

namespace tec {

/// Numbered as exchange files number the kinds.
enum class ParametricIsolatedFDUnitType : int;

namespace ParametricIsolatedFDUtils {

/// Empty for a kind without a family.
std::wstring GetParametricIsolatedFDUnitFamilyName(ParametricIsolatedFDUnitType kind);

/// The length, width and height of the block that encloses a foundation of these build parameters. Nothing for a kind
/// without a family, or when they give no such block.
std::optional<vela::Vector3d> GetOverallSize(ParametricIsolatedFDUnitType kind,
                                             const std::map<std::wstring, double>& params);

} // namespace ParametricIsolatedFDUtils

} // namespace tec
