#include "TecRixConverter/ContinuingWall.h"
#include "TecRixConverter/RixCompositeSwingConverter.h"
#include "TecRixConverter/RixDoorConverter.h"
#include "TecRixConverter/RixDoorWinConverter.h"
#include "TecRixConverter/RixWindowConverter.h"
#include "bench/OpeningText.h"
#include "product/Categories.h"
#include "product/Level.h"
#include "tests/support/Host.h"
#include "vela/model/ElementOpening.h"

namespace tec::test {
namespace {

using namespace vela::BuiltInCategoryUniIdentities;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using vela::Constants::MATH_PI;

constexpr int WallId = 10;

// A wall of 10000 by 200 by 3000 along the x axis, on a level at 1000.
Model OneWall()
{
    return Model().Level(1, "1F", 1000).Add(WallId, Wall(1, Line({0, 0}, {10000, 0})));
}

std::size_t CountHoles(const vela::IElement& wall)
{
    return vela::IElementOpening::GetOpeningsInHost(wall).size();
}

double GetRemovedVolume(const vela::IElement& wall)
{
    return wall.BuildBody()->GetVolume() - wall.GetVolume();
}

vela::Box3d GetBox(const vela::IElement* pElement)
{
    return pElement->BuildBody()->GetBox();
}

template <class Converter>
Converter& UseOnly()
{
    auto opConverter = std::make_unique<Converter>();
    Converter& converter = *opConverter;
    RixConverterInterfaceManager::GetInstance()->Clear();
    Host::AddConverter(std::move(opConverter));
    return converter;
}

template <class Converter>
struct KeepingResult : Converter
{
    ElementIds CreateInstance(vela::IDocument* pDoc) override { return result = Converter::CreateInstance(pDoc); }

