// Closest points, position tests, the loop offset and polygon cuts.
#pragma once

#include "vela/geometry/Polygon.h"

#include <optional>
#include <vector>

namespace vela {

class IBody;

struct ClosestCurvePoint
{
    Vector3d point;
    double parameter = 0;
    double distance = 0;
};

struct ClosestPlanePoint
{
    Vector3d point;
    Vector2d uv;
    double distance = 0;
};

/// With `bounded` false the curve or plane is taken beyond its ends. There is no result for a point that is no number.
struct AlgorithmMinimalDistance
{
    static std::optional<ClosestCurvePoint> Calculate(const Vector3d& point, const ICurve3d& curve, bool bounded);
    /// A point within `tolerance` of the plane has the distance 0.
    static std::optional<ClosestPlanePoint> Calculate(const Vector3d& point, const IPlane& plane, bool bounded,
                                                      double tolerance = Constants::LENGTH_EPS);
};

/// Where the first loop lies relative to the second. Mere touching is no crossing, from inside or from outside.
enum class LoopsPositionTypes
{
    Unknown = 0,
    Crossing = 1,
    Disjoint = 2,
    Coincident = 3,
    Inside = 5,
    Contains = 6
};
enum class PointPolygonPositionTypes
{
    Outside = 0,
    Inside = 1,
    OnEdge = 2
};
enum class PointBodyPositionTypes
{
    Outside = 0,
    Inside = 1,
    OnFace = 2
};

/// Exact for arcs, and independent of winding.
struct AlgorithmPositionJudge
{
    /// Unknown when a loop is not closed.
    static LoopsPositionTypes GetPosition(const IPolyCurve& first, const IPolyCurve& second,
                                          double tolerance = Constants::LENGTH_EPS);
    static PointPolygonPositionTypes GetPosition(const Vector2d& point, const IPolyCurve& loop,
                                                 double tolerance = Constants::LENGTH_EPS);
    static PointPolygonPositionTypes GetPosition(const Vector2d& point, const IPolygon& polygon,
                                                 double tolerance = Constants::LENGTH_EPS);
    static PointBodyPositionTypes GetPosition(const Vector3d& point, const IBody& body,
                                              double tolerance = Constants::DISTANCE_ITERATION_EPS);
};

/// How offset edges that have moved apart are joined. Extend lengthens them until they meet, and rounds the corner
/// where they never do.
enum class OffsetConnect
{
    Extend = 0
};

struct AlgorithmOffset
{
    /// Grows the loop for a negative distance and shrinks it for a positive one, whatever its winding, which is kept.
    /// Of a loop that falls apart the largest piece remains. False, with an empty result, when the loop collapses or
    /// is not valid.
    static bool Offset(const IPolyCurve& loop, OwnerPtr<IPolyCurve>& opResult, double distance, OffsetConnect connect,
                       double tolerance);
};

/// Cuts flatten arcs to 0.1 mm. Each piece is one counter-clockwise outer loop followed by its holes, and the
/// largest piece comes first.
struct AlgorithmBoolean
{
    /// What is left of `subject`; a subject that no cutter overlaps comes back as it is, arcs included.
    static std::vector<IPolygon> Difference(const IPolygon& subject, const std::vector<const IPolygon*>& cutters);
    static std::vector<IPolygon> Intersection(const IPolygon& a, const IPolygon& b);
    /// Whether the two share an area; a shared edge is no overlap.
    static bool IsOverlapping(const IPolygon& a, const IPolygon& b);
};

} // namespace vela
