/*
 * Imports parapets, post-cast strips, eaves and copings along lines and arcs, and checks the path,
 * box, type and outcome of what is built. Small builders assemble the input objects, a test hands
 * the model to Host, and the elements are read back by the id of their input. AllKinds gives
 * several tests a common stock, so a change to a builder's defaults shifts expected numbers in
 * more than one of them. Reimport tests import into the same host again and compare elements,
 * types or snapshots.
 */
#include "product/ParameterBehaviors.h"
#include "tests/support/Host.h"

#include <algorithm>
#include <numbers>

namespace tec::test {
namespace {

using testing::IsEmpty;
using vela::Vector3d;

constexpr double Pi = std::numbers::pi;

// 300 wide and 400 high, 75000 mm2; its box lies off the origin.
const std::vector<Point> Angle = {{100, -50}, {400, -50}, {400, 100}, {220, 100}, {220, 350}, {100, 350}};
constexpr Point AngleMiddle{250, 150};

// The storey reaches up to 4000 in the tests below, so top gives 4000 and top-0.2 gives 3800.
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
    // The end lies at 270 degrees. An arc this long is built as two pieces of 135 degrees each.
    return LineShape(Arc({5000, 0}, {-5000, 0}, {0, -5000}), width);
}

// The start lies at 1000 + 100 = 1100. The end is a plain number and thus an absolute height,
// 1300, so the parapet climbs by 200. Section and shape both carry a width, which the tests vary
// separately.
Object Parapet(const Object& section = RectangleSection(200, 900), const Object& shape = AlongX(200))
{
    return Element("Rix2LineParapet", "LB", 1)
        .Set("startPtBottomElev", "bottom+0.1")
        .Set("endPtBottomElev", "1.3")
        .Set("section", section)
        .Set("shape", shape);
}

Object Strip(int width = 800, const Object& shape = AlongX())
{
    return Element("Rix2LinePostCastStrip", "HJD", 1).Set("width", width).Set("shape", shape);
}

Object Hanging(const std::string& className, const std::string& name, const Object& section, const Object& shape)
{
    return Element(className, name, 1)
        .Set("startPtTopElev", "top")
        .Set("endPtTopElev", "top-0.2")
        .Set("section", section)
        .Set("shape", shape);
}

Object Eave(const Object& section = PolygonSection(Angle), const Object& shape = AlongX())
{
    return Hanging("Rix2LineEave", "TY", section, shape).Set("concreteGrade", "C25");
}

// The shape's 1000 differs from the section's 240, so a test can tell which of the two was used.
Object Coping(const Object& section = RectangleSection(240, 120), const Object& shape = AlongX(1000))
{
    return Hanging("Rix2LineCoping", "YD", section, shape);
}

// One member of every kind and section, with the ids 10 to 15.
Model AllKinds()
{
    return Storey()
        .Add(10, Parapet())
        .Add(11, Parapet(PolygonSection(Angle, AngleMiddle)))
        .Add(12, Strip())
        .Add(13, Eave())
        .Add(14, Coping())
        .Add(15, Coping(PolygonSection(Angle)));
}

// The number of points has to match too, since ranges of unequal length do not compare equal. A
// line is expected as two points, an arc piece as start, middle and end.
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

    // With an offset of 30 and a width of 200 the path lies at 30 - 100 = -70, and the box reaches
    // 100 to either side. Its top is 1300 + 900 = 2200, at the higher end.
    EXPECT_TRUE(HasPath(host.ElementOf(10), {{0, -70, 1100}, {4000, -70, 1300}}));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {0, -170, 1100}, {4000, 30, 2200}));
    EXPECT_EQ(host.TypeNameOf(10), L"LB_200X900");
    EXPECT_EQ(host.FamilyNameOf(10), L"线式族");

    // The shape's width counts, not the section's: -(10 - 60) to the left.
    EXPECT_TRUE(HasPath(host.ElementOf(11), {{9950, 20000, 1100}, {9950, 24000, 1300}}));
    EXPECT_EQ(host.ElementOf(11).GetType(), host.ElementOf(10).GetType());

    // A polygon is moved by half its own width, so its 300 span -270 to 30. The shape's width of
    // 200 would give -220 to 80.
    EXPECT_TRUE(IsBox(host.BoxOf(12), {0, -270, 1100}, {4000, 30, 1700}));
    // The volume counts the length in plan, 4000, and not the slightly longer sloping path.
    EXPECT_NEAR(host.ElementOf(12).GetVolume(), 75000.0 * 4000, 1);
    EXPECT_EQ(host.FamilyNameOf(12), L"自定义截面线式族1");
}

