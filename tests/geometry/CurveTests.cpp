/*
 * Checks curves and planes against results worked out by hand: refused input, lengths and
 * parameters, boxes, parallels and plane coordinates. Curves are built from a few points, then
 * measured as they are or after a placement. IsAt compares points within 1e-4, so the same
 * expectations serve near the origin and at survey coordinates. The tests share no state, so their
 * order does not matter.
 */
#include "tests/geometry/Shapes.h"

namespace vela::shapes {

TEST(Curves, RefuseDegenerateInput)
{
    // Each call lacks something that defines the shape: two equal ends, three points on one line,
    // a negative radius, or two plane axes that are parallel.
    EXPECT_FALSE(ILine2d::Create({1, 1}, {1, 1}));
    EXPECT_FALSE(ILine3d::Create({1, 1, 1}, {1, 1, 1}));
    EXPECT_FALSE(IArc2d::Create({0, 0}, {10, 0}, {4, 0}));
    EXPECT_FALSE(IArc2d::CreateCircle({0, 0}, -5));
    EXPECT_FALSE(IArc3d::Create({0, 0, 0}, {0, 0, 0}, {4, 4, 4}));
    EXPECT_FALSE(IPlane::Create({}, Vector3d::UnitX, {-2, 0, 0}));
}

TEST(Curves, AnArcIsMeasuredByLengthAlsoBeyondItsEnds)
{
    std::vector<Matrix4d> placements = Placements();
    // A turn about a slanted axis takes the arc out of plan, which the shared placements do not
    // do.
    placements.push_back(Matrix4d::MakeRotate({}, {1, 1, 0}, 1));
    for (const Matrix4d& placement : placements) {
        const auto at = [&](double angle, double radius) {
            // The arc runs from angle 0 through -pi to -3 pi / 2, which is the same place as pi /
            // 2. The transformed clone and the arc built from transformed points must then agree.
            return placement.TransformPoint({Vector2dUtils::Rotate({radius, 0}, angle), 0});
        };
        // Three quarters of a circle, clockwise.
        auto opMoved = ICurve3d::Create(Arc({100, 0}, {-100, 0}, {0, 100}));
        ASSERT_TRUE(opMoved->Transform(placement));
        const OwnerPtr<ICurve3d> arcs[] = {opMoved->Clone(), IArc3d::Create(at(0, 100), at(pi / 2, 100), at(-1, 100))};

        for (const auto& opArc : arcs) {
            EXPECT_NEAR(opArc->GetLength(), 150 * pi, 1e-4);
            // The parameter is a length: 200 along a radius of 100 is 2 radians, clockwise from
            // the start.
            EXPECT_THAT(opArc->GetPoint(200), IsAt(at(-2, 100)));
            EXPECT_THAT(opArc->GetTangent(0), IsAt(placement.TransformVector({0, -1, 0})));

            // Unbounded, the parameter runs on past the ends: 0.2 radians before the start is -20,
            // and 0.2 past the end is 150 pi + 20. The distance from the circle does not affect
            // it.
            const auto beforeStart = AlgorithmMinimalDistance::Calculate(at(0.2, 130), *opArc, false).value();
            EXPECT_NEAR(beforeStart.parameter, -20, 1e-4);
            EXPECT_NEAR(beforeStart.distance, 30, 1e-4);
            EXPECT_NEAR(opArc->GetParameter(at(pi / 2 - 0.2, 50)), 150 * pi + 20, 1e-4);
            // Bounded, a point in the open quarter goes to the nearer end; 1.4 is closer to pi / 2
            // than to 0.
            EXPECT_THAT(AlgorithmMinimalDistance::Calculate(at(1.4, 90), *opArc, true)->point, IsAt(at(pi / 2, 100)));

            opArc->Reverse();
            EXPECT_THAT(opArc->GetPoint(50 * pi), IsAt(at(pi, 100)));
        }
    }
}

TEST(Curves, BoxesIncludeTheBulge)
{
    // The arc has radius 100 about the origin, so its top at y = 100 lies above both ends, and a
    // box of the ends alone would stop at 60.
    const Edge2d arc = Arc({-80, 60}, {0, 100}, {80, 60});
    for (const Box3d& box : {arc.Box(), ICurve3d::Create(arc)->GetBox(), ICurve3d::Create(arc)->InPlan().Box()}) {
        EXPECT_THAT(box.GetMin(), IsAt(Vector3d(-80, 60, 0)));
        EXPECT_THAT(box.GetMax(), IsAt(Vector3d(80, 100, 0)));
    }
    // Local x is world y and local y is world z, so the centre (10, 0) lands at (0, 10, 500).
    const Coordinate3d upright({0, 0, 500}, Vector3d::UnitY, Vector3d::UnitZ);
    const auto opCircle = IPlaneCurve3d::Create(upright, *IArc2d::CreateCircle({10, 0}, 100));
    EXPECT_TRUE(opCircle->IsClosed());
    EXPECT_THAT(opCircle->GetBox().GetMin(), IsAt(Vector3d(0, -90, 400)));
    EXPECT_THAT(opCircle->GetBox().GetMax(), IsAt(Vector3d(0, 110, 600)));
}

TEST(Curves, ParallelsLieToTheLeft)
{
    EXPECT_THAT((Edge2d{{0, 0}, {0, 10}}.Parallel(3)->end), IsAt(Vector2d(-3, 10)));
    const Edge2d clockwise = Arc({-100, 0}, {0, 100}, {100, 0});
    // Left of a clockwise arc is outside, so the radius grows to 120; reversed, left is inside and
    // it shrinks to 80. An offset of -100 would leave radius 0, hence no curve.
    EXPECT_THAT(clockwise.Parallel(20)->MiddlePoint(), IsAt(Vector2d(0, 120)));
    EXPECT_THAT(clockwise.Reversed().Parallel(20)->MiddlePoint(), IsAt(Vector2d(0, 80)));
    EXPECT_FALSE(clockwise.Parallel(-100));
}

TEST(Plane, GivesCoordinatesAlongSkewAxes)
{
    // The axes are used at unit length, (0.8, 0, 0.6) and (0, 0, 1), though they are not
    // perpendicular. From the origin the point is 80 along x, so u = 80 / 0.8 = 100; that already
    // climbs 60, which leaves v = 40.
    const auto opPlane = IPlane::Create({10, 0, 0}, {4, 0, 3}, {0, 0, 7}, {0, 50}, {0, 1000});
    const auto free = AlgorithmMinimalDistance::Calculate({90, 25, 100}, *opPlane, false).value();
    EXPECT_THAT(free.uv, IsAt(Vector2d(100, 40)));
    EXPECT_NEAR(free.distance, 25, 1e-9);
    // With u held at its limit of 50, v must be solved again: u now climbs only 30, so v becomes
    // 70. Clamping u alone would keep 40 and miss the nearest point.
    EXPECT_THAT(AlgorithmMinimalDistance::Calculate({90, 25, 100}, *opPlane, true)->uv, IsAt(Vector2d(50, 70)));
}

} // namespace vela::shapes
