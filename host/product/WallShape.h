// The solid of a wall: a strip along a line or an arc, whose top and bottom each climb evenly from end to end.
#pragma once

#include "vela/geometry/Body.h"

#include <optional>
#include <vector>

namespace tec {

/// A hole through the whole thickness. Its width counts along the axis, so in an arc wall its jambs are radial.
struct WallHole
{
    vela::Interval along;
    vela::Interval heights;
};

struct WallShape
{
    vela::Edge2d axis;
    double thickness = 0;
    vela::Interval startHeights;
    vela::Interval endHeights;

    /// False when it spans no volume, when its top sinks below its bottom, or when it reaches beyond an arc's centre.
    bool IsSolid() const;
    /// Null unless it is solid.
    vela::OwnerPtr<vela::IBody> CreateBody() const;
    vela::Box3d GetBox() const;

    /// Bottom and top at a length along the axis; beyond an end, those of that end.
    vela::Interval GetHeightsAt(double along) const;

    /// The hole of an opening by the middle of its sill; none when that point lies beside the wall.
    std::optional<WallHole> GetHole(const vela::Vector3d& sill, const vela::RectSize& size) const;
    /// How much of the wall the holes take away. What several of them share counts once.
    double GetVolumeIn(std::vector<WallHole> holes) const;
};

} // namespace tec
