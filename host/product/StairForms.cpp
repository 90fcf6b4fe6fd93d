/*
 * Draws the side of a stair flight as one closed outline and sweeps it across the width to make a
 * solid. FlightShape checks its sizes before drawing, because the drawing divides by tread and
 * riser. StairStepForm fills the same shape from an instance's parameters.
 */
#include "host/product/StairForms.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Vector2d;
using vela::Constants::LENGTH_EPS;

// Every step costs two edges.
constexpr double MostRisers = 10'000;

// Seen from the right: x runs up the flight and y is the height.
vela::IPolyCurve DrawSide(const FlightShape& shape)
{
    const int treadCount = static_cast<int>(shape.riserCount) - 1;
    const double tread = shape.length / treadCount;
    const double riser = shape.height / shape.riserCount;
    // Thickness is square to the slope, but the outline needs it upright. Tread 400, riser 300 and
    // thickness 120 give 120 * 500 / 400 = 150.
    const double waist = shape.thickness * std::hypot(tread, riser) / tread;
    const double bottom = std::max(shape.lowestZ, -waist);

    std::vector<Vector2d> corners;
    corners.reserve(2 * static_cast<std::size_t>(treadCount) + 5);
    corners.emplace_back(0, bottom);
    for (int step = 1; step <= treadCount; ++step) {
        corners.emplace_back((step - 1) * tread, step * riser);
        corners.emplace_back(step * tread, step * riser);
    }
    // The last riser has no tread of its own; it ends at the full height above the last inner
    // corner.
    corners.emplace_back(shape.length, shape.height);
    corners.emplace_back(shape.length, std::max(treadCount * riser - waist, bottom));
    // This is where the sloping underside meets the level cut. With the sizes above and a bottom
    // of 0 it lies at 150 * 400 / 300 = 200. The limit keeps a thick, short flight from passing
    // its far end.
    corners.emplace_back(std::min((waist + bottom) * tread / riser, shape.length), bottom);
    return vela::IPolyCurve::FromCorners(corners);
}

} // namespace

bool FlightShape::IsValid() const
{
    // The count is bounded while still a double, so DrawSide can cast it to int. NaN fails these
    // comparisons too.
    return riserCount >= 2 && riserCount <= MostRisers && std::min(height, length) / riserCount > LENGTH_EPS &&
           width > LENGTH_EPS && thickness >= 0 && vela::MathUtils::IsValid(height + length + width + thickness);
}

vela::OwnerPtr<vela::IBody> FlightShape::BuildBody() const
{
    if (!IsValid())
        return nullptr;
    return vela::IBody::CreateSweep(vela::IPolygon(DrawSide(*this)), vela::Vector3d::Zero, {-width, 0, 0});
}

vela::OwnerPtr<vela::IBody> StairStepForm::BuildBody(const vela::IInstance& instance) const
{
    using enum vela::ParameterDefinitionId;
    const auto read = [&](vela::ParameterDefinitionId id) { return instance.FindDouble(id).value_or(0); };
    const double riserCount = read(StairStepStairRiserNum);
    // Ten risers with a depth of 300 give a length of 9 * 300 = 2700. Missing sizes read as 0 and
    // lead to a null body, except for the thickness, which may be 0.
    return FlightShape{.riserCount = riserCount,
                       .height = read(StairStepHeight),
                       .length = (riserCount - 1) * read(StairStepStairTreadDepth),
                       .width = read(StairStepWidthType),
                       .thickness = read(CoreThickness)}
        .BuildBody();
}

} // namespace tec
