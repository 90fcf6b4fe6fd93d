/*
 * Pins down the numeric edge cases of angles, matrices, coordinate systems and boxes. The inputs
 * are chosen where a plain formula would lose precision, leave its range or divide by a zero
 * length. The remaining cases fix conventions, such as the order in which transformations compose
 * and whether touching boxes intersect. Other geometry rests on these rules, so a change here
 * shows up far away.
 */
#include "tests/geometry/Shapes.h"

namespace vela::shapes {

TEST(Angles, KeepTheirRangesAndTheirPrecisionAtTheEnds)
{
    // The plan angle runs counterclockwise from 0 up to, but not including, 2 pi. For -1e-16,
    // adding 2 pi would round to 2 pi itself, so 0 is expected; the negative zeros must not flip
    // the result either.
    EXPECT_DOUBLE_EQ(Vector2dUtils::GetAngle(Vector2d::UnitX, {0, -5}), 1.5 * pi);
    EXPECT_DOUBLE_EQ(Vector2dUtils::GetAngle(Vector2d::UnitX, {-1, -0.0}), pi);
    EXPECT_EQ(Vector2dUtils::GetAngle(Vector2d::UnitX, {1, -1e-16}), 0);
    EXPECT_EQ(Vector2dUtils::GetAngle(Vector2d::UnitX, -Vector2d::Zero), 0);
    // The angle in space is unsigned, from 0 to pi. The cosine of 1e-9 rounds to 1, so an arc
    // cosine would return 0 here.
    EXPECT_DOUBLE_EQ(Vector3dUtils::GetAngle(Vector3d::UnitX, {1, -1e-9, 0}), 1e-9);
    EXPECT_DOUBLE_EQ(Vector3dUtils::GetAngle(Vector3d::UnitX, {-1, 1e-9, 0}), pi - 1e-9);

    // Opposite directions count as parallel, and a zero vector is parallel to nothing.
    EXPECT_TRUE(Vector3dUtils::IsParallel({0, 1e-4, -3000}, Vector3d::UnitZ));
    EXPECT_FALSE(Vector3dUtils::IsParallel(Vector3d::Zero, Vector3d::UnitZ));
}

TEST(Matrices, ActAboutTheirPointAndComposeInOrder)
{
    Matrix4d matrix = Matrix4d::MakeScale({1, 0, 0}, {2, 2, 2});
    // Transform acts after what the matrix already does: the scale takes (2, 3, 0) to (3, 6, 0),
    // then the quarter turn about y = 1 takes it to (3, 1, 5).
    matrix.Transform(Matrix4d::MakeRotate({0, 1, 0}, {5, 0, 0}, pi / 2));
    EXPECT_THAT(matrix.TransformPoint({2, 3, 0}), IsAt(Vector3d(3, 1, 5)));
    EXPECT_THAT(Matrix3d::MakeRotate({1, 1}, pi / 2).TransformPoint({3, 1}), IsAt(Vector2d(1, 3)));

    const Matrix4d mirror = Matrix4d::MakeMirror({10, 0, 0}, {3, 0, 0});
    EXPECT_THAT(mirror.TransformPoint({12, 5, 7}), IsAt(Vector3d(8, 5, 7)));
    EXPECT_TRUE(mirror.IsMirror());
    EXPECT_FALSE(mirror.IsIdentity());
    EXPECT_TRUE((mirror * mirror).IsIdentity());
}

TEST(Coordinate3d, MakesPerpendicularUnitAxesOfAnyInput)
{
    // The x axis is kept and made unit length, and y loses its part along x: (-3, 1, 0) becomes
    // (-1, 0, 0). Local (1, 2, 3) is thus (10 - 2, 20 + 1, 3).
    const Coordinate3d turned({10, 20, 0}, {0, 2, 0}, {-3, 1, 0});
    EXPECT_THAT(turned.GetWorldPoint({1, 2, 3}), IsAt(Vector3d(8, 21, 3)));
    EXPECT_THAT(turned.GetLocalPoint({8, 21, 3}), IsAt(Vector3d(1, 2, 3)));
    EXPECT_TRUE(Coordinate3d({}, {}, {}).GetWorldMatrix().IsIdentity());
    EXPECT_THAT(Coordinate3d({}, Vector3d::UnitZ, Vector3d::UnitZ).GetY(), IsAt(Vector3d::UnitY));
    // An explicit z axis is kept even when it makes the system left-handed.
    EXPECT_TRUE(Coordinate3d({}, Vector3d::UnitX, -Vector3d::UnitY, Vector3d::UnitZ).GetWorldMatrix().IsMirror());
}

TEST(Box3d, OrdersItsCornersAndIgnoresEmptyBoxes)
{
    Box3d box = Box3d::Create({10, 0, 10}, {0, 10, 0});
    box.MergeBox(Box3d());
    EXPECT_EQ(box.GetSize(), Vector3d(10, 10, 10));
    EXPECT_TRUE(box.IsPointInBox({5, 5, 5}, 0.1));
    EXPECT_FALSE(box.IsPointOnBox({5, 5, 5}, 0.1));
    EXPECT_TRUE(box.IsPointOnBox({5, 5, 10.05}, 0.1));
    EXPECT_FALSE(box.Contain({5, 5, 10.2}, 0.1));
    // The boxes share only the face x = 10, and touching counts as intersecting. An empty box
    // intersects nothing and lies in nothing.
    EXPECT_TRUE(box.IsIntersect(Box3d::Create({10, 0, 0}, {20, 1, 1})));
    EXPECT_FALSE(box.IsIntersect(Box3d()));
    EXPECT_FALSE(Box3d().IsIn(box));
}

} // namespace vela::shapes
