/*
 * Recognises a closed outline as a circle, rectangle, L, T or Z, and yields the section, its
 * placement and a text of its sizes. A loop that begins with an arc is tried as a circle, others
 * by their number of corners. Corners are viewed along four directions, plain and mirrored; for
 * each view sizes are measured, the ideal corners are rebuilt from them and compared with the real
 * ones. Of the views that fit, `IsBetter` picks one, so that the result does not hang on the order
 * of trial.
 */
#include "importer/AlienSectionIdentifier.h"

#include "host/importer/SectionCorners.h"
#include "importer/ProfileCurvesUtil.h"
#include "vela/services/StringUtil.h"

#include <algorithm>
#include <optional>

namespace tec {
namespace {

using vela::Edge2d;
using vela::Vector2d;
using Corners = std::vector<Vector2d>;
using Sizes = RixSection::Sizes;

/// Lets through outlines whose coordinates were written with three decimals.
constexpr double FIT_TOLERANCE = 0.01;
// Serves both `Rounded` and `ToText`, so the stored sizes and the text agree.
constexpr int SIZE_DECIMALS = 3;

// A kind that fits, with its sizes in the order of `MeasureAs`. Places that the kind does not use
// hold zero.
struct Match
{
    RixSectionType type;
    Sizes sizes;
    RixSectionPlacement placement;
};

Sizes Rounded(Sizes sizes)
{
    // With three decimals the scale is 1000: 399.9996 becomes 399999.6, then 400000, then 400.
    const double scale = std::pow(10.0, SIZE_DECIMALS);
    for (double& size : sizes)
        size = std::round(size * scale) / scale;
    return sizes;
}

// Needs at least one edge. Every edge must turn the same way about the same centre, which also
// rules out an edge without sweep. The radii need no test of their own, since arcs that join end
// to end about one centre share it.
std::optional<Match> MatchCircle(const std::vector<Edge2d>& edges)
{
    const Edge2d& first = edges.front();
    double turn = 0;
    for (const Edge2d& edge : edges) {
        if (edge.sweep * first.sweep <= 0 || !vela::Vector2dUtils::IsEqual(edge.center, first.center, FIT_TOLERANCE))
            return std::nullopt;
        // Two half circles add up to one full turn and pass; a loop that runs round twice gives 2
        // and is refused.
        turn += std::abs(edge.sweep);
    }
    // Arcs that close a loop turn a whole number of times.
    if (std::round(turn / vela::Constants::MATH_2PI) != 1)
        return std::nullopt;
    return Match{RixSectionType::Circular, Rounded({first.Radius()}), {0, first.center, false}};
}

/// The sizes that corners in the order of `GetSectionCorners` would have if they were of that kind.
Sizes MeasureAs(RixSectionType type, const Corners& p)
{
    // Just some of the distances are read, and a wrong kind yields numbers too. The sizes mean
    // nothing until `MatchView` has rebuilt the corners from them.
    const auto x = [&](int from, int to) { return p[to].x - p[from].x; };
    const auto y = [&](int from, int to) { return p[to].y - p[from].y; };
    switch (type) {
    case RixSectionType::LType:
        // Corners (0,0), (400,0), (400,100), (100,100), (100,500), (0,500) give 400, 500, 100,
        // 100.
        return {x(0, 1), y(0, 5), x(5, 4), y(1, 2)};
    case RixSectionType::TType:
        // Corner 0 is the lower left of the stem, corners 3 to 6 are the flange. A stem 200 wide
        // under a flange 600 by 100, 500 high in all and overhanging by 200 on the left, gives
        // 600, 500, 200, 100, 100, 200.
        return {x(5, 4), y(0, 5), x(0, 1), y(6, 5), y(3, 4), x(6, 7)};
    case RixSectionType::ZType:
        return {y(0, 5), y(6, 5), y(1, 2), x(6, 7), x(7, 3), x(3, 2)};
    default:
        return {x(0, 1), y(1, 2)};
    }
}

// The count narrows the choice but does not settle it: eight corners may be a T or a Z, and both
// are tried. An empty list means no match.
std::vector<RixSectionType> KindsWithCorners(std::size_t count)
{
    switch (count) {
    case 4:
        return {RixSectionType::Rectangular};
    case 6:
        return {RixSectionType::LType};
    case 8:
        return {RixSectionType::TType, RixSectionType::ZType};
    default:
        return {};
    }
}

/// An outline as a profile would have to look to become it through `placement`.
struct View
{
    // Relative to the centre of their bounding box, counter-clockwise, beginning with the lowest
    // corner and, among equals, the leftmost.
    Corners corners;
    RixSectionPlacement placement;
};

/// `outline` must run counter-clockwise.
View ViewAlong(const Corners& outline, const Vector2d& xAxis, bool isMirror)
{
    const Vector2d across = isMirror ? -xAxis : xAxis;
    Corners corners;
    corners.reserve(outline.size());
    vela::Box3d box;
    for (const Vector2d& corner : outline) {
        // Measuring from the first corner keeps the numbers small for an outline far from the
        // origin, and so the rounding errors too.
        const Vector2d relative = corner - outline.front();
        corners.emplace_back(relative.Dot(across), relative.Dot(xAxis.Left()));
        box.MergePoint({corners.back(), 0});
    }
    const Vector2d center = box.GetCenter().Vec2();
    for (Vector2d& corner : corners)
        corner -= center;

    // Mirroring reverses the sense of rotation; this restores counter-clockwise order.
    if (isMirror)
        std::ranges::reverse(corners);
    const auto isLower = [](const Vector2d& a, const Vector2d& b) {
        return vela::MathUtils::IsEqual(a.y, b.y, FIT_TOLERANCE) ? a.x < b.x : a.y < b.y;
    };
    // `MatchView` compares corner by corner, so both lists must begin at the same place. The
    // tolerance matters here: at heights 0.003 and 0 two corners count as level, and the left one
    // comes first.
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end(), isLower), corners.end());

