// Finds the edges of a chain that are near a place without looking at all of them.
#pragma once

#include "vela/geometry/Curve.h"

#include <cstddef>
#include <vector>

namespace vela {

/// A tree of boxes over runs of consecutive edges, which lie close together. The edges must outlive it.
class EdgeIndex
{
public:
    explicit EdgeIndex(const std::vector<Edge2d>& edges);

    /// Whether `test` holds for the index of some edge whose box comes within `tolerance` of `box`.
    template <class Test>
    bool AnyNear(const Box3d& box, double tolerance, Test test) const
    {
        return AnyNear({0, 0, m_edges.size()}, box, tolerance, test);
    }

    /// Whether an edge comes within `tolerance` of the point.
    bool Touches(const Vector2d& point, double tolerance) const;
    /// How often the chain, taken as closed, runs counter-clockwise around the point.
    int WindingAround(const Vector2d& point) const;
    /// The parts into which the chain's edges cut `edge`, in order. Cuts closer than `tolerance` count as one.
    void Split(const Edge2d& edge, double tolerance, std::vector<Edge2d>& parts) const;

private:
    struct Run
    {
        std::size_t node;
        std::size_t begin;
        std::size_t end;

        bool IsLeaf() const { return end - begin <= 8; }
        Run FirstHalf() const { return {2 * node + 1, begin, (begin + end) / 2}; }
        Run SecondHalf() const { return {2 * node + 2, (begin + end) / 2, end}; }
    };

    Box3d Build(const Run& run);

    template <class Test>
    bool AnyNear(const Run& run, const Box3d& box, double tolerance, Test& test) const
    {
        if (run.IsLeaf()) {
            for (std::size_t i = run.begin; i < run.end; ++i) {
                if (m_edges[i].Box().IsIntersect(box, tolerance) && test(i))
                    return true;
            }
            return false;
        }
        return m_boxes[run.node].IsIntersect(box, tolerance) &&
               (AnyNear(run.FirstHalf(), box, tolerance, test) || AnyNear(run.SecondHalf(), box, tolerance, test));
    }

    const std::vector<Edge2d>& m_edges;
    // Leaves have no box, so a short chain allocates nothing.
    std::vector<Box3d> m_boxes;
};

} // namespace vela