    ElementIds result;
};

TEST(Walls, BodiesFollowAxisAndHeights)
{
    Host host;
    auto turned = Wall(1, Line({0, 0}, {4000, 0})).Set("endPtBottomElev", "bottom-0.5").Set("endPtTopElev", "top+1");
    turned.Set("shape", LineShape(Line({0, 0}, {4000, 0})).Set("localCoordinate", Coordinates({500, 0}, MATH_PI / 2)));
    host.Import(OneWall()
                    .Add(11, turned)
                    .Add(12, Wall(1, Arc({0, -5000}, {0, 5000}, {-5000, 0})).Set("endPtTopElev", "bottom"))
                    .Add(13, Wall(1, Line({0, 0}, {0, 0})))
                    .Add(14, Wall(1, Line({0, 0}, {9, 0}), 0))
                    .Add(15, Wall(1, Line({0, 0}, {9, 0})).Set("endPtTopElev", "bottom-1"))
                    .Add(16, Wall(1, Arc({-50, 0}, {0, 50}, {50, 0}))));

    EXPECT_TRUE(IsOutline(*host.BodyOf(11), {{400, 0}, {600, 0}, {600, 4000}, {400, 4000}}));
    EXPECT_TRUE(IsBox(host.BoxOf(11), {400, 0, 500}, {600, 4000, 5000}));
    EXPECT_NEAR(host.ElementOf(11).GetVolume(), 4000.0 * 200 * 3750, 1);

    const auto halves = host.Elements(12);
    ASSERT_THAT(halves, SizeIs(2));
    EXPECT_NEAR(halves[0]->GetVolume(), 3750 * MATH_PI * 200 * 2250, 1);
    EXPECT_NEAR(halves[1]->GetVolume(), 3750 * MATH_PI * 200 * 750, 1);
    EXPECT_TRUE(IsBox(GetBox(halves[1]), {-5100, 0, 1000}, {5100 / std::sqrt(2), 5100, 2500}));

    for (const int id : {13, 14, 15, 16})
        EXPECT_TRUE(HasOutcome(host.Entity(id), Outcome::Rejected));
}

TEST(Walls, HolesTakeWhatLiesInsideTheWallAndOnlyOnce)
{
    const auto triangle = Wall(1, Line({0, 0}, {3000, 0})).Set("topElev", "bottom").Set("endPtTopElev", "top");
    const auto level = Wall(1, Line({0, 0}, {3000, 0}));
    const struct
    {
        const char* what;
        Object wall;
        std::vector<Object> openings;
        double area;
    } cases[] = {
        {"over the end", level, {Door(1, WallId, {3200, 0})}, 250 * 2100},
        {"below the bottom", level, {Door(1, WallId, {1000, 0}).Set("aboveFloorHeight", -600)}, 900 * 1500},
        {"through a slope", triangle, {Door(1, WallId, {2000, 0})}, 900 * 2100 - 550 * 550 / 2},
        {"overlapping",
         level,
         {Door(1, WallId, {1000, 0}), Window(1, WallId, {1800, 0})},
         900 * 2100 + 1500 * 1200 - 400 * 1200},
        {"in an arc", Wall(1, Arc({-5000, 0}, {0, 5000}, {5000, 0})), {Door(1, WallId, {3000, 4000})}, 900 * 2100},
    };
    for (const auto& c : cases) {
        Host host;
        auto model = Model().Level(1, "1F", 1000).Add(WallId, c.wall);
        for (const Object& opening : c.openings)
            model.Append(opening);
        host.Import(model);
        EXPECT_NEAR(GetRemovedVolume(host.ElementOf(WallId)), c.area * 200, 1) << c.what;
    }
}

TEST(Openings, DoorsAndWindowsFillTheirHolesOnTheWallAxis)
{
    Host host;
    const auto inOwnSystem = Object("Rix2SectionPointShape")
                                 .Set("insertPt", {0, -1000})
                                 .Set("localCoordinate", Coordinates({5000, 0}, MATH_PI / 2));
    const auto& run = host.Import(
        OneWall().Add(20, Door(1, WallId, {2000, 100})).Add(21, Window(1, WallId, {}).Set("shape", inOwnSystem)));

    EXPECT_THAT(run.warnings, IsEmpty());
    EXPECT_TRUE(IsBox(host.BoxOf(20), {1550, -100, 1000}, {2450, 100, 3100}));
    EXPECT_TRUE(IsBox(host.BoxOf(21), {5250, -100, 1900}, {6750, 100, 3100}));
    EXPECT_EQ(host.ElementOf(20).GetCategory(), BICU_DOOR);
    EXPECT_EQ(host.ElementOf(21).GetCategory(), BICU_WINDOW);
    EXPECT_EQ(host.ElementOf(21).GetHostId(), host.ElementOf(WallId).GetElementId());
    EXPECT_NEAR(host.ElementOf(WallId).GetVolume(), (30e6 - 900 * 2100 - 1500 * 1200) * 200, 1);
}

TEST(Openings, SectionsGiveTypeNamesOrReasons)
{
    const std::wstring tooNarrow = L"门的宽度值不能小于两侧框架厚度值之和(150)";
    const auto door = [](const Object& section) { return Door(1, WallId, {2000, 0}).Set("section", section); };
    const auto upright = Rectangle({0, 0}, {900, 2100});
    const struct
    {
        Object opening;
        Outcome outcome;
        std::wstring text;
    } cases[] = {
        {door(RectangleSection(150.1, 2100)), Outcome::Created, L"M1_150X2100"},
        {door(RectangleSection(900, 2100)).Set("name", "M1_900X2100a"), Outcome::Created, L"M1_900X2100a"},
        {door(RectangleSection(900, 2100)).Drop("name"), Outcome::Created, L"无名门洞_900X2100"},
        {door(PolygonSection(upright, {450, 0})), Outcome::Created, L"M1_900X2100"},
        {Window(1, WallId, {2000, 0}).Drop("name"), Outcome::Created, L"无名窗洞_1500X1200"},
        {door(RectangleSection(150, 100)), Outcome::Rejected, tooNarrow},
        {door(PolygonSection(Rectangle({0, 0}, {150, 2100}))), Outcome::Rejected, tooNarrow},
        {Window(1, WallId, {2000, 0}).Set("section", RectangleSection(900, 150)), Outcome::Rejected,
         L"窗的高度值不能小于两侧框架厚度值之和(150)"},
        {door(PolygonSection(Placed(upright, {}, 0.01))), Outcome::Rejected, L"洞口不是矩形"},
        {door(PolygonSection({{0, 0}, {900, 0}, {900, 500}, {400, 500}, {400, 2100}, {0, 2100}})), Outcome::Rejected,
         L"洞口不是矩形"},
        {door(PolygonSection({{0, 0}, {900, 0}})), Outcome::Rejected, L"轮廓的顶点数量不足"},
        {door(CircleSection(400)), Outcome::Skipped, L"未知的截面类型"},
        {Door(1, WallId, {}).Drop("section"), Outcome::Skipped, L"pSection为空"},
        {Window(1, WallId, {}).Set("shape", PointShape({})), Outcome::Skipped, L"未知的窗的形体类型"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening.Text());
        Host host;
        host.Import(OneWall().Add(20, c.opening));
        if (c.outcome == Outcome::Created)
            EXPECT_EQ(host.TypeNameOf(20), c.text);
        else
            EXPECT_TRUE(HasOutcome(host.Entity(20), c.outcome, c.text));
    }
}

TEST(Openings, SizesThatRoundAlikeShareAWindowTypeButNoDoorType)
{
    Host host;
    auto model = OneWall();
    for (const double width : {900.0, 900.4}) {
        model.Append(Door(1, WallId, {2000, 0}).Set("section", RectangleSection(width, 2100)));
        model.Append(Window(1, WallId, {6000, 0}).Set("section", RectangleSection(width, 1200)));
    }
    host.Import(model);
    EXPECT_EQ(host.ParameterOf(13, L"宽度"), 900.4);
    EXPECT_EQ(host.ParameterOf(14, L"宽度"), 900);

    // A re-import groups the windows by their entities.
    host.Import(model);
    EXPECT_EQ(host.ParameterOf(11, L"宽度"), 900);
    EXPECT_EQ(host.ParameterOf(13, L"宽度"), 900.4);
    EXPECT_EQ(host.ParameterOf(14, L"宽度"), 900.4);
}

TEST(Openings, PositionsAreCheckedAgainstTheWall)
{
    enum : int
    {
        Gable = 10,
        HalfCircle,
        Ramp,
        Circle,
        Nothing
    };
    const std::wstring bounds = L"超出了墙的边界！", face = L"超出了墙的位置！", noHost = L"的主体墙id未找到";
    const struct
    {
        const char* what;
        int host;
        Point point;
        double sill;
        std::wstring reason;
    } cases[] = {
        {"inside a gable that starts at no height", Gable, {5000, 0}, 0, {}},
        {"a thickness off the line", Gable, {5000, 200}, 0, {}},
        {"just more", Gable, {5000, -200.01}, 0, bounds},
        {"a corner under the slope", Gable, {2000, 0}, 1200, {}},
        {"above the slope", Gable, {2000, 0}, 1250, face},
        {"half past the end", Gable, {6400, 0}, 0, {}},
        {"past the end", Gable, {6460, 0}, 0, face},
        {"below the wall", Gable, {5000, 0}, -2200, face},
        {"inside an arc", HalfCircle, {3000, 4000}, 0, {}},
        {"just off the arc", HalfCircle, {0, 5200.01}, 0, bounds},
        {"just under its top", HalfCircle, {0, 5000}, 2999, {}},
        {"on its top", HalfCircle, {0, 5000}, 3000, bounds},
        {"under its bottom", HalfCircle, {0, 5000}, -2100, bounds},
        {"less than half a width past its end", HalfCircle, {4980, -440}, 0, {}},
        {"past its end", HalfCircle, {4980, -460}, 0, bounds},
        {"inside a wall whose bottom climbs", Ramp, {5000, 0}, 5500, {}},
        {"under that bottom", Ramp, {5000, 0}, 2000, face},
        {"far off a circle, which is not checked", Circle, {0, -1000}, 0, {}},
        {"no host", Nothing, {5000, 0}, 0, noHost},
    };
    auto model = Model()
                     .Level(1, "1F", 1000)
                     .Add(Gable, Wall(1, Line({0, 0}, {6000, 0})).Set("topElev", "bottom").Set("endPtTopElev", "top"))
                     .Add(HalfCircle, Wall(1, Arc({-5000, 0}, {0, 5000}, {5000, 0})))
                     .Add(Ramp, Wall(1, Line({0, 0}, {6000, 0})).Set("endPtBottomElev", "7").Set("endPtTopElev", "10"))
                     .Add(Circle, Wall(1, Object("Rix2Circle2d").Set("center", {0, 0}).Set("radius", 5000)));
    int id = 100;
    for (const auto& c : cases) {
        for (auto opening : {Door(1, c.host, c.point), Window(1, c.host, c.point)})
            model.Add(id++, opening.Set("section", RectangleSection(900, 2100)).Set("aboveFloorHeight", c.sill));
    }

    Host host;
    EXPECT_THAT(host.Import(model).warnings, IsEmpty());
    id = 100;
    for (const auto& c : cases) {
        for (const std::wstring kind : {L"门", L"窗"}) {
            const auto& entity = host.Entity(id++);
            EXPECT_TRUE(c.reason.empty() ? HasOutcome(entity, Outcome::Created)
                                         : HasOutcome(entity, Outcome::Rejected, kind + c.reason))
                << c.what;
        }
    }
}

TEST(Openings, ARejectedDoorLeavesItsTypeAndNothingIsCheckedWithoutAConfiguration)
{
    const auto model = OneWall().Add(20, Door(1, WallId, {2000, 900}));
    {
        Host host;
        host.Import(model);
        EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Rejected));
        EXPECT_TRUE(vela::IFamily::GetFamilyByName(&host.Document(), L"门")->GetFamilyType(L"M1_900X2100"));
    }
    Host host;
    Host::RemoveConfiguration();
    EXPECT_THAT(host.Import(model).warnings, testing::Contains(L"pConverterConfig为空"));
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Created));
}