TEST(Parapets, EveryPieceOfAnArcRunsFromTheStartToTheEndElevation)
{
    Host host;
    host.Import(Storey().Add(10, Parapet(RectangleSection(200, 900), ThreeQuarters(200))));
    const auto pieces = host.Elements(10);
    ASSERT_EQ(pieces.size(), 2u);
    // Half the width of 200 puts the path outside the arc, at 5100. Each piece climbs from 1100 to
    // 1300 on its own, so the second starts at the bottom again where the first has reached the
    // top.
    EXPECT_TRUE(HasPath(*pieces[0], {OnCircle(5100, 0, 1100), OnCircle(5100, 67.5, 1200), OnCircle(5100, 135, 1300)}));
    EXPECT_TRUE(
        HasPath(*pieces[1], {OnCircle(5100, 135, 1100), OnCircle(5100, 202.5, 1200), OnCircle(5100, 270, 1300)}));
    EXPECT_NEAR(pieces[0]->GetVolume(), 200 * 900 * 5100 * 0.75 * Pi, 1);
    EXPECT_EQ(host.LastRun().log.GetSuccesses().front().count, 2);
}

TEST(Parapets, AvoidAFamilyOfTheirNameThatLacksTheirParameters)
{
    Host host;
    // Takes both the family name and the type name before the import, but without the parameters
    // of a parapet. Reusing this type would leave no 高度 to read.
    vela::IFamily::Create(&host.Document(), L"线式族", {})->CreateFamilyType(L"LB_200X900");
    host.Import(Storey().Add(10, Parapet()));
    EXPECT_EQ(host.FamilyNameOf(10), L"线式族_1");
    EXPECT_EQ(host.ParameterOf(10, L"高度"), 900);
}

TEST(Parapets, PolygonsOfOneNameShareTheFirstProfile)
{
    Host host;
    // This square is nothing like Angle, yet under the name LB it ends up with the type that
    // member 10 made. Only the new name LB2 leads to a second family.
    const auto other = PolygonSection(Rectangle({0, 0}, {50, 50}), {25, 25});
    host.Import(Storey()
                    .Add(10, Parapet(PolygonSection(Angle, AngleMiddle)))
                    .Add(11, Parapet(other))
                    .Add(12, Parapet(other).Set("name", "LB2")));
    EXPECT_EQ(host.ElementOf(11).GetType(), host.ElementOf(10).GetType());
    EXPECT_EQ(host.FamilyNameOf(12), L"自定义截面线式族2");
}

TEST(Strips, EveryStripOfATypeIsOffsetByHalfItsWidth)
{
    Host host;
    host.Import(Storey()
                    .Add(10, Strip(300).Set("axisOffset", 100))
                    .Add(11, Strip(300, MirroredAndTurned(AlongX())).Set("axisOffset", 100))
                    .Add(12, Strip(300, ThreeQuarters())));
    // The path lies at 100 - 300 / 2 = -50. The strip reaches 150 to either side of it and is only
    // 1 high.
    EXPECT_TRUE(HasPath(host.ElementOf(10), {{0, -50, 1000}, {4000, -50, 1000}}));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {0, -200, 1000}, {4000, 100, 1001}));
    EXPECT_TRUE(HasPath(host.ElementOf(11), {{9950, 20000, 1000}, {9950, 24000, 1000}}));
    ASSERT_EQ(host.Elements(12).size(), 2u);
    EXPECT_TRUE(HasPath(*host.Elements(12)[1],
                        {OnCircle(5150, 135, 1000), OnCircle(5150, 202.5, 1000), OnCircle(5150, 270, 1000)}));
    EXPECT_EQ(host.TypeNameOf(11), L"HJD_300");
    EXPECT_TRUE(host.ElementOf(11).IsJoined());
}

