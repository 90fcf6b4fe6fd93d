/*
 * Builds and rebuilds polygons for the converters. SplitCircleByPolygon takes a polygon apart loop
 * by loop, lets SplitCircles replace the full circles and gathers the results in a new polygon.
 * Loops and curves are handed on by moving, so what goes in is used up.
 */
#include "GeometricUtil.h"

#include "Diagnostics.h"
#include "importer/ImportUtil.h"

#include <algorithm>

namespace tec {
namespace {

using Curves = std::vector<vela::OwnerPtr<vela::ICurve2d>>;

/// Appends the upper half from left to right, then the lower half back. Stops at a half that cannot be made.
bool AppendHalves(const vela::Edge2d& circle, Curves& curves)
{
    // The negative radius turns the direction round. With centre (0, 0) and radius 5, the first
    // arc runs from (-5, 0) over (0, 5) to (5, 0), the second from there over (0, -5) back to the
    // start, so the two close.
    for (const double radius : {circle.Radius(), -circle.Radius()}) {
        const vela::Vector2d across(radius, 0);
        auto opHalf =
            vela::IArc2d::Create(circle.center - across, circle.center + across, circle.center + across.Left());
        if (!opHalf)
            return false;
        curves.push_back(std::move(opHalf));
    }
    return true;
}

/// Null when no curve is left. Warnings are raised in the name of `caller`.
vela::OwnerPtr<vela::IPolyCurve> SplitCircles(vela::OwnerPtr<vela::IPolyCurve> opLoop,
                                              const std::source_location& caller = std::source_location::current())
{
    // A loop without circles is handed back as the same object, and none of its curves are
    // rebuilt.
    if (std::ranges::none_of(opLoop->Edges(), &vela::Edge2d::IsCircle))
        return opLoop;

    Curves curves;
    for (const vela::Edge2d& edge : opLoop->Edges()) {
        if (!edge.IsCircle())
            curves.push_back(vela::ICurve2d::Create(edge));
        else if (!AppendHalves(edge, curves))
            Warn(L"pArc2d为空", caller);
    }
    return curves.empty() ? nullptr : ImportUtil::CreateLoopFromCurvesByAdd(curves);
}

} // namespace

vela::OwnerPtr<vela::IPolygon> GeometricUtil::SplitCircleByPolygon(vela::OwnerPtr<vela::IPolygon> opPolygon)
{
    if (!opPolygon)
        return nullptr;

    auto pNewPolygon = vela::IPolygon::Create();
    TEC_RETURN_IF_NULL(pNewPolygon, nullptr);

    for (int index = 0; index < opPolygon->GetLoopCount(); ++index) {
        auto opLoop = opPolygon->GetLoop(index);
        // A loop that is missing or has no curve left is dropped, so the result can hold fewer
        // loops than the input, or none, without being null.
        if (!opLoop)
            Warn(L"opLoop为空");
        else if (auto opSplit = SplitCircles(std::move(opLoop)))
            pNewPolygon->AddLoop(std::move(opSplit));
    }
    return pNewPolygon;
}

vela::OwnerPtr<vela::IPolyCurve> GeometricUtil::CreateLoopFromCurvesByAdd(Curves& curves)
{
    auto opLoop = vela::IPolyCurve::Create();
    TEC_RETURN_IF_NULL(opLoop, nullptr);

    for (auto& opCurve : curves) {
        if (opCurve)
            opLoop->AddCurve(std::move(opCurve));
        else
            Warn(L"pCurve2d为空");
    }
    return opLoop;
}

vela::OwnerPtr<vela::IPolygon> GeometricUtil::ImportPolygonByInsAndSection(const vela::Vector2d& insertPoint,
                                                                           const RixRectangularSection& section)
{
    auto opPolygon = section.CreateProfile();
    // Moving the profile by the insert point centres it there because it is made around the
    // origin.
    if (opPolygon)
        opPolygon->Translate({insertPoint, 0});
    return opPolygon;
}

} // namespace tec
