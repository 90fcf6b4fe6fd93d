/*
 * Checks that a bare outline is recognised as a rectangle, L, T, Z or circle, with sizes and a
 * placement. Known shapes are placed in various poses, recognised, rebuilt from the reported
 * section and placement, and compared with the outline that went in. Placed applies the placement
 * in both directions of this round trip, so it defines what angle, offset and mirror mean. Further
 * tests cover the choice among equivalent placements and the shapes that must be left alone.
 */
#include "importer/AlienSectionIdentifier.h"
#include "importer/ImportUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tec {
namespace {

using vela::Edge2d;
using vela::IPolyCurve;
using vela::Vector2d;
using vela::Constants::MATH_PI;
using Corners = std::vector<Vector2d>;

// The order is fixed: mirror x, then turn, then move. Turning before mirroring would reverse the
// angle, and the rebuilt outline would no longer match.
Corners Placed(Corners corners, const RixSectionPlacement& placement)
{
    for (Vector2d& corner : corners) {
        const Vector2d mirrored(placement.isMirror ? -corner.x : corner.x, corner.y);
        corner = placement.offset + vela::Vector2dUtils::Rotate(mirrored, placement.angle);
    }
    return corners;
}

RixTovSectionInfo Recognise(const IPolyCurve& loop)
{
    RixTovSectionInfo info;
    const bool isRecognised = AlienSectionIdentifier::ParseLoopInfo(&loop, info);
    // The return value and the section must agree: a section is present exactly when recognition
    // succeeds.
    EXPECT_EQ(isRecognised, info.opSection != nullptr);
    return info;
}

RixTovSectionInfo Recognise(const Corners& corners)
{
    return Recognise(IPolyCurve::FromCorners(corners));
}

Corners CornersOf(const RixSection& section)
{
    // Only the first loop is taken, and the straight-sided sections used here flatten to their
    // plain corners.
    return section.CreateProfile()->Loops().front().Flatten(1);
}

void ExpectRecognised(const Corners& outline, const std::wstring& sizeText)
{
    const RixTovSectionInfo info = Recognise(outline);
    // This must come first and must be an ASSERT: an unrecognised outline has no section or
    // placement to dereference below.
    ASSERT_EQ(info.sizeText, sizeText);
    const Corners rebuilt = Placed(CornersOf(*info.opSection), *info.opPlacement);
    const auto isNear = [](const Vector2d& a, const Vector2d& b) { return (a - b).IsZero(1e-4); };
    // The rebuilt section may start at another corner or run the other way, so the corners are
    // matched regardless of order.
    EXPECT_TRUE(std::ranges::is_permutation(rebuilt, outline, isNear));
}

// Each shape is tried in five poses, from each starting corner and in both windings. The result
// must not depend on how the outline was drawn, and the pose at 3.5e9 guards against lost
// precision.
TEST(SectionIdentifier, RebuildsTheOutlineFromAnyPoseStartAndWinding)
{
    // clang-format off
    // The other hand has other sizes, where that saves a mirror.
    const struct { Corners shape; const wchar_t *asDrawn, *mirrored; } shapes[] = {
        {{{0, 0}, {400, 0}, {400, 150}, {200.5, 150}, {200.5, 600}, {0, 600}}, L"L400X600X200.5X150", L"L600X400X150X200.5"},
        {{{0, 0}, {500, 0}, {500, 200}, {200, 200}, {200, 500}, {0, 500}}, L"L500X500X200X200", L"L500X500X200X200"},
        {{{100, 0}, {300, 0}, {300, 350}, {700, 350}, {700, 500}, {0, 500}, {0, 250}, {100, 250}},
         L"T700X500X200X250X150X100", L"T700X500X200X150X250X400"},
        {{{300, 0}, {600, 0}, {600, 150}, {500, 150}, {500, 800}, {0, 800}, {0, 550}, {300, 550}},
         L"Z800X250X150X300X200X100", L"Z800X250X150X300X200X100"},
        // Two overlapping blocks are a Z whichever way its web is taken to run.
        {{{100, 0}, {500, 0}, {500, 300}, {300, 300}, {300, 400}, {0, 400}, {0, 150}, {100, 150}},
         L"Z400X300X250X200X200X100", L"Z500X400X300X150X150X100"},
    };
    // clang-format on
    const RixSectionPlacement poses[] = {{0, {}, false},
                                         {0, {}, true},
                                         {MATH_PI / 2, {30, 40}, false},
                                         {-2.5, {30, 40}, true},
                                         {0.3, {3.5e9, 3.5e9}, false}};
    for (const auto& [shape, asDrawn, mirrored] : shapes) {
        for (const RixSectionPlacement& pose : poses) {
            SCOPED_TRACE(testing::Message() << "angle " << pose.angle << ", mirror " << pose.isMirror);
            // A mirrored T swaps its two sides: flange depths 250 and 150 change places, and the
            // overhang of 100 becomes 700 - 200 - 100 = 400. A mirrored L is the same as a turned
            // one with its legs swapped. A shape with equal texts keeps its sizes.
            const wchar_t* sizeText = pose.isMirror ? mirrored : asDrawn;
            Corners outline = Placed(shape, pose);
            for (std::size_t start = 0; start < outline.size(); ++start) {
                ExpectRecognised(outline, sizeText);
                ExpectRecognised({outline.rbegin(), outline.rend()}, sizeText);
                // Moves the start on by one corner, so the loop covers each start once.
                std::rotate(outline.begin(), outline.begin() + 1, outline.end());
            }
        }
    }
}

TEST(SectionIdentifier, TakesThePlainestPlacement)
{
    // Clockwise, from the middle of a side, with a repeated corner.
    const RixTovSectionInfo door = Recognise(Corners{{0, 700}, {0, 2100}, {900, 2100}, {900, 2100}, {900, 0}, {0, 0}});
    ASSERT_EQ(door.sizeText, L"900X2100");
    EXPECT_EQ(door.opPlacement->angle, 0);
    // The offset is the centre of the 900 by 2100 outline, since a rectangular section lies about
    // its own centre.
    EXPECT_EQ(door.opPlacement->offset, Vector2d(450, 1050));
    EXPECT_FALSE(door.opPlacement->isMirror);

    // Swapping the sides allows a turn of 1.4 - pi / 2, about -0.17, in place of 1.4. A rectangle
    // looks the same mirrored, so no mirror is needed.
    const RixTovSectionInfo turned = Recognise(Placed(CornersOf(RixRectangularSection(400, 600)), {1.4, {}, true}));
    ASSERT_EQ(turned.sizeText, L"600X400");
    EXPECT_NEAR(turned.opPlacement->angle, 1.4 - MATH_PI / 2, 1e-12);

    // The overhangs are 200 and 600 - 200 - 200 = 200, and both flanges are 150 deep, so the
    // mirror changes nothing and must not be reported.
    const RixTTypeSection symmetric(600, 500, 200, 150, 150, 200);
    const RixTovSectionInfo tee = Recognise(Placed(CornersOf(symmetric), {2, {}, true}));
    ASSERT_TRUE(tee.opSection && tee.opSection->GetSizes() == symmetric.GetSizes());
    EXPECT_NEAR(tee.opPlacement->angle, 2, 1e-12);
    EXPECT_FALSE(tee.opPlacement->isMirror);
}

TEST(SectionIdentifier, FindsCirclesOfOneOrSeveralArcs)
{
    const Vector2d center(70, -30);
    const Edge2d first = Edge2d::ArcAbout(center, {70, 220}, -1);
    // The two arcs turn by -1 and 1 - 2 pi, which makes one full clockwise turn about the same
    // centre.
    const Edge2d rest = Edge2d::ArcAbout(center, first.end, 1 - 2 * MATH_PI);
    for (const IPolyCurve& loop : {IPolyCurve({Edge2d::Circle(center, 250)}), IPolyCurve({first, rest})}) {
        const RixTovSectionInfo info = Recognise(loop);
        ASSERT_EQ(info.sizeText, L"D500");
        EXPECT_EQ(SectionCast<RixCircularSection>(info.opSection.get())->GetRadius(), 250);
        EXPECT_EQ(info.opPlacement->offset, center);
    }
    // Points on a common circle are not enough: one arc alone stays open, an arc and its reverse
    // enclose nothing, and an arc closed by its chord is only a segment.
    EXPECT_FALSE(Recognise(IPolyCurve({rest})).opSection);
    EXPECT_FALSE(Recognise(IPolyCurve({first, first.Reversed()})).opSection);
    EXPECT_FALSE(Recognise(IPolyCurve({rest, {rest.end, rest.start}})).opSection);
}

TEST(SectionIdentifier, LeavesOtherShapesAlone)
{
    // These are an empty outline, a parallelogram that leans by 1 in 300, a crossing rectangle, a
    // U and a staircase. The last two have eight corners like a T or Z, so the number of corners
    // cannot decide.
    const Corners others[] = {
        {},
        {{0, 0}, {400, 0}, {401, 300}, {1, 300}},
        {{0, 0}, {400, 300}, {400, 0}, {0, 300}},
        {{0, 0}, {600, 0}, {600, 400}, {400, 400}, {400, 200}, {200, 200}, {200, 400}, {0, 400}},
        {{0, 0}, {600, 0}, {600, 200}, {400, 200}, {400, 400}, {200, 400}, {200, 600}, {0, 600}},
    };
    for (const Corners& corners : others)
        EXPECT_EQ(Recognise(corners).sizeText, L"");

    // A hollow square must not pass for a solid one.
    const auto opHollow = SectionProfile::CreateRectangle(600, 600);
    opHollow->AddLoop(ImportUtil::CreateRectangleProfile(200, 200));
    EXPECT_EQ(Recognise(*ImportUtil::CreateLoopFromPolygon(opHollow.get())).sizeText, L"");
}

TEST(Section, HasNoProfileForImpossibleSizes)
{
    EXPECT_FALSE(SectionProfile::CreateRectangle(400, -1));
    EXPECT_FALSE(SectionProfile::CreateCircle(0));
    // The L has a web as wide as the whole section, and the T needs 450 + 200 across a width of
    // 600.
    EXPECT_FALSE(SectionProfile::CreateL(400, 400, 400, 200));
    EXPECT_FALSE(SectionProfile::CreateT(600, 500, 200, 150, 150, 450));
    EXPECT_FALSE(SectionProfile::CreateZ(500, 500, 100, 200, 200, 200));
}

} // namespace
} // namespace tec
