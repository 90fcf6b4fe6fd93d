// Exact lines and circular arcs, in plan and in space, and the plane. A curve's parameter is the length from its
// start, and may lie beyond either end. Every Create answers degenerate input with an empty pointer.
#pragma once

#include "vela/OwnerPtr.h"
#include "vela/geometry/Math.h"

#include <optional>
#include <vector>

namespace vela {

enum class CurveType
{
    Line = 4,
    Arc = 5
};

/// A line or an arc in plan as a plain value; loops are made of these. `Edge2d{a, b}` is a line.
struct Edge2d
{
    Vector2d start;
    Vector2d end;
    /// The angle an arc turns through, counter-clockwise positive: 0 for a line, +-2 pi for a full circle.
    double sweep = 0;
    Vector2d center = {};

    /// The arc from `start` to `end` through `onArc`; none when the points lie on one line.
    static std::optional<Edge2d> ArcThrough(const Vector2d& start, const Vector2d& end, const Vector2d& onArc);
    /// The arc that turns `start` about `center`, by a full turn at most.
    static Edge2d ArcAbout(const Vector2d& center, const Vector2d& start, double sweep);
    /// Counter-clockwise from the point on the +x side.
    static Edge2d Circle(const Vector2d& center, double radius);

    bool IsArc() const { return sweep != 0; }
    bool IsCircle() const { return std::abs(sweep) == Constants::MATH_2PI; }
    bool IsDegenerate() const { return !(Length() > Constants::LENGTH_EPS); }
    double Radius() const { return (start - center).Length(); }
    double Length() const { return IsArc() ? Radius() * std::abs(sweep) : (end - start).Length(); }

    Vector2d PointAt(double parameter) const;
    Vector2d MiddlePoint() const { return PointAt(Length() / 2); }
    /// The unit direction of travel.
    Vector2d TangentAt(double parameter) const;
    /// The parameter of the closest point of the whole line or circle. Off an arc it counts from the nearer end.
    double ParameterOf(const Vector2d& point) const;
    /// The distance to the edge between its ends.
    double DistanceTo(const Vector2d& point) const;
    /// At z 0, with an arc's bulge.
    Box3d Box() const;

    [[nodiscard]] Edge2d Reversed() const { return {end, start, -sweep, center}; }
    [[nodiscard]] Edge2d Translated(const Vector2d& v) const { return {start + v, end + v, sweep, center + v}; }
    /// Under a map that distorts circles, an arc is fitted through the images of its ends and its middle.
    [[nodiscard]] Edge2d Transformed(const Matrix3d& matrix) const;
    /// The parallel edge, positive to the left; none when an arc would shrink through its centre.
    std::optional<Edge2d> Parallel(double distance) const;

    /// Appends the start and the inner points of a polyline within `tolerance` of the edge, but not the end.
    /// A full turn takes 4096 points at most.
    void Flatten(double tolerance, std::vector<Vector2d>& points) const;
};

/// An owned curve in plan. Its class follows its type: an ILine2d or an IArc2d.
class ICurve2d
{
public:
    static OwnerPtr<ICurve2d> Create(const Edge2d& edge);
    virtual ~ICurve2d() = default;
    OwnerPtr<ICurve2d> Clone() const { return Create(m_edge); }

    const Edge2d& Edge() const { return m_edge; }
    CurveType GetType() const { return m_edge.IsArc() ? CurveType::Arc : CurveType::Line; }
    bool IsClosed() const { return m_edge.IsCircle(); }
    const Vector2d& GetStartPoint() const { return m_edge.start; }
    const Vector2d& GetEndPoint() const { return m_edge.end; }
    double GetLength() const { return m_edge.Length(); }
    Vector2d GetPoint(double parameter) const { return m_edge.PointAt(parameter); }
    Vector2d GetTangent(double parameter) const { return m_edge.TangentAt(parameter); }
    double GetParameter(const Vector2d& point) const { return m_edge.ParameterOf(point); }
    Box3d GetBox() const { return m_edge.Box(); }

protected:
    explicit ICurve2d(const Edge2d& edge) : m_edge(edge) {}

private:
    Edge2d m_edge;
};

class ILine2d final : public ICurve2d
{
public:
    static OwnerPtr<ILine2d> Create(const Vector2d& start, const Vector2d& end);

private:
    friend ICurve2d;
    using ICurve2d::ICurve2d;
};

class IArc2d final : public ICurve2d
{
public:
    static OwnerPtr<IArc2d> Create(const Vector2d& start, const Vector2d& end, const Vector2d& onArc);
    static OwnerPtr<IArc2d> CreateCircle(const Vector2d& center, double radius);

