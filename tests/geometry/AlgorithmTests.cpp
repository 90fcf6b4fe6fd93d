/*
 * Checks the planar algorithms on small shapes whose answers can be worked out by hand: position
 * of loops and points, offset, difference, intersection and overlap. The tests mostly run a table
 * of cases, and all but one repeat their checks under the matrices from Placements(), moving the
 * inputs together so that the expected answer stays the same. What does depend on the placement is
 * the sign of an area, which a mirror turns round.
 */
#include "tests/geometry/Shapes.h"

namespace vela::shapes {

TEST(PositionJudge, PlacesALoopAgainstAnother)
{
    using enum LoopsPositionTypes;
    const IPolyCurve square = Rect(0, 0, 100, 100);
    // The notch cuts down from the top edge to (50, 20). At height 40 it is open from x = 37.5 to
    // 62.5, so the bar from 5 to 95 crosses it although its four corners lie inside; testing
    // corners alone would not do.
    const IPolyCurve notched = Corners({{0, 0}, {100, 0}, {100, 100}, {50, 20}, {0, 100}});
    // The circles are set by centre distance plus radius: 10 + 40 just reaches the outer 50 and
    // still counts as inside, while 11 + 40 sticks out by 1. The circle of 50.01 passes the square
    // by 0.01, which must not be lost in a tolerance.
    const struct
    {
        const char* what;
        IPolyCurve first, second;
        LoopsPositionTypes expected;
    } cases[] = {
        {"standing on the lower edge", Rect(10, 0, 30, 50), square, Inside},
        {"inscribed circle", Disc(50, 50, 50), square, Inside},
        {"circle a hair too large", Disc(50, 50, 50.01), square, Crossing},
        {"circles touching inside", Disc(10, 0, 40), Disc(0, 0, 50), Inside},
        {"circles crossing", Disc(0, 11, 40), Disc(0, 0, 50), Crossing},
        {"half of a disc", HalfDisc(50), Disc(0, 0, 50), Inside},
        {"sharing an edge from outside", Rect(100, 20, 150, 150), square, Disjoint},
        {"in the notch", Rect(45, 60, 55, 90), notched, Disjoint},
        {"across the notch, all corners inside", Rect(5, 40, 95, 50), notched, Crossing},
        {"other start and winding", Corners({{50, 0}, {0, 0}, {0, 100}, {100, 100}, {100, 0}}), square, Coincident},
        {"open", *IPolyCurve::Create({{1, 1}, {9, 1}, {9, 9}}), square, Unknown},
    };
    for (const auto& [what, first, second, expected] : cases) {
        for (const Matrix4d& placement : Placements()) {
            const IPolyCurve a = Placed(first, placement);
            const IPolyCurve b = Placed(second, placement);
            EXPECT_EQ(AlgorithmPositionJudge::GetPosition(a, b), expected) << what;
            // Swapping the loops turns Inside into Contains; the other answers in the table are
            // the same both ways.
            EXPECT_EQ(AlgorithmPositionJudge::GetPosition(b, a), expected == Inside ? Contains : expected) << what;
        }
    }
}

TEST(PositionJudge, PlacesAPointAgainstArcsAndHoles)
{
    using enum PointPolygonPositionTypes;
    IPolygon polygon(IPolyCurve({Arc({100, 0}, {0, 100}, {-100, 0}), Arc({-100, 0}, {0, -100}, {100, 0})}));
    // The second loop is a hole: (30, 10) within it counts as outside, and (30, 0) on its border
    // as on the edge.
    polygon.AddLoop(Rect(20, 0, 40, 20));
    // Several of the points lie on the chord of the two arcs, level with corners.
    const std::pair<Vector2d, PointPolygonPositionTypes> cases[] = {
        {{0, 0}, Inside},       {{-150, 0}, Outside}, {{0, 20}, Inside}, {{30, 10}, Outside},    {{60, 79.99}, Inside},
        {{60, 80.01}, Outside}, {{60, 80}, OnEdge},   {{30, 0}, OnEdge}, {{-150, 100}, Outside},
    };
    // As 60² + 80² = 100², the point (60, 80) is on the circle, and 0.01 up or down must already
    // change the answer.
    for (const auto& [point, expected] : cases) {
        for (const Matrix4d& placement : Placements()) {
            const Vector2d placed = placement.InPlan().TransformPoint(point);
            EXPECT_EQ(AlgorithmPositionJudge::GetPosition(placed, Placed(polygon, placement)), expected)
                << testing::PrintToString(point);
        }
    }
}

TEST(Offset, GrowsShrinksAndCollapses)
{
    const IPolyCurve ell = Corners({{0, 0}, {300, 0}, {300, 100}, {200, 100}, {200, 300}, {0, 300}});
    const IPolyCurve slotted =
        Corners({{0, 0}, {100, 0}, {100, 100}, {60, 100}, {60, 30}, {40, 30}, {40, 100}, {0, 100}});
    // Two blocks joined by a neck 10 high. Shrinking by 10 removes the neck and leaves squares of
    // 80 and 40, of which the result keeps only the larger.
    const IPolyCurve dumbbell =
        Corners({{0, 0}, {300, 0}, {300, 60}, {240, 60}, {240, 10}, {100, 10}, {100, 100}, {0, 100}});
    // A square of 100 with one corner rounded by 10. Growing by 10 makes that radius 20, so the
    // area is 120² less a corner of 20² plus a quarter disc of 100 pi. Shrinking by 20 uses the
    // radius up and leaves four edges.
    const IPolyCurve rounded({{{0, 0}, {100, 0}},
                              {{100, 0}, {100, 90}},
                              Edge2d::ArcAbout({90, 90}, {100, 90}, pi / 2),
                              {{90, 100}, {0, 100}},
                              {{0, 100}, {0, 0}}});
    // Area of the part of a disc about the origin above the height y. A half disc grown by 10 has
    // radius 110 and its straight side at -10, with the arc extended to meet it.
    const auto discAbove = [](double radius, double y) {
        return radius * radius * std::acos(y / radius) - y * std::sqrt(radius * radius - y * y);
    };
    // A positive distance shrinks and a negative one grows. The L is 300 square less 100 by 200;
    // shrunk by 60 it loses the leg that is 100 high and keeps 200 - 120 = 80 by 300 - 120 = 180.
    const struct
    {
        const char* what;
        IPolyCurve loop;
        double distance, area;
        int edges;
    } cases[] = {
        {"L grown", ell, -10, 320 * 320 - 100 * 200, 6},
        {"L shrunk", ell, 10, 280 * 280 - 100 * 200, 6},
        {"L losing a leg", ell, 60, 80 * 180, 4},
        {"L collapsing", ell, 110, 0, 0},
        {"slot closing exactly", slotted, -10, 120 * 120, 4},
        {"slot overrun", slotted, -25, 150 * 150, 4},
        {"falling apart", dumbbell, 10, 80 * 80, 4},
        {"circle", Disc(5, 5, 100), -20, 14400 * pi, 1},
        {"circle collapsing", Disc(5, 5, 100), 100, 0, 0},
        {"half disc grown", HalfDisc(100), -10, discAbove(110, -10), 2},
        {"half disc shrunk", HalfDisc(100), 10, discAbove(90, 10), 2},
        {"fillet grown", rounded, -10, 120 * 120 - 400 + 100 * pi, 5},
        {"fillet vanishing", rounded, 20, 60 * 60, 4},
    };
    for (const auto& [what, source, distance, area, edges] : cases) {
        for (const Matrix4d& placement : Placements()) {
            SCOPED_TRACE(what);
            OwnerPtr<IPolyCurve> opResult;
            const IPolyCurve loop = Placed(source, placement);
            // A loop that collapses gives false and leaves no result, hence the null checks below.
            ASSERT_EQ(AlgorithmOffset::Offset(loop, opResult, distance, OffsetConnect::Extend, 1e-3), edges > 0);
            ASSERT_EQ(opResult ? opResult->GetCurveCount() : 0, edges);
            // The offset keeps the winding of its source, so a mirrored loop has a negative area,
            // yet the same distance still shrinks it.
            EXPECT_NEAR(opResult ? opResult->GetSignedArea() : 0, placement.IsMirror() ? -area : area, 1e-2);
        }
    }
}

TEST(Boolean, DifferenceLeavesPiecesAndHoles)
{
    const struct
    {
        const char* what;
        std::vector<IPolyCurve> cutters;
        std::vector<double> areas;
        int loops;
    } cases[] = {
        {"cut through, flush with both sides", {Rect(300, 0, 400, 500)}, {300000, 150000}, 1},
        {"hole", {Rect(100, 100, 200, 200)}, {490000}, 2},
        {"overlapping cutters", {Rect(-9, -9, 300, 600), Rect(200, -9, 600, 600)}, {200000}, 1},
        {"covered exactly", {Rect(0, 0, 1000, 500)}, {}, 0},
        {"huge cutter", {Rect(-1e12, -1e12, 1e12, 1e12)}, {}, 0},
    };
    for (const auto& [what, loops, areas, loopCount] : cases) {
        for (const Matrix4d& placement : Placements()) {
            SCOPED_TRACE(what);
            // With a single cutter, front and back are the same loop, so the plate is also cut
            // twice by one shape.
            const IPolygon first(Placed(loops.front(), placement));
            const IPolygon last(Placed(loops.back(), placement));
            const auto pieces =
                AlgorithmBoolean::Difference(IPolygon(Placed(Rect(0, 0, 1000, 500), placement)), {&first, &last});
            ASSERT_EQ(pieces.size(), areas.size());
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // Areas are compared by position, so the larger piece has to come first: 600 * 500
                // before 300 * 500.
                EXPECT_NEAR(pieces[i].GetArea(), areas[i], 0.5);
                EXPECT_EQ(pieces[i].GetLoopCount(), loopCount);
                // The outer loop must come back with four edges, without leftover corners where a
                // cutter met a side.
                EXPECT_EQ(pieces[i].Loops().front().GetCurveCount(), 4);
            }
        }
    }
}

