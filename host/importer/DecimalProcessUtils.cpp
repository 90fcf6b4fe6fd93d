#include "importer/DecimalProcessUtils.h"

#include "importer/RixRecords.h"
#include "importer/RixSection.h"

namespace tec {

void DecimalProcessUtils::NormalizeDecimal(double& value)
{
    constexpr double scale = 1e6;
    // From here on, neighbouring doubles are about a millionth apart.
    constexpr double limit = 0x1p52 / scale;
    // Adding zero clears the sign of a value that rounds to zero.
    if (std::abs(value) < limit)
        value = std::rint(value * scale) / scale + 0.0;
}

void DecimalProcessUtils::NormalizeDecimal(vela::Vector3d& vector)
{
    NormalizeDecimal(vector.x);
    NormalizeDecimal(vector.y);
    NormalizeDecimal(vector.z);
}

void DecimalProcessUtils::NormalizeDecimal(RixSection& section)
{
    for (double& size : section.GetSizesFW())
        NormalizeDecimal(size);
}

void DecimalProcessUtils::NormalizeDecimal(RixHeightInfo& heights)
{
    for (double* pValue : {&heights.startBottomOffset, &heights.endBottomOffset, &heights.startTopOffset,
                           &heights.endTopOffset, &heights.startHeight, &heights.endHeight})
        NormalizeDecimal(*pValue);
}

} // namespace tec