TEST(Eaves, HangFromTheirCurveOnTheSideOfTheirMirrorFlag)
{
    Host host;
    host.Import(Storey()
                    .Add(10, Eave().Set("axisOffset", 120))
                    .Add(11, Eave(PolygonSection(Angle), MirroredAndTurned(AlongX())).Set("axisOffset", 120))
                    .Add(12, Eave(PolygonSection(Rectangle({0, 0}, {500, 100})))));
    EXPECT_THAT(host.LastRun().warnings, IsEmpty());
    EXPECT_TRUE(HasPath(host.ElementOf(10), {{0, 120, 4000}, {4000, 120, 3800}}));
    // The path is the upper corner of the profile, which takes up the 300 to its right, from 120
    // to -180. It hangs down by 400, so the lower end reaches 3800 - 400 = 3400.
    EXPECT_TRUE(IsBox(host.BoxOf(10), {0, -180, 3400}, {4000, 120, 4000}));
    EXPECT_TRUE(HasPath(host.ElementOf(11), {{10120, 20000, 4000}, {10120, 24000, 3800}}));
    // Mirrored, the profile lies on the other side of its path: local -120 to 180 becomes x from
    // 10120 down to 9820.
    EXPECT_TRUE(IsBox(host.BoxOf(11), {9820, 20000, 3400}, {10120, 24000, 4000}));

    EXPECT_EQ(host.ElementOf(11).GetType(), host.ElementOf(10).GetType());
    EXPECT_EQ(host.TypeNameOf(12), L"TY-C25");
    EXPECT_EQ(host.FamilyNameOf(12), L"异形挑檐2");
    EXPECT_EQ(host.ParameterOf(10, L"ConcreteGrade"), 3);
}

TEST(Eaves, FitOnlyTheOuterSideOfATightArc)
{
    // The arc has a radius of 200 and the profile is 300 wide, so it fits only on the outside,
    // where the box reaches 200 + 300 = 500. Unmirrored it hangs to the right, which is outside
    // from east to west. In the opposite direction it takes the mirror flag to get there.
    const auto onArc = [](Point start, Point end, bool isMirror) {
        return Eave(PolygonSection(Angle), LineShape(Arc(start, {0, 200}, end)).Set("mirrorFlag", isMirror));
    };
    const Point east{200, 0}, west{-200, 0};
    Host host;
    host.Import(Storey()
                    .Add(10, onArc(east, west, false))
                    .Add(11, onArc(west, east, true))
                    .Add(12, onArc(east, west, true))
                    .Add(13, onArc(west, east, false)));
    for (const int id : {10, 11})
        EXPECT_TRUE(IsBox(host.BoxOf(id), {-500, 0, 3400}, {500, 500, 4000}));
    for (const int id : {12, 13})
        EXPECT_TRUE(HasOutcome(host.Entity(id), Outcome::Skipped, L"截面超出了圆弧的半径"));
    EXPECT_EQ(host.Document().GetElementsByCategory(host.ElementOf(10).GetCategory()).size(), 2u);

    // Eave 10 exists by now, so the same misfit comes back as a rejected update with another
    // message.
    host.Import(Storey().Add(10, onArc(east, west, true)));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Rejected, L"线式挑檐不支持导入的形状"));
}

TEST(Eaves, AreUpdatedInPlace)
{
    Host host;
    host.Import(Storey().Add(10, Eave(PolygonSection(Angle), MirroredAndTurned(AlongX()))));
    const auto id = host.ElementOf(10).GetElementId();

    const auto slab = PolygonSection(Rectangle({0, 0}, {500, 100}));
    const auto bow = LineShape(Arc({5000, 0}, {0, 5000}, {-5000, 0}));
    // Level, curve, profile, side and end elevation all change at once. The second storey ends at
    // 7000, so the slab of 100 spans 6900 at the start to 7400 at the end. Its 500 lie outside the
    // radius of 5000.
    host.Import(Storey()
                    .Level(2, "2F", 4000)
                    .Add(10, Eave(slab, bow).Set("level", Value::Ref(2)).Set("endPtTopElev", "top+0.4")));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing));
    EXPECT_THAT(host.LastRun().warnings, IsEmpty());
    EXPECT_THAT(host.LastRun().log.GetSuccesses(), IsEmpty());
    // The reference is used again after the next import, which is valid only because the element
    // is updated and not replaced.
    auto& eave = host.ElementOf(10);
    EXPECT_EQ(eave.GetElementId(), id);
    EXPECT_TRUE(IsBox(host.BoxOf(10), {-5500, 0, 6900}, {5500, 5500, 7400}));
    EXPECT_EQ(host.FamilyNameOf(10), L"异形挑檐1");
    EXPECT_EQ(vela::IInstanceStoreyData::Get(&eave)->GetStoreyId(), eave.GetLevelId());
    EXPECT_EQ(eave.GetPositionBehavior()->GetAssociatedPlane()->GetOffset(), 3000);
    EXPECT_EQ(eave.GetPositionBehavior()->GetParametersUpdater().kind, BeamStartAndEndOffsetParameterUpdater().kind);

    host.Import(Storey().Add(10, Eave().Set("concreteGrade", "C40").Set("originalMaterial", "预制混凝土")));
    EXPECT_TRUE(HasPath(eave, {{0, 0, 4000}, {4000, 0, 3800}}));
    EXPECT_EQ(host.TypeNameOf(10), L"TY-C40");
    EXPECT_EQ(host.ParameterOf(10, L"ConcreteGrade"), 6);
    EXPECT_EQ(host.ParameterOf(10, L"EngMaterialType"), 1);
}

