// Where two edges meet.
#pragma once

#include "vela/geometry/Curve.h"

#include <array>
#include <cstddef>

namespace vela {

class Meetings
{
public:
    void Add(const Vector2d& point) { m_points[m_count++] = point; }
    const Vector2d* begin() const { return m_points.data(); }
    const Vector2d* end() const { return begin() + m_count; }

private:
    // Two crossings and four ends.
    std::array<Vector2d, 6> m_points;
    std::size_t m_count = 0;
};

/// Where the whole lines or circles that carry the edges cross or touch; nowhere when they are parallel or concentric.
Meetings CarrierMeetings(const Edge2d& a, const Edge2d& b, double tolerance);

/// Where the edges cross or touch, and the ends of any stretch they share. A point may be listed more than once.
Meetings EdgeMeetings(const Edge2d& a, const Edge2d& b, double tolerance);

} // namespace vela