    bool IsCircle() const { return Edge().IsCircle(); }
    const Vector2d& GetCenter() const { return Edge().center; }
    double GetRadius() const { return Edge().Radius(); }

private:
    friend ICurve2d;
    using ICurve2d::ICurve2d;
};

/// An owned curve in space. Its class follows its type: an ILine3d or an IArc3d.
class ICurve3d
{
public:
    /// The edge laid level at height `z`.
    static OwnerPtr<ICurve3d> Create(const Edge2d& edge, double z = 0);
    virtual ~ICurve3d() = default;
    OwnerPtr<ICurve3d> Clone() const;

    CurveType GetType() const { return m_sweep != 0 ? CurveType::Arc : CurveType::Line; }
    bool IsClosed() const { return m_sweep == Constants::MATH_2PI; }
    const Vector3d& GetStartPoint() const { return m_start; }
    const Vector3d& GetEndPoint() const { return m_end; }
    Vector3d GetMiddlePoint() const { return GetPoint(GetLength() / 2); }
    double GetLength() const;
    Interval GetRange() const { return {0, GetLength()}; }
    Vector3d GetPoint(double parameter) const;
    /// The unit direction of travel.
    Vector3d GetTangent(double parameter) const;
    /// The parameter of the closest point of the whole line or circle. Off an arc it counts from the nearer end.
    double GetParameter(const Vector3d& point) const;
    Box3d GetBox() const;
    /// The curve seen from above; exact for lines and for level arcs.
    Edge2d InPlan() const;

    bool Translate(const Vector3d& offset);
    /// False, and no change, when the map would distort an arc or leave nothing of the curve.
    bool Transform(const Matrix4d& matrix);
    void Reverse();

protected:
    ICurve3d(const Vector3d& start, const Vector3d& end) : m_start(start), m_end(end) {}
    ICurve3d(const Edge2d& edge, double z);
    ICurve3d(const ICurve3d&) = default;

    Vector3d m_start;
    Vector3d m_end;
    // An arc turns right-handed about its normal, so its sweep is positive.
    Vector3d m_center;
    Vector3d m_normal = Vector3d::UnitZ;
    double m_sweep = 0;

private:
    Edge2d InOwnPlane() const;
    Matrix4d OwnPlane() const;
};

class ILine3d final : public ICurve3d
{
public:
    static OwnerPtr<ILine3d> Create(const Vector3d& start, const Vector3d& end);

private:
    friend ICurve3d;
    using ICurve3d::ICurve3d;
};

class IArc3d final : public ICurve3d
{
public:
    static OwnerPtr<IArc3d> Create(const Vector3d& start, const Vector3d& end, const Vector3d& onArc);

    const Vector3d& GetCenter() const { return m_center; }
    double GetRadius() const { return (m_start - m_center).Length(); }
    /// More than a half turn.
    bool IsMajorArc() const { return MathUtils::IsGreaterThan(m_sweep, Constants::MATH_PI, Constants::ANGLE_EPS); }

private:
    friend ICurve3d;
    using ICurve3d::ICurve3d;
};

struct IPlaneCurve3d
{
    /// The line or arc that `curve` is when drawn in the xy plane of `plane`.
    static OwnerPtr<ICurve3d> Create(const Coordinate3d& plane, const ICurve2d& curve);
};

/// The points origin + u * uAxis + v * vAxis. The axes need not be perpendicular.
class IPlane
{
public:
    static constexpr Interval Unbounded{Constants::MATH_NEGINFINITY, Constants::MATH_INFINITY};

    /// The axes are normalised; parallel ones give no plane.
    static OwnerPtr<IPlane> Create(const Vector3d& origin, const Vector3d& uAxis, const Vector3d& vAxis,
                                   const Interval& uRange = Unbounded, const Interval& vRange = Unbounded);

    const Vector3d& GetOrigin() const { return m_origin; }
    const Vector3d& GetUAxis() const { return m_uAxis; }
    const Vector3d& GetVAxis() const { return m_vAxis; }
    const Interval& GetURange() const { return m_uRange; }
    const Interval& GetVRange() const { return m_vRange; }
    Vector3d GetPoint(const Vector2d& uv) const { return m_origin + m_uAxis * uv.x + m_vAxis * uv.y; }
    Coordinate3d GetCoordinate() const { return {m_origin, m_uAxis, m_vAxis}; }

private:
    IPlane() = default;

    Vector3d m_origin;
    Vector3d m_uAxis;
    Vector3d m_vAxis;
    Interval m_uRange;
    Interval m_vRange;
};

} // namespace vela
