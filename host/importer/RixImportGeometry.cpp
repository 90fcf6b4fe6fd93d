// The part of RixImportUtil that turns exchange geometry into the platform's.
#include "importer/RixImportUtil.h"

#include "rix/Core.h"
#include "vela/geometry/Polygon.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Edge2d;
using vela::IPolygon;
using vela::OwnerPtr;
using vela::Vector2d;
using vela::Vector3d;

// The bulge is the tangent of a quarter of the sweep. From (0,0) to (2,0) with bulge 1 the sweep
// is pi and the centre factor 0, so the centre is (1,0), a half circle. With bulge 0.5 the factor
// is 0.375, which puts the centre 0.75 to the left of the chord's middle, with radius 1.25.
Edge2d EdgeBetween(const Rix2Vertex& from, const Rix2Vertex& to)
{
    const Vector2d start(from.x, from.y);
    const Vector2d end(to.x, to.y);
    const Vector2d chord = end - start;
    const double bulge = from.bulge;
    // An arc this flat is a line with noise, and its centre would lie too far off to compute with.
    const double rise = std::abs(bulge) * chord.Length() / 2;
    // This also keeps a bulge of 0 away from the division below, since its rise is 0.
    if (rise < vela::Constants::DISTANCE_ITERATION_EPS || Edge2d{start, end}.IsDegenerate())
        return {start, end};
    return {start, end, 4 * std::atan(bulge), start + (chord / 2 + chord.Left() * ((1 / bulge - bulge) / 4))};
}

/// False when the vertices are too few to enclose anything.
bool AddLoop(IPolygon& polygon, Rix2Loop vertices)
{
    std::vector<Edge2d> edges;
    edges.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The remainder joins the last vertex to the first: of four vertices, number 3 leads back
        // to number 0.
        const Edge2d edge = EdgeBetween(vertices[i], vertices[(i + 1) % vertices.size()]);
        // Repeated vertices give edges without length, so a source that states its first vertex
        // again at the end is accepted.
        if (!edge.IsDegenerate())
            edges.push_back(edge);
    }
    // Two edges enclose an area only if one is an arc, as in a half disc; an empty list of
    // vertices fails here too.
    if (edges.size() < 3 && std::ranges::none_of(edges, &Edge2d::IsArc))
        return false;
    polygon.AddLoop(vela::IPolyCurve(std::move(edges)));
    return true;
}

/// Null when all went well, else the reason for the user.
const wchar_t* AddLoops(IPolygon& polygon, const Rix2Polygon& source)
{
    // A circle's outline is built from centre and radius, and the loops of the source are still
    // added after it. On failure the polygon may already hold some loops, so the caller has to
    // discard them.
    if (const auto* pCircle = rix_cast<Rix2CirclePolygon>(&source)) {
        if (pCircle->getRadius() <= vela::Constants::LENGTH_EPS)
            return L"圆形轮廓的半径必须大于0";
        const Vector2d center = RixImportUtil::ImportVector2d(pCircle->getCenterPtr());
        polygon.AddLoop(vela::IPolyCurve({Edge2d::Circle(center, pCircle->getRadius())}));
    }
    for (const Rix2Loop vertices : source.getLoops())
        if (!AddLoop(polygon, vertices))
            return L"轮廓的顶点数量不足";
    return nullptr;
}

