// The platform's tolerances and small value types. Lengths are millimetres, angles radians.
#pragma once

#include <cmath>
#include <limits>

namespace vela {

namespace Constants {

/// Wide enough for the noise of a rotation and for the spacing of doubles at survey coordinates.
inline constexpr double DOUBLE_EPS = 1e-6;
inline constexpr double ANGLE_EPS = 1e-6;
/// Points closer than this are one point: it decides whether curves are degenerate and whether they meet.
inline constexpr double LENGTH_EPS = 1e-4;
inline constexpr double DISTANCE_ITERATION_EPS = 1e-3;
inline constexpr double MIN_MODEL_SIZE = 1.0;
inline constexpr double MAX_MODEL_SIZE = 1e7;

inline constexpr double MATH_PI = 3.14159265358979323846;
inline constexpr double MATH_PI_2 = MATH_PI / 2;
inline constexpr double MATH_2PI = MATH_PI * 2;
inline constexpr double MATH_INFINITY = std::numeric_limits<double>::max();
inline constexpr double MATH_NEGINFINITY = -MATH_INFINITY;

} // namespace Constants

namespace MathUtils {

constexpr bool IsZero(double value, double tolerance = Constants::DOUBLE_EPS)
{
    return value <= tolerance && value >= -tolerance;
}

constexpr bool IsEqual(double a, double b, double tolerance = Constants::DOUBLE_EPS)
{
    return IsZero(a - b, tolerance);
}

constexpr bool IsGreaterThan(double a, double b, double tolerance = Constants::DOUBLE_EPS)
{
    return a - b > tolerance;
}

constexpr bool IsLessThan(double a, double b, double tolerance = Constants::DOUBLE_EPS)
{
    return b - a > tolerance;
}

inline bool IsValid(double value)
{
    return std::isfinite(value);
}

/// Radians to degrees.
constexpr double RadiansToAngle(double radians)
{
    return radians * 180 / Constants::MATH_PI;
}

constexpr double AngleToRadians(double degrees)
{
    return degrees * Constants::MATH_PI / 180;
}

} // namespace MathUtils

struct Vector2d
{
    double x = 0;
    double y = 0;

    static const Vector2d Zero;
    static const Vector2d UnitX;
    static const Vector2d UnitY;