template <class Converter>
struct WithoutLastWallType : Converter
{
    void SetRixInstanceTypes(const std::vector<const RixInstanceType*>& types) override
    {
        Converter::SetRixInstanceTypes({types.begin(), types.end() - !types.empty()});
    }
};

TEST(Openings, AMissingWallTypeEndsOnlyTheWindowCheckAndWhatWasRejectedStaysOut)
{
    const auto modelOf = [](auto opening) {
        return OneWall()
            .Add(11, Wall(1, Line({0, 5000}, {10000, 5000}), 300))
            .Add(20, opening(1, WallId, {2000, 900}))
            .Add(21, opening(1, 11, {2000, 5000}))
            .Add(22, opening(1, WallId, {6000, 900}));
    };
    {
        Host host;
        UseOnly<WithoutLastWallType<RixWindowConverter>>();
        host.Import(modelOf(Window));
        EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Rejected));
        EXPECT_TRUE(HasOutcome(host.Entity(21), Outcome::Created, L"墙类型找不到"));
        EXPECT_TRUE(HasOutcome(host.Entity(22), Outcome::Created));
    }
    Host host;
    UseOnly<WithoutLastWallType<RixDoorConverter>>();
    host.Import(modelOf(Door));
    EXPECT_TRUE(HasOutcome(host.Entity(22), Outcome::Rejected));
}

