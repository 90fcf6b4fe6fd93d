#include "importer/ProfileCurvesUtil.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Edge2d;
using vela::IPolyCurve;
using vela::OwnerPtr;
using vela::Vector2d;
using vela::Vector2dUtils::Distance;

/// Edges, gaps and kinks up to this size come from rounding, not from the design.
constexpr double FLAW_SIZE = 0.01;

/// Closes a hairline gap between two edges. A line gives way before an arc, whose shape would change.
void Connect(Edge2d& before, Edge2d& after)
{
    const double gap = Distance(before.end, after.start);
    if (gap > FLAW_SIZE)
        return;
    if (!after.IsArc())
        after.start = before.end;
    else if (!before.IsArc())
        before.end = after.start;
    else if (gap > vela::Constants::LENGTH_EPS)
        after = Edge2d::ArcThrough(before.end, after.end, after.MiddlePoint()).value_or(after);
}

std::vector<Edge2d> WithoutSpecks(const std::vector<Edge2d>& edges)
{
    std::vector<Edge2d> kept;
    kept.reserve(edges.size());
    for (const Edge2d& edge : edges) {
        // Measured from the last edge kept, so that a run of specks cannot open a gap.
        const Vector2d& from = kept.empty() ? edges.front().start : kept.back().end;
        if (edge.Length() > FLAW_SIZE || Distance(from, edge.end) > FLAW_SIZE)
            kept.push_back(edge);
    }
    for (std::size_t i = 0; i < kept.size(); ++i)
        Connect(kept[i], kept[(i + 1) % kept.size()]);
    return kept;
}

/// How far the joint of two lines lies off the one line that could replace them; infinite when none could.
double Kink(const Edge2d& before, const Edge2d& after)
{
    const Vector2d first = before.end - before.start;
    const Vector2d second = after.end - after.start;
    if (before.IsArc() || after.IsArc() || before.end != after.start || first.Dot(second) <= 0)
        return vela::Constants::MATH_INFINITY;
    return std::abs(first.Cross(second)) / (first + second).Length();
}

std::vector<Edge2d> WithStraightRunsJoined(const std::vector<Edge2d>& edges)
{
    std::vector<Edge2d> joined;
    joined.reserve(edges.size());
    // The kinks of a run add up, or a finely divided curve would be taken for a line.
    double drift = 0;
    for (const Edge2d& edge : edges) {
        drift += joined.empty() ? 0 : Kink(joined.back(), edge);
        if (!joined.empty() && drift <= FLAW_SIZE) {
            joined.back().end = edge.end;
        } else {
            joined.push_back(edge);
            drift = 0;
        }
    }
    if (joined.size() > 1 && Kink(joined.back(), joined.front()) <= FLAW_SIZE) {
        joined.front().start = joined.back().start;
        joined.pop_back();
    }
    return joined;
}

IPolyCurve Pretreated(const IPolyCurve& loop)
{
    return IPolyCurve(WithStraightRunsJoined(WithoutSpecks(loop.Edges())));
}

/// What keeps a loop from being a profile, or null.
const wchar_t* FindFault(const IPolyCurve& loop)
{
    if (loop.IsValid())
        return nullptr;
    if (!loop.Edges().empty() && !loop.IsClosed())
        return L"轮廓不闭合";
    return loop.GetCurveCount() > 2 && loop.IsSelfIntersecting() ? L"轮廓自相交" : L"轮廓面积为0";
}

template <class LoopPointers>
OwnerPtr<vela::IPolygon> CreateRepairedPolygon(const LoopPointers& loops)
{
    auto opPolygon = vela::IPolygon::Create();
    for (const auto& pLoop : loops) {
        if (!pLoop)
            return nullptr;
        opPolygon->AddLoop(Pretreated(*pLoop));
    }
    return opPolygon->IsValid() ? std::move(opPolygon) : nullptr;
}

} // namespace

OwnerPtr<IPolyCurve> ProfileCurvesUtil::PretreatmentLoop(const IPolyCurve* pLoop)
{
    return pLoop ? std::make_unique<IPolyCurve>(Pretreated(*pLoop)) : nullptr;
}

bool ProfileCurvesUtil::FixProfile(OwnerPtr<IPolyCurve>& opLoop, std::wstring& error)
{
    IPolyCurve repaired = opLoop ? Pretreated(*opLoop) : IPolyCurve();
    if (const wchar_t* pFault = FindFault(repaired)) {
        error = pFault;
        return false;
    }
    *opLoop = std::move(repaired);
    return true;
}

OwnerPtr<vela::IPolygon> ProfileCurvesUtil::FixProfiles(const std::vector<const IPolyCurve*>& loops)
{
    return CreateRepairedPolygon(loops);
}

OwnerPtr<vela::IPolygon> ProfileCurvesUtil::FixProfiles(const std::vector<OwnerPtr<IPolyCurve>>& loops)
{
    return CreateRepairedPolygon(loops);
}

} // namespace tec
