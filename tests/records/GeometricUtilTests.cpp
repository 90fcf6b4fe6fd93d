/*
 * Checks that full circles in a polygon are split into two half arcs while other loops stay as
 * they are, and that a section is placed around its insert point. The polygon is handed over to
 * the split, which returns the result.
 */
#include "GeometricUtil.h"

#include <gtest/gtest.h>

namespace tec {
namespace {

using vela::Edge2d;
using vela::IPolyCurve;
using vela::Vector2d;

// The middle point tells the two half circles over the same start and end apart.
void ExpectArc(const Edge2d& edge, const Vector2d& start, const Vector2d& middle, const Vector2d& end)
{
    EXPECT_TRUE(vela::Vector2dUtils::IsEqual(edge.start, start));
    EXPECT_TRUE(vela::Vector2dUtils::IsEqual(edge.MiddlePoint(), middle));
    EXPECT_TRUE(vela::Vector2dUtils::IsEqual(edge.end, end));
}

TEST(SplitCircleByPolygon, HalvesFullCirclesOnly)
{
    // The second centre lies beyond the range of 32-bit integers.
    for (const Vector2d center : {Vector2d(1000, 0), Vector2d(3.5e9, -3.5e9)}) {
        const Vector2d x(500, 0);
        const Vector2d y(0, 500);
        // A half circle closed by a straight edge. It is an arc too, but no full circle, so its
        // sweep must come back unchanged.
        const Edge2d halfDisc = Edge2d::ArcAbout(center - y * 2, center - y * 2 + x * 8, vela::Constants::MATH_PI);
        auto opPolygon = vela::IPolygon::Create();
        opPolygon->AddLoop(IPolyCurve({halfDisc, {halfDisc.end, halfDisc.start}}));
        opPolygon->AddLoop(IPolyCurve({Edge2d::Circle(center, 500)}));

        const auto opSplit = GeometricUtil::SplitCircleByPolygon(std::move(opPolygon));

        ASSERT_EQ(opSplit->GetLoopCount(), 2);
        const auto& outer = opSplit->Loops()[0].Edges();
        const auto& inner = opSplit->Loops()[1].Edges();
        ASSERT_EQ(outer.size(), 2U);
        EXPECT_EQ(outer[0].sweep, halfDisc.sweep);
        ASSERT_EQ(inner.size(), 2U);
        // The halves run clockwise from the leftmost point: over the top to the right, then
        // through the bottom back to the left.
        ExpectArc(inner[0], center - x, center + y, center + x);
        ExpectArc(inner[1], center + x, center - y, center - x);
    }
}

TEST(SplitCircleByPolygon, DropsWhatIsNotThere)
{
    EXPECT_EQ(GeometricUtil::SplitCircleByPolygon(nullptr), nullptr);

    // A circle of radius 0 is dropped, which leaves an empty polygon rather than a null one.
    auto opDot = std::make_unique<vela::IPolygon>(IPolyCurve({Edge2d::Circle({5, 5}, 0)}));
    EXPECT_TRUE(GeometricUtil::SplitCircleByPolygon(std::move(opDot))->IsEmpty());
}

TEST(GeometricUtil, CentresASectionOnItsInsertPoint)
{
    const auto opPolygon = GeometricUtil::ImportPolygonByInsAndSection({1000, 50}, RixRectangularSection(400, 200));

    // 1000 ± 200 in x and 50 ± 100 in y.
    EXPECT_EQ(opPolygon->GetBox().GetMin(), vela::Vector3d(800, -50, 0));
    EXPECT_EQ(opPolygon->GetBox().GetMax(), vela::Vector3d(1200, 150, 0));
}

} // namespace
} // namespace tec
