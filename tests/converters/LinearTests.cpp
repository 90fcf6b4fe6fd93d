#include "tests/support/Host.h"

#include <numbers>

namespace tec::test {
namespace {

using testing::IsEmpty;
using vela::Vector3d;

constexpr double Pi = std::numbers::pi;

// 300 wide and 400 high, 75000 mm2; its box lies off the origin.
const std::vector<Point> Angle = {{100, -50}, {400, -50}, {400, 100}, {220, 100}, {220, 350}, {100, 350}};
constexpr Point AngleMiddle{250, 150};

Model Storey()
{
    return Model().Level(1, "1F", 1000);
}

Object AlongX(double width = 0)
{
    return LineShape(Line({0, 0}, {4000, 0}), width);
}

// Local (x, y) lies at (10000 - y, 20000 + x) in the world.
Object MirroredAndTurned(Object shape)
{
    return shape.Set("mirrorFlag", true).Set("localCoordinate", Coordinates({10000, 20000}, Pi / 2));
}

// Counter-clockwise about the origin, from +x to -y.
Object ThreeQuarters(double width = 0)
{
    return LineShape(Arc({5000, 0}, {-5000, 0}, {0, -5000}), width);
}

Object Parapet(const Object& section = RectangleSection(200, 900), const Object& shape = AlongX(200))
{
    return Element("Rix2LineParapet", "LB", 1)
        .Set("startPtBottomElev", "bottom+0.1")
        .Set("endPtBottomElev", "1.3")
        .Set("section", section)
        .Set("shape", shape);
}

testing::AssertionResult HasPath(const vela::IElement& element, const std::vector<Vector3d>& expected)
{
    const auto path = element.BuildBody()->GetPath();
    const auto isSame = [](const auto& a, const auto& b) { return vela::Vector3dUtils::IsEqual(a, b, Tolerance); };
    if (std::ranges::equal(path, expected, isSame))
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "the path is";
    for (const auto& point : path)
        failure << " (" << point.x << ", " << point.y << ", " << point.z << ")";
    return failure;
}

Vector3d OnCircle(double radius, double degrees, double z)
{
    return {radius * std::cos(degrees * Pi / 180), radius * std::sin(degrees * Pi / 180), z};
}

TEST(Parapets, StandOnTheirElevationsBesideTheAxis)
{
    Host host;
    host.Import(Storey()
                    .Add(10, Parapet().Set("axisOffset", 30))
                    .Add(11, Parapet(RectangleSection(200, 900), MirroredAndTurned(AlongX(120))).Set("axisOffset", 10))
                    .Add(12, Parapet(PolygonSection(Angle, AngleMiddle)).Set("axisOffset", 30)));
    EXPECT_THAT(host.LastRun().warnings, IsEmpty());

    EXPECT_TRUE(HasPath(host.ElementOf(10), {{0, -70, 1100}, {4000, -70, 1300}}));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {0, -170, 1100}, {4000, 30, 2200}));
    EXPECT_EQ(host.TypeNameOf(10), L"LB_200X900");
    EXPECT_EQ(host.FamilyNameOf(10), L"线式族");

    // The shape's width counts, not the section's: -(10 - 60) to the left.
    EXPECT_TRUE(HasPath(host.ElementOf(11), {{9950, 20000, 1100}, {9950, 24000, 1300}}));
    EXPECT_EQ(host.ElementOf(11).GetType(), host.ElementOf(10).GetType());

    EXPECT_TRUE(IsBox(host.BoxOf(12), {0, -270, 1100}, {4000, 30, 1700}));
    EXPECT_NEAR(host.ElementOf(12).GetVolume(), 75000.0 * 4000, 1);
    EXPECT_EQ(host.FamilyNameOf(12), L"自定义截面线式族1");
}

TEST(Parapets, EveryPieceOfAnArcRunsFromTheStartToTheEndElevation)
{
    Host host;
    host.Import(Storey().Add(10, Parapet(RectangleSection(200, 900), ThreeQuarters(200))));
    const auto pieces = host.Elements(10);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(HasPath(*pieces[0], {OnCircle(5100, 0, 1100), OnCircle(5100, 67.5, 1200), OnCircle(5100, 135, 1300)}));
    EXPECT_TRUE(
        HasPath(*pieces[1], {OnCircle(5100, 135, 1100), OnCircle(5100, 202.5, 1200), OnCircle(5100, 270, 1300)}));
    EXPECT_NEAR(pieces[0]->GetVolume(), 200 * 900 * 5100 * 0.75 * Pi, 1);
    EXPECT_EQ(host.LastRun().log.GetSuccesses().front().count, 2);
}

} // namespace
} // namespace tec::test
