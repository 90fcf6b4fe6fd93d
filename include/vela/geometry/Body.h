// The solids that elements are made of: prisms, frusta, sweeps and compounds of them, each measured in closed form.
#pragma once

#include "vela/OwnerPtr.h"
#include "vela/geometry/Algorithms.h"

#include <vector>

namespace vela {

/// Every `Create...` copies what it needs, takes loops of either winding and heights in either order, and gives null
/// when its arguments span no volume.
class IBody
{
public:
    /// Loops of plan points; the first point of a loop is not repeated at its end.
    using Outline = std::vector<std::vector<Vector2d>>;

    /// A plan polygon raised from one height to another. The face at `topZ` lies `topRun` aside of the other.
    static OwnerPtr<IBody> CreatePrism(const IPolygon& plan, double bottomZ, double topZ, const Vector2d& topRun = {});

    /// Joins two horizontal sections without holes by straight lines. They are two circles, a circle and a convex
    /// polygon, or two loops whose edges correspond in order (line to line, arc to arc of the same angle), like two
    /// rectangles or a loop and its offset. Null for other pairs.
    static OwnerPtr<IBody> CreateFrustum(const IPolygon& bottom, double bottomZ, const IPolygon& top, double topZ);

    /// Moves a profile from `start` to `end`. It stays upright, also where the path climbs: its origin is on the path,
    /// its +y is up and its +x points to the right of travel.
    static OwnerPtr<IBody> CreateSweep(const IPolygon& profile, const Vector3d& start, const Vector3d& end);

    /// The same along the plan arc through `middle`, whose z is ignored: the path climbs evenly. Three points in a
    /// row give a straight sweep; where start and end meet in plan, the path is a full counter-clockwise circle.
    /// Null also when the profile reaches beyond the arc's centre.
    static OwnerPtr<IBody> CreateArcSweep(const IPolygon& profile, const Vector3d& start, const Vector3d& end,
                                          const Vector3d& middle);

    /// A level figure without thickness, such as a zone or the drawing of some bars; it alone has no volume. Its chains
    /// need not be closed. Null when there is neither an outline nor a path.
    static OwnerPtr<IBody> CreateFlat(IPolygon outline, const std::optional<Edge2d>& path, double z);

    /// Bodies that may touch but do not overlap. Null parts are left out.
    static OwnerPtr<IBody> CreateCompound(std::vector<OwnerPtr<IBody>> parts);

    IBody(const IBody&) = delete;
    IBody& operator=(const IBody&) = delete;
    virtual ~IBody();

    virtual double GetVolume() const = 0;
    virtual Box3d GetBox() const = 0;
    virtual PointBodyPositionTypes GetPosition(const Vector3d& point, double tolerance) const = 0;

    /// A prism's plan at `bottomZ`, a frustum's larger section, the widest outline of a compound; empty for a sweep.
    /// An arc shows as points along it.
    virtual Outline GetOutline() const { return {}; }
    /// A sweep's start and end, with the middle of an arc between them; empty for other bodies.
    virtual std::vector<Vector3d> GetPath() const { return {}; }

    /// The matrix must keep lengths and leave the z axis alone: moves, turns about Z and mirrors in vertical planes.
    virtual void Transform(const Matrix4d& matrix) = 0;

    /// Set when the body only stands in for a form that is not known.
    bool IsApproximate() const { return m_isApproximate; }
    void SetApproximate(bool isApproximate) { m_isApproximate = isApproximate; }

protected:
    IBody() = default;

private:
    bool m_isApproximate = false;
};

} // namespace vela