    // Takes the centre of the box back to the outline's own coordinates. For a 400 by 200
    // rectangle from (0,0), seen along (0,1), the centre is (100,-200) in the view and (200,100)
    // here.
    const Vector2d offset = outline.front() + (across * center.x + xAxis.Left() * center.y);
    // Adding zero clears a negative zero, which would make a half turn negative.
    return {std::move(corners), {std::atan2(xAxis.y + 0.0, xAxis.x), offset, isMirror}};
}

std::optional<Match> MatchView(const View& view, RixSectionType type)
{
    // Rounded before the comparison, so the sizes that are tested are the very ones that are kept.
    const Sizes sizes = Rounded(MeasureAs(type, view.corners));
    const auto isNear = [](const Vector2d& a, const Vector2d& b) {
        return vela::Vector2dUtils::IsEqual(a, b, FIT_TOLERANCE);
    };
    if (!std::ranges::equal(GetSectionCorners(type, sizes), view.corners, isNear))
        return std::nullopt;
    return Match{type, sizes, view.placement};
}

bool IsBetter(const Match& a, const Match& b)
{
    // A slanted column cannot be mirrored, so a mirror is the last resort. Only a Z ever needs one.
    if (a.placement.isMirror != b.placement.isMirror)
        return b.placement.isMirror;

    // A Z also fits upside down. Taking the largest sizes makes the choice independent of the turn.
    if (a.type != RixSectionType::Rectangular)
        for (std::size_t i = 0; i < a.sizes.size(); ++i)
            if (!vela::MathUtils::IsEqual(a.sizes[i], b.sizes[i], FIT_TOLERANCE))
                return a.sizes[i] > b.sizes[i];

    // The smaller turn wins, and of two equal ones the positive: 30 degrees beats -60, and 90
    // beats -90. Rectangles come here without a comparison of sizes, so one 200 wide and 400 high
    // stays upright instead of becoming 400 by 200 with a quarter turn.
    const double lead = std::abs(b.placement.angle) - std::abs(a.placement.angle);
    return vela::MathUtils::IsZero(lead, vela::Constants::ANGLE_EPS) ? a.placement.angle > b.placement.angle : lead > 0;
}

