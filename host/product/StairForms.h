// The shape of a flight, and the names under which a stair's type keeps its sizes.
#pragma once

#include "vela/geometry/Body.h"
#include "vela/model/Family.h"

namespace tec {

namespace StairSize {

inline constexpr wchar_t FlightThickness[] = L"FlightThickness";
inline constexpr wchar_t LandingThickness[] = L"LandingThickness";
inline constexpr wchar_t TypeValue3[] = L"TypeValue3";
inline constexpr wchar_t TreadWidth[] = L"TreadWidth";

} // namespace StairSize

struct FlightShape
{
    double riserCount = 0;
    double height = 0;
    double length = 0;
    double width = 0;
    /// Square to the slope, below the inner corners of the steps.
    double thickness = 0;
    /// The slab is cut off level at this height.
    double lowestZ = 0;

    bool IsValid() const;
    /// It rises along +y from the origin, which is the right end of the first riser's foot. Null unless `IsValid`.
    vela::OwnerPtr<vela::IBody> BuildBody() const;
};

/// A flight that is a point instance of its own, sized by the stair-step parameters. It is cut off level at its foot.
class StairStepForm final : public vela::IFamilyForm
{
public:
    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override;
};

} // namespace tec
