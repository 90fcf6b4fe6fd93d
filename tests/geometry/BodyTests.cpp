/*
 * Checks solid bodies made from planar profiles: prisms, frustums, sweeps along lines and arcs,
 * and compounds. A table pairs each way of making a body with its volume, its box and one point
 * inside, on and outside its surface, and the main test measures these again after moving, turning
 * and mirroring the body. The remaining tests cover windings, the outline or path a body reports,
 * and input from which no body may come.
 */
#include "vela/geometry/Body.h"

#include <gtest/gtest.h>

#include <functional>

namespace vela {
namespace {

using Constants::MATH_PI;
using enum PointBodyPositionTypes;

IPolygon Rectangle(double left, double bottom, double right, double top)
{
    return IPolygon(IPolyCurve::FromCorners({{left, bottom}, {right, bottom}, {right, top}, {left, top}}));
}

IPolygon Square(double half)
{
    return Rectangle(-half, -half, half, half);
}

IPolygon Disc(double radius)
{
    return IPolygon(IPolyCurve({Edge2d::Circle({}, radius)}));
}

OwnerPtr<IBody> PiercedSlab()
{
    // The hole becomes a second loop of the plan. The heights are given top first, and the body
    // must still span -200 to 0 with a positive volume.
    IPolygon plan = Square(500);
    plan.AddLoop(Disc(100).Loops().front());
    return IBody::CreatePrism(plan, 0, -200);
}

OwnerPtr<IBody> SteppedCap()
{
    std::vector<OwnerPtr<IBody>> parts;
    parts.push_back(IBody::CreatePrism(Square(200), -300, -100));
    // A null part is passed over and does not spoil the compound.
    parts.push_back(nullptr);
    parts.push_back(IBody::CreatePrism(Square(500), -100, 0));
    return IBody::CreateCompound(std::move(parts));
}

// The points are given for the body as created; the test moves them by the same matrix as the
// body. Volumes follow from the shape: a frustum takes height / 6 times bottom + 4 * middle + top,
// so the wedge gives (8e4 + 4 * 9e4 + 8e4) * 50, its middle section being 300 by 300. An arc sweep
// takes the profile's area times the path of its centre: the outer half turn runs from radius 1000
// to 1200 and so uses pi * 1100.
struct Case
{
    const char* what;
    std::function<OwnerPtr<IBody>()> create;
    double volume;
    Vector3d min, max;
    Vector3d inside, onFace, outside;
};

// clang-format off
const Case cases[] = {
    {"slab with a round hole", PiercedSlab,
     (1e6 - MATH_PI * 1e4) * 200, {-500, -500, -200}, {500, 500, 0},
     {101, 0, -1}, {60, 80, -100}, {99, 0, -100}},
    {"slanted prism", [] { return IBody::CreatePrism(Square(100), 0, 1000, {600, 0}); },
     4e7, {-100, -100, 0}, {700, 100, 1000},
     {390, 0, 500}, {600, 0, 1000}, {0, 0, 500}},
    {"wedge between unlike rectangles", [] { return IBody::CreateFrustum(Rectangle(0, 0, 400, 200), 0, Rectangle(0, 0, 200, 400), 300); },
     (8e4 + 4 * 9e4 + 8e4) * 50, {0, 0, 0}, {400, 400, 300},
     {299, 299, 150}, {300, 100, 150}, {301, 100, 150}},
    {"cone", [] { return IBody::CreateFrustum(Disc(100), 0, Disc(300), 300); },
     MATH_PI * (1e4 + 3e4 + 9e4) * 100, {-300, -300, 0}, {300, 300, 300},
     {0, 199, 150}, {120, 160, 150}, {150, 150, 150}},
    // Halfway up, the section is a square of 600 with corners rounded by 100.
    {"round to square", [] { return IBody::CreateFrustum(Disc(200), 0, Square(400), 600); },
     (MATH_PI * 4e4 + 4 * (36e4 - 4e4 + MATH_PI * 1e4) + 64e4) * 100, {-400, -400, 0}, {400, 400, 600},
     {299, 200, 300}, {260, 280, 300}, {290, 290, 300}},
    {"climbing line, profile to the right", [] { return IBody::CreateSweep(Rectangle(0, 0, 200, 100), {0, 0, 0}, {1000, 0, 500}); },
     2e7, {0, -200, 0}, {1000, 0, 600},
     {500, -100, 300}, {1000, -100, 550}, {500, 100, 300}},
    {"half turn left, profile outside", [] { return IBody::CreateArcSweep(Rectangle(0, 0, 200, 100), {1000, 0, 0}, {-1000, 0, 400}, {0, 1000, 0}); },
     2e4 * MATH_PI * 1100, {-1200, 0, 0}, {1200, 1200, 500},
     {0, 1100, 250}, {1100, 0, 50}, {0, -1100, 250}},
    {"half turn right, profile up to the centre", [] { return IBody::CreateArcSweep(Rectangle(0, 0, 1000, 100), {-1000, 0, 0}, {1000, 0, 0}, {0, 1000, 0}); },
     1e5 * MATH_PI * 500, {-1000, 0, 0}, {1000, 1000, 100},
     {0, 900, 50}, {600, 800, 50}, {0, 1100, 50}},
    {"ring without a seam", [] { return IBody::CreateArcSweep(Square(100), {1000, 0, 0}, {1000, 0, 0}, {-1000, 0, 0}); },
     4e4 * MATH_PI * 2000, {-1100, -1100, -100}, {1100, 1100, 100},
     {1000, 0, 0}, {0, -900, 0}, {0, 0, 0}},
    {"steps without a face between them", SteppedCap,
     16e4 * 200 + 1e8, {-500, -500, -300}, {500, 500, 0},
     {0, 0, -100}, {200, 0, -100}, {300, 0, -200}},
};
// clang-format on

void ExpectNear(const Vector3d& actual, const Vector3d& expected)
{
    // Near 3.5e9 neighbouring doubles are about 4.8e-7 apart, so exact equality cannot be asked
    // for after a far move.
    EXPECT_LT(Vector3dUtils::Distance(actual, expected), 1e-4) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Body, KeepsItsMeasuresWhereverItIsPlaced)
{
    const Matrix4d farOff = Matrix4d::MakeTranslate({3.5e9, -3.5e9, 7000});
    const Matrix4d quarterTurn = Matrix4d::MakeRotate({}, Vector3d::UnitZ, MATH_PI / 2);
    const Matrix4d mirror = Matrix4d::MakeMirror({50, 0, 0}, Vector3d::UnitX);
    const Matrix4d askew = farOff * Matrix4d::MakeRotate({}, Vector3d::UnitZ, 0.7) * mirror;
    // Transform changes the body in place, so a new one is created for each matrix.
    for (const Case& c : cases) {
        for (const Matrix4d& matrix : {Matrix4d(), mirror, farOff * quarterTurn, askew}) {
            SCOPED_TRACE(testing::Message() << c.what << ", x axis " << matrix.xAxis.x);
            const auto opBody = c.create();
            ASSERT_TRUE(opBody);
            opBody->Transform(matrix);

            // The bound is relative: for the pierced slab of about 1.94e8 it allows 0.19, even far
            // from the origin.
            EXPECT_NEAR(opBody->GetVolume(), c.volume, c.volume * 1e-9);
            EXPECT_EQ(AlgorithmPositionJudge::GetPosition(matrix.TransformPoint(c.inside), *opBody), Inside);
            EXPECT_EQ(AlgorithmPositionJudge::GetPosition(matrix.TransformPoint(c.onFace), *opBody), OnFace);
            EXPECT_EQ(AlgorithmPositionJudge::GetPosition(matrix.TransformPoint(c.outside), *opBody), Outside);
            // Under the turn by 0.7 the box of the body is no longer the moved box, so that matrix
            // is left out. The others keep the axes parallel, but may swap the smaller and larger
            // corner, which is why the box is built anew.
            if (matrix.xAxis != askew.xAxis) {
                const Box3d box = Box3d::Create(matrix.TransformPoint(c.min), matrix.TransformPoint(c.max));
                ExpectNear(opBody->GetBox().GetMin(), box.GetMin());
                ExpectNear(opBody->GetBox().GetMax(), box.GetMax());
            }
        }
    }
}

TEST(Body, FrustumDoesNotTwistBetweenOppositeWindings)
{
    // Joining the two squares corner by corner in their stored order would twist the sides and
    // change the volume from 400 * 400 * 100.
    IPolyCurve clockwise = Square(200).Loops().front();
    clockwise.Reverse();
    EXPECT_DOUBLE_EQ(IBody::CreateFrustum(Square(200), 100, IPolygon(clockwise), 0)->GetVolume(), 16e6);
}

TEST(Body, ShowsItsOutlineOrPath)
{
    // The comparison includes the starting corner and the order. The wide square is expected
    // although the narrow part of the cap comes first, and although the frustum's wide end is its
    // top.
    const IBody::Outline wide = {{{-500, -500}, {500, -500}, {500, 500}, {-500, 500}}};
    EXPECT_EQ(SteppedCap()->GetOutline(), wide);
    EXPECT_EQ(IBody::CreateFrustum(Disc(200), 0, Square(500), 600)->GetOutline(), wide);
    EXPECT_EQ(PiercedSlab()->GetOutline().size(), 2u);

    const auto path = IBody::CreateArcSweep(Square(100), {1000, 0, 0}, {-1000, 0, 400}, {600, 800, 0})->GetPath();
    ASSERT_EQ(path.size(), 3u);
    // The path reports the middle of the arc, not the point (600, 800, 0) it was made through, and
    // its height is halfway between the ends.
    ExpectNear(path[1], {0, 1000, 200});
    ExpectNear(path[2], {-1000, 0, 400});
}

TEST(Body, IsNotMadeWithoutAVolume)
{
    // The dart has an inward corner at (50, 50), and a frustum from it to a disc is refused, as is
    // one between a square and a triangle.
    const IPolygon dart(IPolyCurve::FromCorners({{0, 0}, {100, 50}, {0, 100}, {50, 50}}));
    const IPolygon triangle(IPolyCurve::FromCorners({{0, 0}, {100, 0}, {0, 100}}));
    EXPECT_FALSE(IBody::CreatePrism({}, 0, 100));
    EXPECT_FALSE(IBody::CreatePrism(Square(100), 50, 50));
    EXPECT_FALSE(IBody::CreatePrism(Rectangle(0, 0, 100, 0), 0, 100));
    EXPECT_FALSE(IBody::CreateFrustum(Square(100), 0, triangle, 100));
    EXPECT_FALSE(IBody::CreateFrustum(dart, 0, Disc(100), 100));
    EXPECT_FALSE(IBody::CreateFrustum(IPolygon(IPolyCurve()), 0, Disc(100), 100));
    // A straight sweep needs some horizontal run; this path only rises.
    EXPECT_FALSE(IBody::CreateSweep(Square(100), {0, 0, 0}, {0, 0, 500}));
    EXPECT_FALSE(IBody::CreateArcSweep(Square(100), {}, {}, {}));
    // The arc has radius 50 but the profile reaches 100 to either side, so it would sweep past the
    // centre. Reaching the centre exactly is allowed, as the table shows.
    EXPECT_FALSE(IBody::CreateArcSweep(Square(100), {50, 0, 0}, {-50, 0, 0}, {0, 50, 0}));
    EXPECT_FALSE(IBody::CreateCompound({}));
}

} // namespace
} // namespace vela