TEST(Openings, AWallOfSeveralElementsHostsEachOpeningInItsOwn)
{
    const auto modelOf = [](const Object& axis) {
        return Model()
            .Level(1, "1F", 0)
            .Add(WallId, Wall(1, axis))
            .Add(20, Door(1, WallId, {0, 5000}))
            .Add(21, Door(1, WallId, {4000, -3000}));
    };
    Host host;
    host.Import(modelOf(Arc({0, -5000}, {0, 5000}, {-5000, 0})));
    const auto halves = host.Entity(WallId).elements;
    ASSERT_THAT(halves, SizeIs(2));
    EXPECT_EQ(host.ElementOf(20).GetHostId(), halves[1]);
    EXPECT_EQ(host.ElementOf(21).GetHostId(), halves[0]);

    // Shortened to less than a half turn, it keeps its first element, which takes both doors.
    EXPECT_THAT(host.Import(modelOf(Arc({3000, -4000}, {5000, 0}, {-1400, 4800}))).warnings, IsEmpty());
    EXPECT_THAT(host.Entity(WallId).elements, ElementsAre(halves[0]));
    EXPECT_EQ(CountHoles(host.ElementOf(WallId)), 2);
}

TEST(Openings, AWindowThatCannotBeCreatedCostsNoOther)
{
    const auto refuseSecondWindow = [count = 0](const vela::IElement& element) mutable {
        return element.GetCategory() == BICU_WINDOW && ++count == 2;
    };
    const auto modelOf = [](auto opening) {
        auto model = OneWall();
        for (const double x : {2000, 5000, 8000})
            model.Append(opening(1, WallId, {x, 0}));
        return model;
    };
    {
        Host host;
        const auto& converter = UseOnly<KeepingResult<RixWindowConverter>>();
        host.Document().GetFaults().refusesCreation = refuseSecondWindow;
        host.Import(modelOf(Window));
        EXPECT_TRUE(HasOutcome(host.Entity(12), Outcome::Skipped, L"生成窗失败"));
        EXPECT_THAT(converter.result,
                    ElementsAre(host.ElementOf(11).GetElementId(), host.ElementOf(13).GetElementId()));
    }
    Host host;
    const auto& converter = UseOnly<KeepingResult<RixDoorWinConverter>>();
    host.Document().GetFaults().refusesCreation = refuseSecondWindow;
    const auto& run = host.Import(modelOf(DoorWindow));
    EXPECT_THAT(converter.result, SizeIs(5));
    ASSERT_THAT(run.omissions, ElementsAre(Field(&Omission::id, 12)));
    EXPECT_EQ(run.omissions[0].reason, L"生成窗失败");
}