TEST(Eaves, NeverTakeAnEarlierProfileInPlaceOfOneThatCrossesItself)
{
    Host host;
    host.Import(Storey().Add(10, Eave()));
    const auto before = host.Snapshot();

    // The first and the third side cross at (100, 67). The offset of 500 must not arrive either,
    // so the profile has to be checked before any part of the eave is changed.
    const auto crossed = Eave(PolygonSection({{0, 0}, {300, 200}, {300, 0}, {0, 100}})).Set("axisOffset", 500);
    host.Import(Storey().Add(10, crossed).Add(11, crossed));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Rejected, L"截面轮廓有问题"));
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Skipped, L"未找到"));
    EXPECT_EQ(host.Snapshot(), before);
}

TEST(Copings, HangFromTheirCurveAndLieLevelOnAnArc)
{
    Host host;
    host.Import(Storey()
                    .Add(10, Coping().Set("concreteGrade", "C40").Set("concreteType", "泵送"))
                    .Add(11, Coping(RectangleSection(240, 120), MirroredAndTurned(AlongX(1000))))
                    .Add(12, Coping(PolygonSection(Angle), MirroredAndTurned(AlongX())).Set("axisOffset", 50))
                    .Add(13, Coping(PolygonSection(Angle), LineShape(Arc({5000, 0}, {0, 5000}, {-5000, 0}))))
                    .Add(14, Coping(RectangleSection(240, 120), ThreeQuarters()).Set("startPtTopElev", "3.5")));
    EXPECT_THAT(host.LastRun().warnings, IsEmpty());

    // The section's width counts, not the shape's.
    EXPECT_TRUE(IsBox(host.BoxOf(10), {0, -240, 3680}, {4000, 0, 4000}));
    EXPECT_EQ(host.TypeNameOf(10), L"YD_240X120-C40");
    EXPECT_EQ(host.ParameterOf(10, L"ConcreteType"), 2);
    // The path runs through the middle of the rectangle, 240 / 2 = 120 from the curve on the
    // mirrored side, at 10000 - 120 = 9880.
    EXPECT_TRUE(HasPath(host.ElementOf(11), {{9880, 20000, 4000}, {9880, 24000, 3800}}));
    EXPECT_EQ(host.FamilyNameOf(11), L"压顶");

    // The offset of 50 is mirrored to x = 10050, and the profile's 300 go on from there to 9750.
    EXPECT_TRUE(IsBox(host.BoxOf(12), {9750, 20000, 3400}, {10050, 24000, 4000}));
    EXPECT_NEAR(host.ParameterOf(12, L"CoordinateSystemAngle"), Pi, 1e-9);
    // On an arc the lower of the two elevations holds for the whole coping: 3800 out of 4000 and
    // 3800 here, 3500 out of 3500 and 3800 for member 14.
    EXPECT_TRUE(HasPath(host.ElementOf(13), {{5000, 0, 3800}, {0, 5000, 3800}, {-5000, 0, 3800}}));
    EXPECT_EQ(host.FamilyNameOf(13), L"异形压顶2");
    ASSERT_EQ(host.Elements(14).size(), 2u);
    EXPECT_TRUE(HasPath(*host.Elements(14)[0],
                        {OnCircle(5120, 0, 3500), OnCircle(5120, 67.5, 3500), OnCircle(5120, 135, 3500)}));
}

