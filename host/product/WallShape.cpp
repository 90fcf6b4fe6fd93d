/*
 * Works out the solid of a straight or curved wall and the volume that holes take from it.
 * Positions are reckoned along the axis, across it and in height, so a line and an arc share the
 * same formulas. CreateBody copies a shape that passes IsSolid into a WallBody, which answers for
 * volume, box, outline and position. For holes, GetHole turns a sill into ranges along the axis
 * and in height, and GetVolumeIn splits the wall into strips and has GetCoveredArea measure each.
 */
#include "host/product/WallShape.h"

#include "host/vela/geometry/BodyParts.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Interval;
using vela::PointBodyPositionTypes;
using vela::Vector2d;
using vela::Constants::LENGTH_EPS;

double GetSize(const Interval& interval)
{
    return interval.max - interval.min;
}

double GetDistanceFromAxis(const vela::Edge2d& axis, const Vector2d& point, double along)
{
    return (point - axis.PointAt(along)).Length();
}

/// The mean of a value that runs evenly from `from` to `to`, but is held within `limits`.
double GetClampedMean(double from, double to, const Interval& limits)
{
    const auto valueAt = [&](double share) { return std::clamp(std::lerp(from, to, share), limits.min, limits.max); };
    // A constant value would make shareOf divide by zero.
    if (from == to)
        return valueAt(0);
    const auto shareOf = [&](double value) { return std::clamp((value - from) / (to - from), 0.0, 1.0); };
    // A falling value meets the upper limit first, so the two shares are put in order.
    const auto [enters, leaves] = std::minmax({shareOf(limits.min), shareOf(limits.max)});
    // From 0 to 10 within 2 and 6, the value is held at 2 for a share of 0.2, climbs for 0.4 and
    // is held at 6 for 0.4: 0.4 + 1.6 + 2.4 = 4.4.
    return enters * valueAt(0) + (leaves - enters) * (valueAt(enters) + valueAt(leaves)) / 2 +
           (1 - leaves) * valueAt(1);
}

/// The area of the wall's face that the holes cover within a strip. They all span it, and come lowest first.
double GetCoveredArea(const WallShape& wall, const Interval& strip, const std::vector<WallHole>& holes)
{
    const Interval first = wall.GetHeightsAt(strip.min);
    const Interval last = wall.GetHeightsAt(strip.max);
    double meanHeight = 0;
    double reached = vela::Constants::MATH_NEGINFINITY;
    for (const WallHole& hole : holes) {
        // Counts only what rises above the holes below: after one of 0 to 2000, one of 1500 to
        // 2500 adds 2000 to 2500.
        const Interval fresh{std::max(hole.heights.min, reached), hole.heights.max};
        if (fresh.min >= fresh.max)
            continue;
        // Holding top and bottom within the hole's range trims it to the wall: under a level top
        // of 3000, a hole of 2500 to 3500 adds 500.
        meanHeight += GetClampedMean(first.max, last.max, fresh) - GetClampedMean(first.min, last.min, fresh);
        reached = fresh.max;
    }
    return meanHeight * GetSize(strip);
}

class WallBody final : public vela::IBody
{
public:
    explicit WallBody(const WallShape& shape) : m_shape(shape) {}

    // What an arc wall gains outside its axis it loses inside.
    double GetVolume() const override
    {
        const double meanHeight = (GetSize(m_shape.startHeights) + GetSize(m_shape.endHeights)) / 2;
        return m_shape.axis.Length() * m_shape.thickness * meanHeight;
    }

    vela::Box3d GetBox() const override { return m_shape.GetBox(); }

    PointBodyPositionTypes GetPosition(const vela::Vector3d& point, double tolerance) const override
    {
        const double along = m_shape.axis.ParameterOf(point.Vec2());
        const Interval heights = m_shape.GetHeightsAt(along);
        // The distance to the nearest face, negative outside. As it covers the plan too, the
        // position in plan is passed below as Inside.
        const double depth =
            std::min({along, m_shape.axis.Length() - along, point.z - heights.min, heights.max - point.z,
                      m_shape.thickness / 2 - GetDistanceFromAxis(m_shape.axis, point.Vec2(), along)});
        return vela::CombinePositions(vela::PointPolygonPositionTypes::Inside, depth, tolerance);
    }