TEST(Openings, ALevelCopyPutsEachOpeningIntoTheCopyOfItsWall)
{
    Host host;
    const auto& run = host.Import(OneWall()
                                      .Level(2, "B1", -2000, 6000)
                                      .LevelCopy(3, "2F", 4000, 1)
                                      .Add(11, Wall(2, Line({0, 5000}, {10000, 5000})))
                                      .Add(20, Window(1, 11, {2000, 5000}))
                                      .Add(21, Window(1, WallId, {1000, 0}))
                                      .Add(22, Door(1, WallId, {2500, 0}))
                                      .Add(23, DoorWindow(1, WallId, {5000, 0}))
                                      .Add(24, BayWindow(1, WallId, {8000, 0})));

    // The wall of the first window is not on the level that is copied.
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Created));
    EXPECT_THAT(run.omissions, ElementsAre(Field(&Omission::reason, L"Copy时未找到构件的主体")));

    const auto* pWallCopy = host.Document().GetElementsByCategory(BICU_STRUCTURE_WALL).back();
    EXPECT_TRUE(IsBox(GetBox(pWallCopy), {0, -100, 4000}, {10000, 100, 7000}));
    EXPECT_EQ(CountHoles(*pWallCopy), 5);
    EXPECT_NEAR(pWallCopy->GetVolume(), host.ElementOf(WallId).GetVolume(), 1);
    EXPECT_TRUE(IsBox(GetBox(host.Document().GetElementsByCategory(BICU_WINDOW).back()), {3800, -100, 4900},
                      {4700, 100, 6400}));
}

TEST(Openings, AReimportMovesTheElementAndItsHoleIntoTheNewWall)
{
    const auto walls = OneWall().Level(2, "2F", 4000).Add(11, Wall(2, Line({0, 0}, {0, 8000}), 300));
    for (const auto opening : {Door, Window}) {
        Host host;
        host.Import(Model(walls).Add(20, opening(1, WallId, {2000, 0})));
        const auto id = host.ElementOf(20).GetElementId();
        const auto moved =
            opening(2, 11, {0, 3000}).Set("section", RectangleSection(1000, 2000)).Set("aboveFloorHeight", 100);
        const auto& run = host.Import(Model(walls).Add(20, moved));

        EXPECT_THAT(run.warnings, IsEmpty());
        EXPECT_THAT(run.log.GetSuccesses(), IsEmpty());
        EXPECT_THAT(host.Entity(20).elements, ElementsAre(id));
        EXPECT_TRUE(IsBox(host.BoxOf(20), {-150, 2500, 4100}, {150, 3500, 6100}));
        EXPECT_EQ(ITecInstanceBuildingStoreyData::Get(&host.ElementOf(20))->GetStoreyId(),
                  host.ElementOf(11).GetLevelId());
        EXPECT_THAT(host.Document().GetElementsByCategory(BICU_ELEMENT_OPENING), SizeIs(1));
        EXPECT_EQ(GetRemovedVolume(host.ElementOf(WallId)), 0);
        EXPECT_NEAR(GetRemovedVolume(host.ElementOf(11)), 1000 * 2000 * 300, 1);
    }
}