TEST(LinearMembers, ABadMemberGetsItsReasonAndCostsOnlyItself)
{
    const auto point = PointShape({0, 0});
    const auto noLength = LineShape(Line({5, 5}, {5, 5}));
    const auto lostSystem = AlongX().Set("localCoordinate", Value::Ref(999));
    const auto twoCorners = PolygonSection({{0, 0}, {100, 0}});
    const auto crossed = PolygonSection({{0, 0}, {300, 200}, {300, 0}, {0, 100}});
    // Bad polygon parapets are named X, because under the name LB they would borrow the profile of
    // member 11 and their fault would not show. A missing end elevation is the one fault here that
    // still creates its member.
    const struct
    {
        Object member;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {Parapet(RectangleSection(0, 900)), Outcome::Rejected, L"栏板的长度或宽度为0"},
        {Parapet().Drop("name"), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {Parapet().Set("shape", noLength), Outcome::Rejected, L"不支持的线式栏板类型"},
        {Parapet().Set("shape", point), Outcome::Skipped, L"pLineShape为空"},
        {Parapet().Set("shape", lostSystem), Outcome::Skipped, L"pRix2Coord为空"},
        {Parapet(CircleSection(100)), Outcome::Skipped, L""},
        {Parapet(PolygonSection(Angle).Drop("insertPt")).Set("name", "X"), Outcome::Skipped, L"pInsertPt为空"},
        {Parapet(crossed).Set("name", "X"), Outcome::Skipped, L"pFamily为空"},
        {Parapet().Set("shape", LineShape(Arc({50, 0}, {0, 50}, {-50, 0}))), Outcome::Skipped, L"pLineFamily为空"},
        {Parapet().Drop("endPtBottomElev"), Outcome::Created, L"rix中无botElev值，导致标高偏移不正确"},
        {Strip(0), Outcome::Rejected, L"后浇带宽度为0"},
        {Strip(-5), Outcome::Skipped, L"HJD_-5未找到"},
        {Strip().Drop("name"), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {Strip(800, point), Outcome::Rejected, L"不支持的线式后浇带类型"},
        {Strip().Drop("shape"), Outcome::Skipped, L"pShape为空"},
        {Eave(RectangleSection(200, 200)), Outcome::Skipped, L"不支持的截面类型"},
        {Eave(twoCorners), Outcome::Skipped, L""},
        {Eave().Drop("name"), Outcome::Skipped, L"pLineEave->getNamePtr()为空"},
        {Eave().Set("shape", point), Outcome::Rejected, L"不支持的线式挑檐类型"},
        {Eave().Set("shape", lostSystem), Outcome::Rejected, L"pRix2Coord为空"},
        {Coping(RectangleSection(240, 0)), Outcome::Rejected, L"压顶的长度或宽度为0"},
        {Coping(CircleSection(100)), Outcome::Skipped, L"不支持的截面类型"},
        {Coping(twoCorners), Outcome::Rejected, L"轮廓的顶点数量不足"},
        {Coping(Object("Rix2Section").Set("poly", Object("Rix2Polygon"))), Outcome::Rejected, L"截面轮廓无法读取"},
        {Coping(Object("Rix2Section")), Outcome::Skipped, L"pZadPolygon为空"},
        {Coping().Set("shape", noLength), Outcome::Rejected, L"不支持的线式压顶类型"},
    };
    for (const auto& [member, outcome, message] : cases) {
        SCOPED_TRACE(member.Text());
        Host host;
        host.Import(AllKinds().Add(20, member));
        EXPECT_TRUE(HasOutcome(host.Entity(20), outcome, message));
        // Six elements come from AllKinds, and a seventh may appear only where the case expects a
        // creation.
        EXPECT_EQ(host.Snapshot().size(), outcome == Outcome::Created ? 7u : 6u);
    }
}

TEST(LinearMembers, AReimportAddsExactlyWhatIsNewOrWasDeleted)
{
    Host host;
    host.Import(AllKinds());
    const auto familyCount = vela::IFamily::GetAllFamilies(&host.Document()).size();
    // Deleting the element leaves its type in the document, and the coping has to come back with
    // that same type.
    auto* pProfileCopingType = host.ElementOf(15).GetType();
    host.Document().DeleteElement(host.ElementOf(15).GetElementId());

    host.Import(AllKinds()
                    .Add(20, Parapet())
                    .Add(21, Parapet(PolygonSection(Angle, AngleMiddle)))
                    .Add(22, Strip())
                    .Add(23, Eave())
                    .Add(24, Coping()));
    for (int id = 10; id < 15; ++id) {
        EXPECT_TRUE(HasOutcome(host.Entity(id), Outcome::Existing)) << id;
        ASSERT_TRUE(HasOutcome(host.Entity(id + 10), Outcome::Created)) << id;
        EXPECT_EQ(host.ElementOf(id + 10).GetType(), host.ElementOf(id).GetType()) << id;
    }
    EXPECT_EQ(host.ElementOf(15).GetType(), pProfileCopingType);
    EXPECT_EQ(host.Snapshot().size(), 11u);
    EXPECT_EQ(vela::IFamily::GetAllFamilies(&host.Document()).size(), familyCount);
}

TEST(LinearMembers, AReimportLeavesAllButEavesWhereTheyAre)
{
    Host host;
    host.Import(AllKinds());
    const auto before = host.Snapshot();
    // Size, offset and end elevation differ, and 11, 13 and 15 are absent from this second model.
    // None of this may touch the document.
    host.Import(Storey()
                    .Add(10, Parapet(RectangleSection(100, 100)))
                    .Add(12, Strip().Set("axisOffset", 500))
                    .Add(14, Coping().Set("endPtTopElev", "9")));
    EXPECT_EQ(host.Snapshot(), before);
}

TEST(LinearMembers, ANewSizeUnderATakenNameGetsATypeOfItsOwn)
{
    Host host;
    host.Import(AllKinds());
    // Reusing the type made for 200 or 240 would drop the quarter millimetre, so the width
    // parameter tells whether a new type was made.
    host.Import(
        Storey().Add(20, Parapet(RectangleSection(200.25, 900))).Add(21, Coping(RectangleSection(240.25, 120))));
    EXPECT_EQ(host.ParameterOf(20, L"宽度"), 200.25);
    EXPECT_EQ(host.ParameterOf(21, L"宽度"), 240.25);
}

TEST(LinearMembers, ALevelCopyTakesParapetsAndStripsOnly)
{
    Host host;
    host.Import(AllKinds().LevelCopy(2, "2F", 11000, 1));
    std::vector<double> bottoms;
    for (const auto* pElement : host.Document().GetAllElements()) {
        // The copied storey begins at 11000 and the original members end far below 10000, so the
        // limit leaves just the copies. An eave or a coping among them would add a further bottom
        // to the list.
        if (const auto opBody = pElement->BuildBody(); opBody && opBody->GetBox().GetMin().z > 10000)
            bottoms.push_back(opBody->GetBox().GetMin().z);
    }
    EXPECT_THAT(bottoms, testing::ElementsAre(11000, 11100, 11100));
}

TEST(LinearMembers, WithoutAConfigurationOnlyRectangularCopingsAreLost)
{
    Host host;
    Host::RemoveConfiguration();
    host.Import(AllKinds());
    EXPECT_TRUE(HasOutcome(host.Entity(14), Outcome::Skipped, L"pFamily为空"));
    EXPECT_EQ(host.Snapshot().size(), 5u);
}

TEST(LinearMembers, TheExampleImportsTwiceUnderARealTranslation)
{
    Host host;
    host.TranslateWithPrefix(L"x");
    host.ImportExample("linear");
    EXPECT_THAT(host.LastRun().omissions, IsEmpty());
    EXPECT_EQ(host.FamilyNameOf(20), L"x后浇带");
    std::vector<std::wstring> kinds;
    for (const auto& success : host.LastRun().log.GetSuccesses())
        kinds.push_back(success.kind);
    EXPECT_THAT(kinds, testing::ElementsAre(L"挑檐", L"后浇带", L"栏板", L"x压顶"));

    const auto before = host.Snapshot();
    // The next id can reveal an element that was created and deleted again during the reimport,
    // which the snapshot alone would not show.
    const auto nextId = host.Document().GetNextElementId();
    host.ImportExample("linear");
    EXPECT_THAT(host.LastRun().warnings, IsEmpty());
    EXPECT_EQ(host.Snapshot(), before);
    EXPECT_EQ(host.Document().GetNextElementId(), nextId);
}

TEST(LinearMembers, AnInsertPointMovesEveryBox)
{
    const auto getBoxes = [](const ImportOptions& options) {
        Host host;
        host.ImportExample("linear", options);
        std::vector<vela::Box3d> boxes;
        for (const auto* pElement : host.Document().GetAllElements()) {
            // Elements without a body are left out. The two lists pair up by position as long as
            // both imports create their elements in the same order.
            if (const auto opBody = pElement->BuildBody())
                boxes.push_back(opBody->GetBox());
        }
        return boxes;
    };
    const Vector3d move(3.5e9, -2e9, 0);
    const auto plain = getBoxes({});
    const auto moved = getBoxes({.insertPoint = move.Vec2()});
    ASSERT_EQ(plain.size(), 12u);
    // Asserted before the loop, because it indexes both lists with the same i.
    ASSERT_EQ(moved.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_TRUE(IsBox(moved[i], plain[i].GetMin() - move, plain[i].GetMax() - move)) << i;
}

} // namespace
} // namespace tec::test