TEST(Boolean, AnOutlineThatTouchesItselfLosesNoPiece)
{
    // The outline passes (1750, 7000) twice, so two parts of it hang together at a single point
    // there.
    const auto loop = Corners({{7000, 7000},
                               {1750, 7000},
                               {5250, 5250},
                               {3500, 3500},
                               {1750, 7000},
                               {0, 7000},
                               {1750, 3500},
                               {0, 3500},
                               {0, 0},
                               {7000, 0}});
    // One side of the cutter runs along the outline's edge from (3500, 3500) to (5250, 5250) and
    // on to (7000, 7000). That frees the triangle above it, with base 5250 and height 1750, from
    // the rest.
    const IPolygon cutter(Corners({{3500, 3500}, {7000, 3500}, {7000, 7000}}));
    const auto pieces = AlgorithmBoolean::Difference(IPolygon(loop), {&cutter});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].GetArea(), 30625000, 5);
    EXPECT_NEAR(pieces[1].GetArea(), 5250 * 1750 / 2, 5);
}

TEST(Boolean, ASharedEdgeIsNoOverlap)
{
    // The start is 1000 from the centre, as 600² + 800² = 1000², so this arc lies on the rim of
    // the half disc and the cap touches it from outside.
    const Edge2d sharedArc = Edge2d::ArcAbout({0, 0}, {600, 800}, 0.5);
    const IPolyCurve cap({sharedArc, {sharedArc.end, {0, 3000}}, {{0, 3000}, sharedArc.start}});
    for (const Matrix4d& placement : Placements()) {
        const IPolygon half(Placed(HalfDisc(1000), placement));
        const auto overlaps = [&](const IPolyCurve& loop) {
            return AlgorithmBoolean::IsOverlapping(half, IPolygon(Placed(loop, placement)));
        };
        EXPECT_FALSE(overlaps(Rect(-333, -500, 777, 0)));
        EXPECT_FALSE(overlaps(cap));
        // Raising the top from 0 to 1 makes the shared edge a strip of real overlap.
        EXPECT_TRUE(overlaps(Rect(-333, -500, 777, 1)));

        const auto quarter = AlgorithmBoolean::Intersection(half, IPolygon(Placed(Rect(0, 0, 2000, 2000), placement)));
        ASSERT_EQ(quarter.size(), 1U);
        // The quarter arc is 500 pi long, so the tolerance equals an error of 0.1 all along it.
        EXPECT_NEAR(quarter.front().GetArea(), 250000 * pi, 0.1 * 500 * pi);
    }
}

} // namespace vela::shapes