TEST(Openings, AWindowThatComesBackAsADoorIsANewEntity)
{
    Host host;
    host.Import(OneWall().Add(20, Window(1, WallId, {2000, 0})));
    const auto asDoor = OneWall().Add(20, Door(1, WallId, {6000, 0}));
    for (const Outcome outcome : {Outcome::Created, Outcome::Existing}) {
        host.Import(asDoor);
        EXPECT_TRUE(HasOutcome(host.Entity(20), outcome));
        EXPECT_EQ(host.ElementOf(20).GetCategory(), BICU_DOOR);
        EXPECT_TRUE(IsBox(host.BoxOf(20), {5550, -100, 1000}, {6450, 100, 3100}));
    }
}

TEST(Openings, AReimportListsWhatComesBackInAnUnknownForm)
{
    Object door = Door(1, WallId, {2000, 0});
    Object bay = BayWindow(1, WallId, {6000, 0});
    Host host;
    host.Import(OneWall().Add(20, door).Add(21, bay));
    const auto& run = host.Import(
        OneWall().Add(20, door.Set("section", CircleSection(400))).Add(21, bay.Set("shape", PointShape({}))));
    EXPECT_THAT(run.omissions, ElementsAre(Field(&Omission::id, 20), Field(&Omission::id, 21)));
}

TEST(Openings, AnUpdateWithoutAHostKeepsTheHeightAndOnlyAWindowGetsMissingFlips)
{
    Host host;
    host.Import(OneWall().Add(20, Door(1, WallId, {2000, 0})).Add(21, Window(1, WallId, {6000, 0})));
    vela::IDocument* pDoc = &host.Document();
    TecDoorInput door;
    door.levelId = host.ElementOf(20).GetLevelId();
    door.position = {0, 3000, 1200};
    pDoc->DeleteElement(host.ElementOf(WallId).GetElementId());
    EXPECT_TRUE(RixDoorConverter::UpdateDoorInstance(pDoc, &door, host.ElementOf(20).GetElementId()));
    EXPECT_TRUE(IsBox(host.BoxOf(20), {-450, 2900, 1200}, {450, 3100, 3300}));

    auto& withoutFlips = dynamic_cast<vela::IInstance&>(host.ElementOf(21));
    withoutFlips.GetFamilyType()->SetInstanceParameters({});
    TecWindowInput window;
    window.levelId = door.levelId;
    EXPECT_FALSE(RixDoorConverter::UpdateDoorInstance(pDoc, &door, withoutFlips.GetElementId()));
    EXPECT_TRUE(RixWindowConverter::UpdateWindowInstance(pDoc, &window, withoutFlips.GetElementId()));
    EXPECT_EQ(host.ParameterOf(21, L"FlipInnerOuter"), 0);
}

TEST(DoorWindows, PartsLieSideBySide)
{
    const struct
    {
        int winPosition;
        double doorX, windowX;
    } cases[] = {{0, 5450, 4250}, {1, 4550, 5750}, {2, 5000, 5000}};
    for (const auto& c : cases) {
        Host host;
        // The sizes are the definition's alone.
        host.Import(OneWall()
                        .Add(19, DoorWindow(1, WallId, {}).Drop("shape"))
                        .Add(20, Opening("Rix2PointDoorWin", "", 1, WallId, {5000, 0})
                                     .Set("definition", Value::Ref(19))
                                     .Set("doorAboveFloorHeight", 50)
                                     .Set("winPosition", c.winPosition)));
        const auto parts = host.Elements(20);
        ASSERT_THAT(parts, SizeIs(2));
        EXPECT_TRUE(IsBox(GetBox(parts[0]), {c.doorX - 750, -100, 1050}, {c.doorX + 750, 100, 3450}));
        EXPECT_TRUE(IsBox(GetBox(parts[1]), {c.windowX - 450, -100, 1950}, {c.windowX + 450, 100, 3450}));
        EXPECT_EQ(parts[0]->GetType()->GetName(), L"MLC_M_1500X2400");
        EXPECT_EQ(parts[1]->GetType()->GetName(), L"MLC_C_900X1500");
        EXPECT_TRUE(vela::IFamily::GetFamilyByName(&host.Document(), L"门")->GetFamilyType(L"MLC_C_900X1500"));
    }
}

TEST(DoorWindows, EachPartGetsItsOwnSizeWhateverItsTypeIsCalled)
{
    const std::string name = "A_M_1500X2400_C_900X1500";
    Host host;
    host.Import(
        OneWall()
            .Add(20, DoorWindow(1, WallId, {5000, 0}).Set("name", name))
            .Add(21, Window(1, WallId, {9000, 0}).Set("name", name).Set("section", RectangleSection(900.4, 1500))));
    EXPECT_TRUE(IsBox(GetBox(host.Elements(20).at(1)), {3800, -100, 1900}, {4700, 100, 3400}));
}