std::optional<Match> MatchCorners(const vela::IPolyCurve& loop)
{
    const std::vector<Edge2d>& edges = loop.Edges();
    const std::vector<RixSectionType> kinds = KindsWithCorners(edges.size());
    if (kinds.empty() || std::ranges::any_of(edges, &Edge2d::IsArc))
        return std::nullopt;

    // The start points of the edges are the corners. `ViewAlong` relies on the counter-clockwise
    // order made here.
    Corners outline(edges.size());
    std::ranges::transform(edges, outline.begin(), &Edge2d::start);
    if (!loop.IsCounterClockwise())
        std::ranges::reverse(outline);

    // The longest edge gives the most exact direction.
    const Edge2d& longest = *std::ranges::max_element(edges, {}, &Edge2d::Length);
    const Vector2d axis = (longest.end - longest.start).Normalized();
    std::optional<Match> best;
    // The kinds have right angles only, so the longest edge lies along one of the axes, and
    // quarter turns from it reach the other directions.
    for (const Vector2d& xAxis : {axis, axis.Left(), -axis, -axis.Left()}) {
        for (const bool isMirror : {false, true}) {
            const View view = ViewAlong(outline, xAxis, isMirror);
            for (const RixSectionType type : kinds)
                if (const auto match = MatchView(view, type); match && (!best || IsBetter(*match, *best)))
                    best = match;
        }
    }
    return best;
}

vela::OwnerPtr<RixSection> CreateSection(const Match& match)
{
    // The constructors take the sizes in the order in which `MeasureAs` lists them. Change one and
    // the other must follow.
    const auto [a, b, c, d, e, f] = match.sizes;
    switch (match.type) {
    case RixSectionType::Circular:
        return std::make_unique<RixCircularSection>(a);
    case RixSectionType::LType:
        return std::make_unique<RixLTypeSection>(a, b, c, d);
    case RixSectionType::TType:
        return std::make_unique<RixTTypeSection>(a, b, c, d, e, f);
    case RixSectionType::ZType:
        return std::make_unique<RixZTypeSection>(a, b, c, d, e, f);
    default:
        return std::make_unique<RixRectangularSection>(a, b);
    }
}

std::wstring ToText(double size)
{
    std::wstring text = vela::StringUtil::ToWString(size, SIZE_DECIMALS);
    // "12.500" becomes "12.5", and "400.000" becomes "400." and then "400". The text must have its
    // decimals: without the point, the zeros of 400 itself would go.
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.ends_with(L'.'))
        text.pop_back();
    return text;
}

// A circle of radius 200 reads D400, a rectangle L-free as 400X200, and an L as L400X500X100X100.
std::wstring GetSizeText(const Match& match)
{
    if (match.type == RixSectionType::Circular)
        return L'D' + ToText(2 * match.sizes[0]);

    // Indexed by the value of the enum, so its order and this list must stay in step.
    constexpr const wchar_t* letters[] = {L"", L"", L"L", L"T", L"Z"};
    std::wstring text = letters[static_cast<int>(match.type)];
    for (const double size : match.sizes)
        if (size > 0)
            text.append(ToText(size)).push_back(L'X');
    // Drops the X after the last size, which needs at least one size above zero.
    text.pop_back();
    return text;
}

} // namespace

// Returns false and leaves `info` untouched when the loop is open, empty or of no known kind.
bool AlienSectionIdentifier::ParseLoopInfo(const vela::IPolyCurve* pLoop, RixTovSectionInfo& info)
{
    const auto opLoop = ProfileCurvesUtil::PretreatmentLoop(pLoop);
    if (!opLoop || opLoop->Edges().empty() || !opLoop->IsClosed())
        return false;

    // The first edge is enough to choose: `MatchCorners` refuses a loop with any arc in it, and
    // `MatchCircle` one with an edge that does not sweep about the common centre.
    const auto match = opLoop->Edges().front().IsArc() ? MatchCircle(opLoop->Edges()) : MatchCorners(*opLoop);
    if (!match)
        return false;
    info = {CreateSection(*match), std::make_unique<RixSectionPlacement>(match->placement), GetSizeText(*match)};
    return true;
}

} // namespace tec
