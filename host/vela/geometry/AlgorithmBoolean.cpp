#include "vela/geometry/Algorithms.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>

namespace vela {

namespace {

namespace clipper = ClipperLib;

constexpr double flatteningTolerance = 0.1;
constexpr double finestUnitsPerMillimetre = 1e4;
// Far below the range at which Clipper throws, and still exact in the doubles it computes crossings with.
constexpr double maxUnits = 1e15;
constexpr double maxCornerReach = 1000;

bool HasArc(const IPolygon& polygon)
{
    return std::any_of(polygon.Loops().begin(), polygon.Loops().end(), [](const IPolyCurve& loop) {
        return std::any_of(loop.Edges().begin(), loop.Edges().end(), [](const Edge2d& edge) { return edge.IsArc(); });
    });
}

clipper::Paths Clip(const clipper::Paths& subject, const clipper::Paths& other, clipper::ClipType operation)
{
    clipper::Clipper engine;
    engine.AddPaths(subject, clipper::ptSubject, true);
    engine.AddPaths(other, clipper::ptClip, true);
    clipper::Paths result;
    engine.Execute(operation, result, clipper::pftEvenOdd);
    return result;
}

// The connected pieces of the grown region, each an outer path followed by its holes.
std::vector<clipper::Paths> Grow(const clipper::Paths& region, double distance)
{
    clipper::ClipperOffset offset(maxCornerReach);
    offset.AddPaths(region, clipper::jtMiter, clipper::etClosedPolygon);
    clipper::PolyTree tree;
    offset.Execute(tree, distance);

    std::vector<clipper::Paths> pieces;
    std::vector<const clipper::PolyNode*> outers(tree.Childs.begin(), tree.Childs.end());
    for (std::size_t i = 0; i < outers.size(); ++i) {
        clipper::Paths& piece = pieces.emplace_back(1, outers[i]->Contour);
        for (const clipper::PolyNode* pHole : outers[i]->Childs) {
            piece.push_back(pHole->Contour);
            outers.insert(outers.end(), pHole->Childs.begin(), pHole->Childs.end());
        }
    }
    return pieces;
}

// The integer grid on which some polygons are cut.
class Grid
{
public:
    explicit Grid(const std::vector<const IPolygon*>& polygons) : m_origin(polygons.front()->GetBox().GetMin().Vec2())
    {
        Box3d box;
        double hairline = 2 * Constants::DISTANCE_ITERATION_EPS;
        for (const IPolygon* pPolygon : polygons) {
            box.MergeBox(pPolygon->GetBox());
            if (HasArc(*pPolygon))
                hairline = 1.2 * flatteningTolerance;
        }
        m_scale = std::min(finestUnitsPerMillimetre, maxUnits / std::max(1.0, box.GetSize().Length()));
        m_halfHairline = std::ceil(hairline / 2 * m_scale);
    }

    clipper::Paths ToPaths(const IPolygon& polygon) const
    {
        clipper::Paths paths;
        for (const IPolyCurve& loop : polygon.Loops()) {
            clipper::Path& path = paths.emplace_back();
            for (const Vector2d& point : loop.Flatten(flatteningTolerance))
                path.emplace_back(ToUnits(point.x - m_origin.x), ToUnits(point.y - m_origin.y));
        }
        return paths;
    }

    // Rounding and flattening leave hairlines where two outlines run together. They would count as pieces, or hold
    // separate pieces together, so the region is shrunk until they vanish and each piece is grown back.
    std::vector<IPolygon> ToPieces(const clipper::Paths& region) const
    {
        // Of an outline that touches itself Clipper may wind a piece the wrong way, and it would be shrunk as a hole.
        const clipper::Paths rewound = Clip(region, {}, clipper::ctUnion);
        std::vector<clipper::Paths> pieces;
        for (const clipper::Paths& core : Grow(rewound, -m_halfHairline)) {
            for (clipper::Paths& piece : Grow(core, m_halfHairline))
                pieces.push_back(std::move(piece));
        }
        std::stable_sort(pieces.begin(), pieces.end(),
                         [](const auto& a, const auto& b) { return AreaOf(a) > AreaOf(b); });

        std::vector<IPolygon> polygons;
        for (const clipper::Paths& piece : pieces) {
            if (IPolygon polygon = ToPolygon(piece); !polygon.IsEmpty())
                polygons.push_back(std::move(polygon));
        }
        return polygons;
    }

private:
    static double AreaOf(const clipper::Paths& piece)
    {
        double area = 0;
        for (const clipper::Path& path : piece)
            area += clipper::Area(path);
        return area;
    }

    clipper::cInt ToUnits(double length) const
    {
        const double units = length * m_scale;
        return std::abs(units) <= 2 * maxUnits ? std::llround(units) : 0;
    }

    IPolygon ToPolygon(const clipper::Paths& piece) const
    {
        IPolygon polygon;
        for (const clipper::Path& path : piece) {
            // Corners within a few units of a straight line are rounding, not shape.
            clipper::Path cleaned;
            clipper::CleanPolygon(path, cleaned, 4);
            std::vector<Vector2d> corners;
            for (const clipper::IntPoint& point : cleaned)
                corners.push_back(m_origin + Vector2d(double(point.X), double(point.Y)) / m_scale);
            if (!corners.empty())
                polygon.AddLoop(IPolyCurve::FromCorners(corners));
        }
        return polygon;
    }

    Vector2d m_origin;
    double m_scale = 1;
    double m_halfHairline = 1;
};

} // namespace

std::vector<IPolygon> AlgorithmBoolean::Difference(const IPolygon& subject, const std::vector<const IPolygon*>& cutters)
{
    if (subject.IsEmpty())
        return {};

    std::vector<const IPolygon*> involved{&subject};
    for (const IPolygon* pCutter : cutters) {
        if (pCutter && IsOverlapping(subject, *pCutter))
            involved.push_back(pCutter);
    }
    if (involved.size() == 1)
        return {subject};

    const Grid grid(involved);
    clipper::Paths rest = grid.ToPaths(subject);
    for (std::size_t i = 1; i < involved.size(); ++i)
        rest = Clip(rest, grid.ToPaths(*involved[i]), clipper::ctDifference);
    return grid.ToPieces(rest);
}

std::vector<IPolygon> AlgorithmBoolean::Intersection(const IPolygon& a, const IPolygon& b)
{
    if (!a.GetBox().IsIntersect(b.GetBox()))
        return {};
    const Grid grid({&a, &b});
    return grid.ToPieces(Clip(grid.ToPaths(a), grid.ToPaths(b), clipper::ctIntersection));
}

bool AlgorithmBoolean::IsOverlapping(const IPolygon& a, const IPolygon& b)
{
    return !Intersection(a, b).empty();
}

} // namespace vela
