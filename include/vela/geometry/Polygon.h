// Chains of lines and arcs in plan, and polygons made of them. Both are copyable values that store what they are
// given, however degenerate; IsValid tells whether it is usable.
#pragma once

#include "vela/geometry/Curve.h"

#include <utility>
#include <vector>

namespace vela {

/// A chain of edges; a closed one is a loop.
class IPolyCurve
{
public:
    IPolyCurve() = default;
    explicit IPolyCurve(std::vector<Edge2d> edges) : m_edges(std::move(edges)) {}

    static OwnerPtr<IPolyCurve> Create() { return std::make_unique<IPolyCurve>(); }
    /// Absent curves are passed over; empty when none is left.
    static OwnerPtr<IPolyCurve> Create(const std::vector<OwnerPtr<ICurve2d>>& curves);
    /// Straight edges from point to point, closed only when the last repeats the first. Points that repeat their
    /// predecessor are passed over; empty when no edge is left.
    static OwnerPtr<IPolyCurve> Create(const std::vector<Vector2d>& points);
    /// The closed loop with these corners.
    static IPolyCurve FromCorners(const std::vector<Vector2d>& corners);
    OwnerPtr<IPolyCurve> Clone() const { return std::make_unique<IPolyCurve>(*this); }

    const std::vector<Edge2d>& Edges() const { return m_edges; }
    void AddEdge(const Edge2d& edge) { m_edges.push_back(edge); }
    /// False for an absent curve.
    bool AddCurve(OwnerPtr<ICurve2d> opCurve);
    int GetCurveCount() const { return static_cast<int>(m_edges.size()); }
    /// A copy; empty for an index out of range and for a degenerate edge.
    OwnerPtr<ICurve2d> GetCurve(int index) const;
    /// Appends GetCurve of every index; false when there is no edge.
    bool GetAllCurves(std::vector<OwnerPtr<ICurve2d>>& curves) const;

    /// Every edge starts where the one before it ends, and the first where the last ends.
    bool IsClosed(double tolerance = Constants::LENGTH_EPS) const;
    /// Whether edges cross, touch or run back over each other anywhere but at the corners that join them.
    bool IsSelfIntersecting() const;
    /// Closed, with an area, and not self-intersecting.
    bool IsValid() const;
    bool IsCounterClockwise() const { return GetSignedArea() > 0; }

    double GetLength() const;
    /// Counter-clockwise positive; exact for arcs.
    double GetSignedArea() const;
    /// Of the enclosed area; the centre of the box when there is none.
    Vector2d GetCentroid() const;
    /// At z 0.
    Box3d GetBox() const;
    /// The corners of a polyline within `tolerance` of the chain. A loop's first point is not repeated.
    std::vector<Vector2d> Flatten(double tolerance) const;

    /// z is ignored. The moves answer false when there was nothing to move.
    bool Translate(const Vector3d& offset);
    bool Transform(const Matrix3d& matrix);
    bool Transform(const Matrix4d& matrix) { return Transform(matrix.InPlan()); }
    /// A loop keeps its start point.
    void Reverse();

private:
    std::vector<Edge2d> m_edges;
};

/// A region bounded by loops. Their order and winding mean nothing: a loop inside an odd number of others is a hole.
class IPolygon
{
public:
    IPolygon() = default;
    explicit IPolygon(IPolyCurve loop) { AddLoop(std::move(loop)); }

    static OwnerPtr<IPolygon> Create() { return std::make_unique<IPolygon>(); }
    OwnerPtr<IPolygon> Clone() const { return std::make_unique<IPolygon>(*this); }

    const std::vector<IPolyCurve>& Loops() const { return m_loops; }
    void AddLoop(IPolyCurve loop) { m_loops.push_back(std::move(loop)); }
    /// False for an absent loop.
    bool AddLoop(OwnerPtr<IPolyCurve> opLoop);
    int GetLoopCount() const { return static_cast<int>(m_loops.size()); }
    /// A copy; empty for an index out of range.
    OwnerPtr<IPolyCurve> GetLoop(int index) const;
    bool IsEmpty() const { return m_loops.empty(); }

    /// There is a loop, every loop is valid, and no two cross or coincide.
    bool IsValid() const;
    /// For each loop, whether it is a hole.
    std::vector<bool> FindHoles() const;
    /// Without the holes; never negative.
    double GetArea() const;
    /// Of the area; the centre of the box when there is none.
    Vector2d GetCentroid() const;
    /// The centroid, or false when no loop has an edge with a length. Open, crossed and flat loops pass: refusing
    /// them is left to the profile check, which can tell the user why.
    bool GetReferencePoint(Vector2d& point) const;
    /// At z 0.
    Box3d GetBox() const;

    /// z is ignored. The moves answer false when there was nothing to move.
    bool Translate(const Vector3d& offset);
    bool Transform(const Matrix3d& matrix);
    bool Transform(const Matrix4d& matrix) { return Transform(matrix.InPlan()); }

private:
    std::vector<IPolyCurve> m_loops;
};

} // namespace vela