    constexpr Vector2d() = default;
    constexpr Vector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const Vector2d&) const = default;
    constexpr Vector2d operator-() const { return {-x, -y}; }
    constexpr Vector2d operator+(const Vector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2d operator-(const Vector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2d operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2d& operator+=(const Vector2d& v) { return *this = *this + v; }
    constexpr Vector2d& operator-=(const Vector2d& v) { return *this = *this - v; }
    friend constexpr Vector2d operator*(double factor, const Vector2d& v) { return v * factor; }

    constexpr double Dot(const Vector2d& v) const { return x * v.x + y * v.y; }
    /// Positive when `v` points to the left of this vector.
    constexpr double Cross(const Vector2d& v) const { return x * v.y - y * v.x; }
    /// This vector turned a quarter turn counter-clockwise.
    constexpr Vector2d Left() const { return {-y, x}; }
    constexpr double SquaredLength() const { return Dot(*this); }
    double Length() const { return std::sqrt(SquaredLength()); }
    constexpr bool IsZero(double tolerance = Constants::DOUBLE_EPS) const
    {
        return MathUtils::IsZero(x, tolerance) && MathUtils::IsZero(y, tolerance);
    }

    /// False, and no change, for a vector no longer than the tolerance.
    bool Normalize(double tolerance = Constants::DOUBLE_EPS)
    {
        const double length = Length();
        if (length > tolerance)
            *this = *this / length;
        return length > tolerance;
    }

    /// The unit vector; zero for a vector too short to have a direction.
    [[nodiscard]] Vector2d Normalized() const
    {
        Vector2d unit = *this;
        return unit.Normalize() ? unit : Vector2d();
    }
};

inline constexpr Vector2d Vector2d::Zero{0, 0};
inline constexpr Vector2d Vector2d::UnitX{1, 0};
inline constexpr Vector2d Vector2d::UnitY{0, 1};

struct Vector3d
{
    double x = 0;
    double y = 0;
    double z = 0;

    static const Vector3d Zero;
    static const Vector3d UnitX;
    static const Vector3d UnitY;
    static const Vector3d UnitZ;

    constexpr Vector3d() = default;
    constexpr Vector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3d(const Vector2d& plan, double zValue) : x(plan.x), y(plan.y), z(zValue) {}

    constexpr bool operator==(const Vector3d&) const = default;
    constexpr Vector3d operator-() const { return {-x, -y, -z}; }
    constexpr Vector3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3d& operator+=(const Vector3d& v) { return *this = *this + v; }
    constexpr Vector3d& operator-=(const Vector3d& v) { return *this = *this - v; }
    friend constexpr Vector3d operator*(double factor, const Vector3d& v) { return v * factor; }

    /// The part in plan.
    constexpr Vector2d Vec2() const { return {x, y}; }
    constexpr double Dot(const Vector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3d Cross(const Vector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double SquaredLength() const { return Dot(*this); }
    double Length() const { return std::sqrt(SquaredLength()); }
    constexpr bool IsZero(double tolerance = Constants::DOUBLE_EPS) const
    {
        return Vec2().IsZero(tolerance) && MathUtils::IsZero(z, tolerance);
    }

    /// False, and no change, for a vector no longer than the tolerance.
    bool Normalize(double tolerance = Constants::DOUBLE_EPS)
    {
        const double length = Length();
        if (length > tolerance)
            *this = *this / length;
        return length > tolerance;
    }

    /// The unit vector; zero for a vector too short to have a direction.
    [[nodiscard]] Vector3d Normalized() const
    {
        Vector3d unit = *this;
        return unit.Normalize() ? unit : Vector3d();
    }
};

inline constexpr Vector3d Vector3d::Zero{0, 0, 0};
inline constexpr Vector3d Vector3d::UnitX{1, 0, 0};
inline constexpr Vector3d Vector3d::UnitY{0, 1, 0};
inline constexpr Vector3d Vector3d::UnitZ{0, 0, 1};

namespace Vector2dUtils {

inline double Distance(const Vector2d& a, const Vector2d& b)
{
    return (b - a).Length();
}

constexpr bool IsEqual(const Vector2d& a, const Vector2d& b, double tolerance = Constants::DOUBLE_EPS)
{
    return (a - b).IsZero(tolerance);
}

/// Counter-clockwise, in [0, 2 pi); 0 when either vector is zero.
inline double GetAngle(const Vector2d& from, const Vector2d& to)
{
    // Adding zero clears negative zeros, which atan2 would read as a half turn.
    const double angle = std::atan2(from.Cross(to) + 0.0, from.Dot(to) + 0.0);
    if (angle >= 0)
        return angle;
    // Rounding noise just below zero is no full turn.
    return angle > -1e-12 ? 0 : angle + Constants::MATH_2PI;
}

[[nodiscard]] inline Vector2d Rotate(const Vector2d& v, double angle)
{
    return v * std::cos(angle) + v.Left() * std::sin(angle);
}

/// Compares directions, whatever the lengths; false for a zero vector.
inline bool IsPerpendicular(Vector2d a, Vector2d b, double tolerance = Constants::DOUBLE_EPS)
{
    return a.Normalize() && b.Normalize() && MathUtils::IsZero(a.Dot(b), tolerance);
}

} // namespace Vector2dUtils

namespace Vector3dUtils {

inline double Distance(const Vector3d& a, const Vector3d& b)
{
    return (b - a).Length();
}

constexpr bool IsEqual(const Vector3d& a, const Vector3d& b, double tolerance = Constants::DOUBLE_EPS)
{
    return (a - b).IsZero(tolerance);
}

/// Unsigned, in [0, pi]; 0 when either vector is zero.
inline double GetAngle(const Vector3d& a, const Vector3d& b)
{
    return std::atan2(a.Cross(b).Length(), a.Dot(b) + 0.0);
}

/// Compares directions, whatever the lengths, and accepts opposite ones; false for a zero vector.
inline bool IsParallel(Vector3d a, Vector3d b, double tolerance = Constants::DOUBLE_EPS)
{
    return a.Normalize() && b.Normalize() && a.Cross(b).SquaredLength() <= tolerance * tolerance;
}

} // namespace Vector3dUtils

/// An affine map of the plane, given by where it takes the axes and the origin. It starts as the identity.
struct Matrix3d
{
    Vector2d xAxis = Vector2d::UnitX;
    Vector2d yAxis = Vector2d::UnitY;
    Vector2d origin;

    /// Counter-clockwise about `center`.
    [[nodiscard]] static Matrix3d MakeRotate(const Vector2d& center, double angle)
    {
        const Vector2d turnedX(std::cos(angle), std::sin(angle));
        Matrix3d rotation{turnedX, turnedX.Left(), {}};
        rotation.origin = center - rotation.TransformVector(center);
        return rotation;
    }

    constexpr Vector2d TransformVector(const Vector2d& v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vector2d TransformPoint(const Vector2d& point) const { return TransformVector(point) + origin; }
    constexpr bool IsMirror() const { return xAxis.Cross(yAxis) < 0; }
};

/// An affine map of space, given by where it takes the axes and the origin. It starts as the identity.
struct Matrix4d
{
    Vector3d xAxis = Vector3d::UnitX;
    Vector3d yAxis = Vector3d::UnitY;
    Vector3d zAxis = Vector3d::UnitZ;
    Vector3d origin;

    [[nodiscard]] static constexpr Matrix4d MakeIdentity() { return {}; }

    [[nodiscard]] static constexpr Matrix4d MakeTranslate(const Vector3d& offset)
    {
        return {Vector3d::UnitX, Vector3d::UnitY, Vector3d::UnitZ, offset};
    }

    /// The reflection in the plane through `point` with that normal; the identity for a zero normal.
    [[nodiscard]] static Matrix4d MakeMirror(const Vector3d& point, const Vector3d& normal)
    {
        const Vector3d unit = normal.Normalized();
        return Fixing(point, [&](const Vector3d& v) { return v - unit * (2 * v.Dot(unit)); });
    }

    /// Right-handed about the axis through `point`; the identity for a zero axis.
    [[nodiscard]] static Matrix4d MakeRotate(const Vector3d& point, Vector3d axis, double angle)
    {
        if (!axis.Normalize())
            return {};
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        return Fixing(point, [&](const Vector3d& v) {
            const Vector3d along = axis * axis.Dot(v);
            return along + (v - along) * cosine + axis.Cross(v) * sine;
        });
    }

    [[nodiscard]] static Matrix4d MakeScale(const Vector3d& point, const Vector3d& factors)
    {
        return Fixing(point,
                      [&](const Vector3d& v) { return Vector3d(v.x * factors.x, v.y * factors.y, v.z * factors.z); });
    }

    constexpr Vector3d TransformVector(const Vector3d& v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vector3d TransformPoint(const Vector3d& point) const { return TransformVector(point) + origin; }

    /// The map that applies `first` and then this one.
    constexpr Matrix4d operator*(const Matrix4d& first) const
    {
        return {TransformVector(first.xAxis), TransformVector(first.yAxis), TransformVector(first.zAxis),
                TransformPoint(first.origin)};
    }

    /// Appends `next`: it acts after what this matrix did so far.
    constexpr void Transform(const Matrix4d& next) { *this = next * *this; }

    constexpr bool IsIdentity() const
    {
        // Far from the origin even a slight turn moves a point a long way.
        constexpr double axisTolerance = 1e-14;
        return origin.IsZero() && (xAxis - Vector3d::UnitX).IsZero(axisTolerance) &&
               (yAxis - Vector3d::UnitY).IsZero(axisTolerance) && (zAxis - Vector3d::UnitZ).IsZero(axisTolerance);
    }

    constexpr bool IsMirror() const { return xAxis.Cross(yAxis).Dot(zAxis) < 0; }

    /// What the map does to the plane z = 0, seen from above.
    constexpr Matrix3d InPlan() const { return {xAxis.Vec2(), yAxis.Vec2(), origin.Vec2()}; }

private:
    template <class LinearMap>
    static Matrix4d Fixing(const Vector3d& point, LinearMap map)
    {
        Matrix4d matrix{map(Vector3d::UnitX), map(Vector3d::UnitY), map(Vector3d::UnitZ), {}};
        matrix.origin = point - matrix.TransformVector(point);
        return matrix;
    }
};

/// An origin and three perpendicular unit axes; by default the world's.
class Coordinate3d
{
public:
    constexpr Coordinate3d() = default;

    /// A right-handed system. The y axis is squared up to the x axis; axes without a direction get upright ones.
    Coordinate3d(const Vector3d& origin, Vector3d xAxis, Vector3d yAxis)
    {
        if (!xAxis.Normalize())
            xAxis = Vector3d::UnitX;
        Vector3d zAxis = xAxis.Cross(yAxis.Normalized());
        if (!zAxis.Normalize())
            zAxis = xAxis.Cross(Vector3d::UnitZ).Cross(xAxis);
        if (!zAxis.Normalize())
            zAxis = xAxis.Cross(Vector3d::UnitY).Normalized();
        m_toWorld = {xAxis, zAxis.Cross(xAxis), zAxis, origin};
    }

    /// As above, but left-handed when `zAxis` points to the other side.
    Coordinate3d(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis, const Vector3d& zAxis)
        : Coordinate3d(origin, xAxis, yAxis)
    {
        if (m_toWorld.zAxis.Dot(zAxis) < 0)
            m_toWorld.zAxis = -m_toWorld.zAxis;
    }

    constexpr const Vector3d& GetOrigin() const { return m_toWorld.origin; }
    constexpr const Vector3d& GetX() const { return m_toWorld.xAxis; }
    constexpr const Vector3d& GetY() const { return m_toWorld.yAxis; }
    constexpr const Vector3d& GetZ() const { return m_toWorld.zAxis; }

    constexpr Matrix4d GetWorldMatrix() const { return m_toWorld; }
    constexpr Vector3d GetWorldPoint(const Vector3d& local) const { return m_toWorld.TransformPoint(local); }
    constexpr Vector3d GetWorldVector(const Vector3d& local) const { return m_toWorld.TransformVector(local); }
    constexpr Vector3d GetLocalPoint(const Vector3d& world) const
    {
        const Vector3d offset = world - GetOrigin();
        return {offset.Dot(GetX()), offset.Dot(GetY()), offset.Dot(GetZ())};
    }

private:
    Matrix4d m_toWorld;
};

/// An axis-parallel box. It starts empty, and an empty box holds and meets nothing.
class Box3d
{
public:
    /// The box of two opposite corners, given in any order.
    static constexpr Box3d Create(const Vector3d& a, const Vector3d& b)
    {
        Box3d box;
        box.MergePoint(a);
        box.MergePoint(b);
        return box;
    }

    constexpr bool IsEmpty() const { return m_min.x > m_max.x; }

    /// The corners, the centre and the size of an empty box are zero.
    constexpr Vector3d GetMin() const { return IsEmpty() ? Vector3d() : m_min; }
    constexpr Vector3d GetMax() const { return IsEmpty() ? Vector3d() : m_max; }
    constexpr Vector3d GetCenter() const { return (GetMin() + GetMax()) / 2; }
    constexpr Vector3d GetSize() const { return GetMax() - GetMin(); }

    constexpr void MergePoint(const Vector3d& point) { Merge(point, point); }
    constexpr void MergeBox(const Box3d& other) { Merge(other.m_min, other.m_max); }

    /// Inside or on the surface.
    constexpr bool Contain(const Vector3d& point, double tolerance = Constants::DOUBLE_EPS) const
    {
        return IsBelow(m_min, point, tolerance) && IsBelow(point, m_max, tolerance);
    }

    /// Inside and clear of the surface.
    constexpr bool IsPointInBox(const Vector3d& point, double tolerance = Constants::DOUBLE_EPS) const
    {
        return Contain(point, -tolerance);
    }

    constexpr bool IsPointOnBox(const Vector3d& point, double tolerance = Constants::DOUBLE_EPS) const
    {
        return Contain(point, tolerance) && !IsPointInBox(point, tolerance);
    }

    /// Touching counts.
    constexpr bool IsIntersect(const Box3d& other, double tolerance = Constants::DOUBLE_EPS) const
    {
        return !IsEmpty() && !other.IsEmpty() && IsBelow(m_min, other.m_max, tolerance) &&
               IsBelow(other.m_min, m_max, tolerance);
    }

    /// Whether this box lies within `outer`.
    constexpr bool IsIn(const Box3d& outer, double tolerance = Constants::DOUBLE_EPS) const
    {
        return !IsEmpty() && outer.Contain(m_min, tolerance) && outer.Contain(m_max, tolerance);
    }

private:
    static constexpr bool IsBelow(const Vector3d& a, const Vector3d& b, double tolerance)
    {
        return a.x <= b.x + tolerance && a.y <= b.y + tolerance && a.z <= b.z + tolerance;
    }

    constexpr void Merge(const Vector3d& low, const Vector3d& high)
    {
        m_min = {low.x < m_min.x ? low.x : m_min.x, low.y < m_min.y ? low.y : m_min.y,
                 low.z < m_min.z ? low.z : m_min.z};
        m_max = {high.x > m_max.x ? high.x : m_max.x, high.y > m_max.y ? high.y : m_max.y,
                 high.z > m_max.z ? high.z : m_max.z};
    }

    Vector3d m_min = Vector3d(1, 1, 1) * Constants::MATH_INFINITY;
    Vector3d m_max = Vector3d(1, 1, 1) * Constants::MATH_NEGINFINITY;
};

struct Interval
{
    double min = 0;
    double max = 0;
};

struct RectSize
{
    double width = 0;
    double height = 0;
};

} // namespace vela
