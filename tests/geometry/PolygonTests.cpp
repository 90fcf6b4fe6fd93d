/*
 * Checks the area, centroid, validity and reference point of polygons whose edges are lines and
 * arcs. Most shapes pass through the shared placements, so results must hold when mirrored, turned
 * or far from the origin. Expected values come from closed formulas rather than from flattened
 * outlines, so an approximation of the arcs would show. The last test covers size instead, with a
 * loop of thousands of corners.
 */
#include "tests/geometry/Shapes.h"

namespace vela::shapes {

TEST(Polygon, AreaAndCentroidAreExactForArcsAndHoles)
{
    // The hole is added before the outline and both run counterclockwise, so neither order nor
    // winding tells which is which.
    IPolygon holed(Disc(50, 0, 10));
    holed.AddLoop(Rect(-100, -50, 100, 50));
    const double holedArea = 20000 - 100 * pi;

    for (const Matrix4d& placement : Placements()) {
        const IPolyCurve half = Placed(HalfDisc(300), placement);
        // Half of pi * 300 * 300 is 45000 pi. A mirror reverses the winding and so the sign, while
        // GetArea below stays positive.
        EXPECT_NEAR(half.GetSignedArea(), (placement.IsMirror() ? -45000 : 45000) * pi, 1e-2);
        EXPECT_THAT(half.GetCentroid(), IsAt(placement.InPlan().TransformPoint({0, 400 / pi})));

        const IPolygon polygon = Placed(holed, placement);
        EXPECT_NEAR(polygon.GetArea(), holedArea, 1e-2);
        // The disc takes its moment 50 * 100 pi away from a rectangle centred on the origin, which
        // moves the centroid to the left.
        EXPECT_THAT(polygon.GetCentroid(), IsAt(placement.InPlan().TransformPoint({-5000 * pi / holedArea, 0})));
    }
}

TEST(Polygon, TellsValidLoopsFromBrokenOnes)
{
    // The cusps touch tangentially and then part, so they are valid, while the spike runs back
    // along its own edge. The bow tie has a net area of 200, so only a crossing test can refuse
    // it. The last arc dips to y = -1 although its chord stays at y = 5.
    const struct
    {
        const char* what;
        IPolyCurve loop;
        bool isValid;
    } cases[] = {
        {"circle", Disc(0, 0, 10), true},
        {"two half circles", IPolyCurve({Arc({9, 0}, {0, 9}, {-9, 0}), Arc({-9, 0}, {0, -9}, {9, 0})}), true},
        {"cusps", IPolyCurve({{{0, 900}, {0, 0}}, {{0, 0}, {900, 0}}, Edge2d::ArcAbout({900, 900}, {900, 0}, -pi / 2)}),
         true},
        {"repeated corner", IPolyCurve({{{0, 0}, {9, 0}}, {{9, 0}, {9, 0}}, {{9, 0}, {0, 9}}, {{0, 9}, {0, 0}}}), true},
        {"open", *IPolyCurve::Create({{0, 0}, {9, 0}, {9, 9}}), false},
        {"flat", Corners({{0, 0}, {5, 0}, {9, 0}}), false},
        {"bow tie", Corners({{0, 0}, {20, 10}, {20, 0}, {0, 30}}), false},
        {"spike", Corners({{0, 0}, {20, 0}, {10, 0}, {10, 10}}), false},
        {"corner on an edge", Corners({{0, 0}, {20, 0}, {20, 10}, {10, 0}, {0, 10}}), false},
        {"arc through the far side",
         IPolyCurve({{{0, 5}, {0, 0}}, {{0, 0}, {40, 0}}, {{40, 0}, {40, 5}}, Arc({40, 5}, {20, -1}, {0, 5})}), false},
    };
    for (const auto& [what, loop, isValid] : cases) {
        for (const Matrix4d& placement : Placements()) {
            const IPolygon polygon(Placed(loop, placement));
            EXPECT_EQ(polygon.IsValid(), isValid) << what;
            Vector2d point;
            // Broken loops must still give a finite reference point; only a loop shrunk to a
            // single point gives none.
            EXPECT_TRUE(polygon.GetReferencePoint(point)) << what;
            EXPECT_TRUE(MathUtils::IsValid(point.Length())) << what;
        }
    }
    Vector2d point;
    EXPECT_FALSE(IPolygon(Corners({{1, 1}, {1, 1}})).GetReferencePoint(point));
}

TEST(Polygon, FindsOneCrossingInAVeryLongLoop)
{
    std::vector<Vector2d> corners = Disc(0, 0, 1e6).Flatten(0);
    // A tolerance of 0 could never be met on an arc, so the division stops at 4096 pieces.
    EXPECT_EQ(corners.size(), 4096U);
    EXPECT_FALSE(Corners(corners).IsSelfIntersecting());
    // The corner jumps to the opposite side at twice the radius, so its two edges cut through the
    // far side of the loop.
    corners[3000] = corners[3000] * -2;
    EXPECT_TRUE(Corners(corners).IsSelfIntersecting());
}

} // namespace vela::shapes