TEST(DoorWindows, TheReasonsOfAPartAreListedWithTheEntity)
{
    Host host;
    const auto& run = host.Import(OneWall()
                                      .Add(20, DoorWindow(1, WallId, {2000, 0}).Set("winWidth", 2250))
                                      .Add(21, DoorWindow(1, WallId, {2000, 0}).Set("winAboveFloorHeight", 2250))
                                      .Add(22, DoorWindow(1, WallId, {2000, 300}).Set("winPosition", 2))
                                      .Add(23, DoorWindow(1, 99, {2000, 0})));
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Rejected, L"门的宽度值不能小于两侧框架厚度值之和(150)"));
    EXPECT_TRUE(HasOutcome(host.Entity(21), Outcome::Rejected, L"窗的高度值不能小于两侧框架厚度值之和(150)"));
    EXPECT_THAT(host.Entity(22).messages, ElementsAre(L"门超出了墙的边界！", L"窗超出了墙的边界！"));
    EXPECT_THAT(host.Entity(23).messages, ElementsAre(L"门的主体墙id未找到", L"窗的主体墙id未找到"));
    EXPECT_THAT(run.omissions, SizeIs(4));
}

TEST(DoorWindows, APartPastTheEndMovesIntoTheWallThatContinuesIt)
{
    // Both given walls end at the origin, heading along +x. The middle of the door lies about 800 beyond.
    // The storey below has the continuing wall too, and must never get the door.
    const Object straight = Line({-5000, 0}, {0, 0});
    const Object arc = Arc({-30000, -10000}, {-14000, -2000}, {0, 0});
    const auto turned = [](double degrees) {
        return Line({0, 0}, Placed({{4000, 0}}, {}, vela::MathUtils::AngleToRadians(degrees)).front());
    };
    const struct
    {
        const char* what;
        Object given, next;
        bool isTaken;
    } cases[] = {
        {"straight on", straight, turned(0), true},
        {"all but straight on", straight, turned(0.01), true},
        {"drawn the other way", straight, Line({4000, 0}, {0, 0}), true},
        {"turned by 40 degrees", straight, turned(40), true},
        {"turned by 60 degrees", straight, turned(60), false},
        {"after a gap", straight, Line({10, 0}, {4000, 0}), false},
        {"into an arc", straight, Arc({0, 0}, {3000, 1000}, {5000, 5000}), true},
        {"turned by 60 degrees after an arc", arc, turned(60), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        const auto& run = host.Import(Model()
                                          .Level(1, "1F", 0)
                                          .Level(2, "2F", 3000)
                                          .Add(9, Wall(1, c.next))
                                          .Add(10, Wall(2, c.given))
                                          .Add(11, Wall(2, c.next))
                                          .Add(20, DoorWindow(2, 10, {350, 0}))
                                          .Add(21, DoorWindow(2, 10, {-3000, 0})));
        EXPECT_EQ(host.Elements(20).back()->GetHostId(), host.ElementOf(10).GetElementId());
        EXPECT_THAT(host.Elements(21), SizeIs(2));
        EXPECT_EQ(CountHoles(host.ElementOf(11)), c.isTaken);
        if (!c.isTaken) {
            EXPECT_THAT(run.omissions, ElementsAre(Field(&Omission::reason, L"门超出了墙的位置！")));
        }
    }
    EXPECT_FALSE(IsSimilarDirection(vela::Vector3d::UnitX, {-0.8, 0.6, 0}, 0.5));
}

TEST(BayWindows, TheAngleAgainstTheWallChoosesTheSide)
{
    const struct
    {
        double angle;
        bool isMirrored;
    } cases[] = {{0, false},   {0.009, false},  {-0.009, false},          {4 * MATH_PI, false},
                 {0.02, true}, {MATH_PI, true}, {-2e11 * MATH_PI, false}, {1e12, true}};
    for (const auto& c : cases) {
        Host host;
        host.Import(OneWall().Add(20, BayWindow(1, 99, {5000, 100}, c.angle)));
        const double side = c.isMirrored ? -700 : 0;
        EXPECT_TRUE(IsBox(host.BoxOf(20), {4100, side, 1600}, {5900, side + 700, 3100})) << c.angle;
        EXPECT_NEAR(GetRemovedVolume(host.ElementOf(WallId)), 1800 * 1500 * 200, 1);
    }
}

TEST(BayWindows, AnAngleThatIsNoNumberMakesNoElement)
{
    struct WithEndlessAngle : RixCompositeSwingConverter
    {
        bool CreateType(vela::IDocument* pDoc) override
        {
            static_cast<TecCompositeSwingWin&>(*m_instances.front()).SetAngle(HUGE_VAL);
            return RixCompositeSwingConverter::CreateType(pDoc);
        }
    };
    Host host;
    UseOnly<WithEndlessAngle>();
    host.Import(OneWall().Add(20, BayWindow(1, WallId, {2000, 0})).Add(21, BayWindow(1, WallId, {6000, 0})));
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Skipped, L"飘窗的角度无效"));
    EXPECT_THAT(host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_BAY_WINDOW), SizeIs(1));
}