std::optional<Edge2d> ImportEdge(const Rix2Curve2d* pCurve)
{
    const auto point = RixImportUtil::ImportVector2d;
    // Each needed point must be present, because ImportVector2d would turn a missing one into the
    // origin and so yield a wrong edge.
    if (const auto* pLine = rix_cast<Rix2Line2d>(pCurve); pLine && pLine->hasStartPt() && pLine->hasEndPt())
        return Edge2d{point(pLine->getStartPtPtr()), point(pLine->getEndPtPtr())};
    // ArcThrough takes the end point before the middle one.
    if (const auto* pArc = rix_cast<Rix2Arc2d>(pCurve);
        pArc && pArc->hasStartPt() && pArc->hasMidPt() && pArc->hasEndPt())
        return Edge2d::ArcThrough(point(pArc->getStartPtPtr()), point(pArc->getEndPtPtr()), point(pArc->getMidPtPtr()));
    if (const auto* pCircle = rix_cast<Rix2Circle2d>(pCurve);
        pCircle && pCircle->hasCenter() && pCircle->getRadius() > 0)
        return Edge2d::Circle(point(pCircle->getCenterPtr()), pCircle->getRadius());
    return std::nullopt;
}

} // namespace

Vector2d RixImportUtil::ImportVector2d(const Rix2Vector2d* pVector)
{
    return pVector ? Vector2d(pVector->x, pVector->y) : Vector2d::Zero;
}

Vector3d RixImportUtil::ImportVector3d(const Rix2Vector3d* pVector)
{
    return pVector ? Vector3d(pVector->x, pVector->y, pVector->z) : Vector3d::Zero;
}

Vector3d RixImportUtil::Rix2Vec3dToOrlaVec3d(const Rix2Vector3d* pVector)
{
    return ImportVector3d(pVector);
}

vela::Coordinate3d RixImportUtil::Rix2Coord3dToOrlaCoord3d(const Rix2Coordinates3d* pCoordinates)
{
    if (!pCoordinates)
        return {};
    const Vector3d xAxis = pCoordinates->hasXAxis() ? ImportVector3d(pCoordinates->getXAxisPtr()) : Vector3d::UnitX;
    const Vector3d zAxis = pCoordinates->hasZAxis() ? ImportVector3d(pCoordinates->getZAxisPtr()) : Vector3d::UnitZ;
    // A missing Y axis is Z cross X, which keeps the system right-handed: (0,0,1) and (1,0,0) give
    // (0,1,0). It is derived last because it needs the other two axes.
    const Vector3d yAxis = pCoordinates->hasYAxis() ? ImportVector3d(pCoordinates->getYAxisPtr()) : zAxis.Cross(xAxis);
    return {ImportVector3d(pCoordinates->getOriginPtr()), xAxis, yAxis, zAxis};
}

// A null source gives null, while bad loops give a polygon without loops and a text in error. On
// success error is not cleared, so the caller must pass it in empty. The flag has no effect.
OwnerPtr<IPolygon> RixImportUtil::ImportPolygon(const Rix2Polygon* pPolygon, std::wstring& error, bool)
{
    if (!pPolygon)
        return nullptr;
    auto opPolygon = IPolygon::Create();
    if (const wchar_t* pReason = AddLoops(*opPolygon, *pPolygon)) {
        // With a loop missing the rest would be another shape, so none is handed on.
        error = pReason;
        *opPolygon = {};
    }
    return opPolygon;
}

OwnerPtr<IPolygon> RixImportUtil::ImportPolygon(const Rix2Polygon* pPolygon, const vela::Coordinate3d& system,
                                                std::wstring& error)
{
    auto opPolygon = ImportPolygon(pPolygon, error, false);
    // A Rix2LocalPolygon keeps its coordinates; the others are moved by the given system.
    if (opPolygon && pPolygon->getTypeId() != Rix2LocalPolygon::TypeId)
        opPolygon->Transform(system.GetWorldMatrix());
    return opPolygon;
}

OwnerPtr<vela::ICurve3d> RixImportUtil::ImportCurve3d(const Rix2Curve2d* pCurve, double offset)
{
    const auto edge = ImportEdge(pCurve);
    // Null stands for a curve that cannot be read, one without length, and below for an offset
    // that leaves no edge.
    if (!edge || edge->IsDegenerate())
        return nullptr;
    const auto parallel = edge->Parallel(offset);
    return parallel ? vela::ICurve3d::Create(*parallel) : nullptr;
}

} // namespace tec
