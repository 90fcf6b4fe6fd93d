/*
 * Checks the helpers that clean imported data before it is used: profile repair, rounding, arc
 * splitting, loop building, names and material codes. FixProfile works on one owned loop and
 * reports a reason, while FixProfiles takes several loops and builds a polygon with holes.
 * Tolerances matter throughout: small rounding flaws must vanish, yet real gaps and fine curves
 * must not be smoothed away. The helpers are called directly, so no document is needed.
 */
#include "importer/DecimalProcessUtils.h"
#include "importer/ImportUtil.h"
#include "importer/ProfileCurvesUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tec {
namespace {

using vela::Edge2d;
using vela::IPolyCurve;
using vela::Vector2d;
using vela::Vector3d;
using Corners = std::vector<Vector2d>;

TEST(ProfileCurves, RepairsRoundingFlaws)
{
    // It starts in the middle of a side, and has a speck of an edge and a hairline gap.
    auto opLoop = IPolyCurve({{{50, 0}, {100, 0}},
                              {{100, 0}, {100, 0.002}},
                              {{100, 0.002}, {100, 100}},
                              {{99.997, 100}, {0, 100}},
                              {{0, 100}, {0, 0}},
                              {{0, 0}, {50, 0}}})
                      .Clone();
    std::wstring error;
    ASSERT_TRUE(ProfileCurvesUtil::FixProfile(opLoop, error));
    // The start moves to a true corner, the edge of length 0.002 disappears and the gap of 0.003
    // is closed, which leaves four corners.
    EXPECT_EQ(opLoop->Flatten(1), (Corners{{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
}

TEST(ProfileCurves, DoesNotStraightenAFinelyDividedCurve)
{
    // Neighbouring points are about 0.094 apart and each turns by only 0.0003 radians. Testing a
    // corner against its neighbours alone would drop one after another until the circle was lost;
    // an area change of at most 20 in about 282743 rules that out.
    Corners corners;
    for (int i = 0; i < 20000; ++i)
        corners.push_back(vela::Vector2dUtils::Rotate({300, 0}, i * vela::Constants::MATH_2PI / 20000));
    const IPolyCurve loop = IPolyCurve::FromCorners(corners);
    EXPECT_NEAR(ProfileCurvesUtil::PretreatmentLoop(&loop)->GetSignedArea(), loop.GetSignedArea(), 20);
}

TEST(ProfileCurves, RefusesLoopsThatBoundNoArea)
{
    // The first loop ends 1 away from its start, far more than the hairline gap repaired above.
    // The second has a net area of 5000, so it must be refused for its crossing. A flat loop and
    // an empty one give the same reason.
    const std::pair<IPolyCurve, const wchar_t*> cases[] = {
        {*IPolyCurve::Create(Corners{{0, 0}, {100, 0}, {100, 100}, {0, 1}}), L"轮廓不闭合"},
        {IPolyCurve::FromCorners({{0, 0}, {200, 100}, {200, 0}, {0, 50}}), L"轮廓自相交"},
        {IPolyCurve::FromCorners({{0, 0}, {100, 0}, {200, 0}}), L"轮廓面积为0"},
        {IPolyCurve(), L"轮廓面积为0"},
    };
    for (const auto& [loop, reason] : cases) {
        auto opLoop = loop.Clone();
        std::wstring error;
        EXPECT_FALSE(ProfileCurvesUtil::FixProfile(opLoop, error));
        EXPECT_EQ(error, reason);
        // FixProfiles has no error text here, so a null result is its refusal.
        EXPECT_FALSE(ProfileCurvesUtil::FixProfiles({&loop}));
    }
}

TEST(ProfileCurves, TakesAnInnerLoopAsAHoleAndRefusesACrossingOne)
{
    const auto opOuter = ImportUtil::CreateRectangleProfile(400, 400);
    const auto opInner = ImportUtil::CreateRectangleProfile(100, 100);
    const auto opCrossing = ImportUtil::CreateRectangleProfile(100, 500);
    using Loops = std::vector<const IPolyCurve*>;
    // The inner loop comes first, so the outline is not simply the first one given: 160000 -
    // 10000.
    EXPECT_DOUBLE_EQ(ProfileCurvesUtil::FixProfiles(Loops{opInner.get(), opOuter.get()})->GetArea(), 150000);
    EXPECT_FALSE(ProfileCurvesUtil::FixProfiles(Loops{opOuter.get(), opCrossing.get()}));
}

TEST(DecimalProcess, RoundsToSixDecimalsAndLeavesHugeValues)
{
    // Multiplying 1e305 by a million would overflow to infinity, so huge values must pass
    // untouched. The last case must become a positive zero; == cannot tell it from -0.0, hence the
    // check of the sign bit.
    const std::pair<double, double> cases[] = {
        {0.1 + 0.2, 0.3}, {-1.2345678, -1.234568}, {3.5e9 + 0.25, 3.5e9 + 0.25}, {1e305, 1e305}, {-1e-9, 0}};
    for (auto [value, expected] : cases) {
        DecimalProcessUtils::NormalizeDecimal(value);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
    }
}

TEST(ImportUtil, SplitsOnlyArcsOfMoreThanAHalfTurn)
{
    const auto piecesOf = [](const Edge2d& edge) {
        // Each piece is three points in the order start, end, middle, and the height 7 must carry
        // through to all of them.
        return ImportUtil::GetArcData(vela::ICurve3d::Create(edge, 7).get());
    };
    const auto isNear = [](const Vector3d& a, const Vector3d& b) { return (a - b).IsZero(); };
    using Points = std::vector<Vector3d>;

    // Exactly half a turn still fits in one piece. A full circle has equal ends, which three
    // points could not describe, so it is cut at the opposite side. A straight edge gives no
    // pieces.
    const auto half = piecesOf(Edge2d::ArcAbout({}, {100, 0}, -vela::Constants::MATH_PI));
    ASSERT_EQ(half.size(), 1u);
    EXPECT_TRUE(std::ranges::equal(half[0], Points{{100, 0, 7}, {-100, 0, 7}, {0, -100, 7}}, isNear));

    const auto full = piecesOf(Edge2d::Circle({}, 100));
    ASSERT_EQ(full.size(), 2u);
    EXPECT_TRUE(std::ranges::equal(full[0], Points{{100, 0, 7}, {-100, 0, 7}, {0, 100, 7}}, isNear));
    EXPECT_TRUE(std::ranges::equal(full[1], Points{{-100, 0, 7}, {100, 0, 7}, {0, -100, 7}}, isNear));

    EXPECT_TRUE(piecesOf({{0, 0}, {100, 0}}).empty());
}

TEST(ImportUtil, MakesALoopOfAtLeastThreeDistinctPoints)
{
    // Repeats are dropped before counting, so five points come down to three, while the second
    // list has only two distinct ones.
    EXPECT_TRUE(ImportUtil::CreateLoopFromPoints({{0, 0}, {0, 0}, {0, 50}, {80, 0}, {0, 0}})->IsValid());
    EXPECT_FALSE(ImportUtil::CreateLoopFromPoints({{0, 0}, {0, 0}, {80, 0}, {80, 0}}));
}

TEST(ImportUtil, CleansNamesAndReadsCodes)
{
    // Blanks at the ends are trimmed but inner ones stay, and each unusable character becomes its
    // own underscore. A name with nothing left gets a default.
    EXPECT_EQ(ImportUtil::GetValidName(L" 柱 KZ-1/2\n:a "), L"柱 KZ-1_2__a");
    EXPECT_EQ(ImportUtil::GetValidName(L" "), L"未命名");

    // Codes go up in steps of 5 from C10, so C35 is (35 - 10) / 5 = 5, whatever suffix follows.
    // Text without a grade from the range C10 to C80 falls back to 4, the code of C30.
    const std::pair<const wchar_t*, int> grades[] = {{L"C10", 0},  {L"C35P6", 5}, {L"c80", 14},
                                                     {L"", 4},     {L"C", 4},     {L"C05", 4},
                                                     {L"C100", 4}, {L"C95", 4},   {L"楼层混凝土强度等级", 4}};
    for (const auto& [text, code] : grades)
        EXPECT_EQ(ImportUtil::GetConcreateGradeInteger(text), code) << text;
    EXPECT_EQ(ImportUtil::GetConcreateTypeInteger(L"泵送砾石混凝土"), PumpedConcrete);
    EXPECT_EQ(ImportUtil::GetEngMaterialTypeC(L"预制混凝土"), MaterialCPrecast);
}

} // namespace
} // namespace tec