    Outline GetOutline() const override
    {
        std::vector<Vector2d> corners;
        // The same offset applied to the axis and to its reverse gives the two opposite faces,
        // which join into one loop.
        for (const vela::Edge2d& direction : {m_shape.axis, m_shape.axis.Reversed()}) {
            const vela::Edge2d face = direction.Parallel(-m_shape.thickness / 2).value_or(direction);
            face.Flatten(vela::OUTLINE_TOLERANCE, corners);
            corners.push_back(face.end);
        }
        return {std::move(corners)};
    }

    void Transform(const vela::Matrix4d& matrix) override
    {
        // Only the rise reaches the heights, so the matrix must keep the wall upright and at its
        // scale.
        m_shape.axis = m_shape.axis.Transformed(matrix.InPlan());
        for (Interval* pHeights : {&m_shape.startHeights, &m_shape.endHeights})
            *pHeights = {pHeights->min + matrix.origin.z, pHeights->max + matrix.origin.z};
    }

private:
    WallShape m_shape;
};

} // namespace

bool WallShape::IsSolid() const
{
    const auto [lower, higher] = std::minmax({GetSize(startHeights), GetSize(endHeights)});
    return lower >= 0 && thickness > LENGTH_EPS && vela::SpansVolume(thickness * higher, axis.Length()) &&
           (!axis.IsArc() || axis.Radius() - thickness / 2 > LENGTH_EPS);
}

vela::OwnerPtr<vela::IBody> WallShape::CreateBody() const
{
    return IsSolid() ? std::make_unique<WallBody>(*this) : nullptr;
}

vela::Box3d WallShape::GetBox() const
{
    const auto faceBox = [&](double side) { return axis.Parallel(side * thickness / 2).value_or(axis).Box(); };
    // Each face's box is set at one height only; merged, they span both faces from the lowest
    // bottom to the highest top.
    vela::Box3d box = vela::AtHeight(faceBox(1), std::min(startHeights.min, endHeights.min));
    box.MergeBox(vela::AtHeight(faceBox(-1), std::max(startHeights.max, endHeights.max)));
    return box;
}

Interval WallShape::GetHeightsAt(double along) const
{
    const double share = std::clamp(along / axis.Length(), 0.0, 1.0);
    return {std::lerp(startHeights.min, endHeights.min, share), std::lerp(startHeights.max, endHeights.max, share)};
}

std::optional<WallHole> WallShape::GetHole(const vela::Vector3d& sill, const vela::RectSize& size) const
{
    const double along = axis.ParameterOf(sill.Vec2());
    if (GetDistanceFromAxis(axis, sill.Vec2(), along) > thickness / 2)
        return std::nullopt;
    return WallHole{{along - size.width / 2, along + size.width / 2}, {sill.z, sill.z + size.height}};
}

// The jambs divide the wall into strips, within each of which the same holes are open.
double WallShape::GetVolumeIn(std::vector<WallHole> holes) const
{
    std::vector<double> jambs;
    for (const WallHole& hole : holes) {
        // What reaches beyond the wall's ends is cut off here; a hole wholly beyond one gives two
        // equal jambs and adds no strip.
        jambs.push_back(std::clamp(hole.along.min, 0.0, axis.Length()));
        jambs.push_back(std::clamp(hole.along.max, 0.0, axis.Length()));
    }
    std::ranges::sort(jambs);
    jambs.erase(std::unique(jambs.begin(), jambs.end()), jambs.end());
    std::ranges::sort(holes, {}, [](const WallHole& hole) { return hole.along.min; });

    const auto getSill = [](const WallHole& hole) { return hole.heights.min; };
    double area = 0;
    std::vector<WallHole> open;
    auto next = holes.begin();
    for (std::size_t i = 1; i < jambs.size(); ++i) {
        const Interval strip{jambs[i - 1], jambs[i]};
        // Holes of 1000 to 2000 and 1500 to 3000 give strips with one, two and one open. Each
        // enters by the height of its sill, since GetCoveredArea needs the lowest first.
        for (; next != holes.end() && next->along.min <= strip.min; ++next)
            open.insert(std::ranges::upper_bound(open, getSill(*next), {}, getSill), *next);
        std::erase_if(open, [&](const WallHole& hole) { return hole.along.max <= strip.min; });
        area += GetCoveredArea(*this, strip, open);
    }
    return area * thickness;
}

} // namespace tec
