// Rounds imported values to six decimals, so that the noise of the exporting program does not make equal things differ.
#pragma once

#include "vela/geometry/Math.h"

namespace tec {

class RixSection;
struct RixHeightInfo;

class DecimalProcessUtils
{
public:
    /// A value too large to have six decimals stays as it is.
    static void NormalizeDecimal(double& value);
    static void NormalizeDecimal(vela::Vector3d& vector);
    /// Rounds the sizes. A special-shaped section has none: rounding its corners would bend its arcs.
    static void NormalizeDecimal(RixSection& section);
    static void NormalizeDecimal(RixHeightInfo& heights);
};

} // namespace tec