TEST(BayWindows, TheWallIsThatOfTheLevelAtTheInsertPoint)
{
    const auto modelAt = [](double y) {
        return OneWall()
            .Level(2, "2F", 4000)
            .Add(11, Wall(2, Line({0, y}, {10000, y})).Set("bottomElev", "bottom+0.1"))
            .Add(20, BayWindow(2, WallId, {2000, 0}))
            .Add(21, BayWindow(2, 11, {6000, 500}))
            .Add(22, BayWindow(2, 11, {}).Set("buildParams", Object("Rix2BuildParams").Set("ID", 180)));
    };
    Host host;
    host.Import(modelAt(0));
    EXPECT_EQ(host.ElementOf(20).GetHostId(), host.ElementOf(11).GetElementId());
    EXPECT_EQ(host.TypeNameOf(20), L"PC");
    EXPECT_TRUE(HasOutcome(host.Entity(21), Outcome::Rejected, L"飘窗的主体墙未找到"));
    EXPECT_TRUE(HasOutcome(host.Entity(22), Outcome::Rejected, L"暂不支持除矩形飘窗外的其它飘窗"));

    // The wall is found where a re-import has moved it; the bay window that it left behind is only retyped.
    host.Import(modelAt(500));
    EXPECT_TRUE(HasOutcome(host.Entity(21), Outcome::Created));
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Existing));
    EXPECT_EQ(host.TypeNameOf(20), L"PC_2F");
    EXPECT_NEAR(GetRemovedVolume(host.ElementOf(11)), 1800 * 1500 * 200, 1);
}

TEST(OpeningsExample, AReimportOnlyAddsTheDoorWindowAgain)
{
    Host host;
    host.TranslateWithPrefix(L"#");
    EXPECT_THAT(host.ImportExample("openings").omissions, IsEmpty());
    const auto before = host.Snapshot();
    const auto& run = host.ImportExample("openings");
    EXPECT_THAT(run.warnings, IsEmpty());
    EXPECT_THAT(run.omissions, IsEmpty());

    auto after = host.Snapshot();
    ASSERT_THAT(after, SizeIs(before.size() + 2));
    after.resize(before.size());
    EXPECT_EQ(after, before);
    EXPECT_EQ(host.Elements(40).back()->GetType()->GetName(), L"MLC1_C_900X1500_1F");
}

TEST(OpeningsExample, AnInsertPointMovesEverythingAlike)
{
    const auto import = [](const ImportOptions& options) {
        Host host;
        EXPECT_THAT(host.ImportExample("openings", options).omissions, IsEmpty());
        std::vector<std::pair<vela::Box3d, double>> bodies;
        for (const auto* pElement : host.Document().GetAllElements()) {
            if (pElement->ExpectsBody())
                bodies.emplace_back(GetBox(pElement), pElement->GetVolume());
        }
        return bodies;
    };
    const vela::Vector3d move(3.5e9, -1234.5, 0);
    const auto inPlace = import({});
    const auto moved = import({.insertPoint = move.Vec2()});
    ASSERT_EQ(moved.size(), inPlace.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_TRUE(IsBox(moved[i].first, inPlace[i].first.GetMin() - move, inPlace[i].first.GetMax() - move));
        EXPECT_NEAR(moved[i].second, inPlace[i].second, 10);
    }
}

} // namespace
} // namespace tec::test
