/*
 * Imports trenches, parents whose child units carry a section and a line, and checks the
 * instances, their types and families, and what is reported for bad input. The fixture registers
 * the converter and supplies a minimal storey, trench and unit, which the tests alter with Set and
 * Drop. Elevations add up: the storey at 3000, the trench's bottom+1 and the unit's -0.5 put a
 * unit's underside at 3500. One host serves a whole test, so an id that was created earlier in it
 * is met as a re-import.
 */
#include "TecRixConverter/RixTrenchConverter.h"
#include "product/Categories.h"
#include "tests/support/Host.h"

#include <numbers>

namespace tec::test {
namespace {

using testing::Field;
using testing::IsEmpty;

class Trenches : public testing::Test
{
protected:
    // The host is a member and so is constructed before this body runs. The converter has to be
    // registered before a test's first import.
    Trenches() { Host::AddConverter(std::make_unique<RixTrenchConverter>()); }

    static Model Storey() { return Model().Level(1, "1F", 3000); }

    static Object Trench(const std::vector<int>& units, const std::string& name = "DG")
    {
        // The units are given by id and are entities of their own, so a test has to add them to
        // the model separately.
        return Element("Rix2LineTrench", name, 1).Set("bottomElev", "bottom+1").Set("children", Value::Refs(units));
    }

    static Object Shape() { return LineShape(Line({0, 0}, {4000, 0})); }

    static Object Unit(const std::string& name, const Object& section = RectangleSection(400, 600),
                       const Object& shape = Shape())
    {
        // Here the elevation is a number in metres, not a text as in the trench, and it counts
        // from the trench's bottom.
        return Object("Rix2LineTrenchUnit")
            .Set("name", name)
            .Set("bottomElev", -0.5)
            .Set("section", section)
            .Set("shape", shape);
    }

    std::vector<vela::IElement*> GetTrenches()
    {
        return host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_TRENCH);
    }

    Host host;
};

TEST_F(Trenches, UnitStandsOnItsBottomBesideItsLine)
{
    // Measured from the insertion point the wedge runs from -100 to 200 across. Section x points
    // to the right of the line, so it lands at y from 100 down to -200. Its lowest edge stands on
    // 3500, wherever the insertion point is in height.
    const auto wedge = PolygonSection({{1000, 1000}, {1300, 1000}, {1000, 1200}}, {1100, 1100});
    const auto rectangle = RectangleSection(400, 600);
    // The line now runs along y from 20, and the offset of 150 to its left gives a centre at x =
    // 10 - 150 = -140. The 900 does not show in the expected heights.
    const auto turned = Shape().Set("localCoordinate", Coordinates({10, 20}, std::numbers::pi / 2, 900));
    const struct
    {
        const char* name;
        Object section, shape;
        // Positive values go to the left of the line: 150 with a width of 400 gives y from -50 to
        // 350. The mirror flag turns the side round, which gives -350 to 50.
        double offset;
        // The arc bulges to y = 900, yet its box is as narrow as that of a straight unit, because
        // the instance follows the chord.
        vela::Vector3d min, max;
    } cases[] = {
        {"DG", rectangle, Shape(), 150, {0, -50, 3500}, {4000, 350, 4100}},
        {"mirrored", rectangle, Shape().Set("mirrorFlag", true), 150, {0, -350, 3500}, {4000, 50, 4100}},
        {"own system", rectangle, turned, 150, {-340, 20, 3500}, {60, 4020, 4100}},
        {"polygon", wedge, Shape(), 0, {0, -200, 3500}, {4000, 100, 3700}},
        {"chord", rectangle, LineShape(Arc({0, 0}, {2000, 900}, {4000, 0})), 0, {0, -200, 3500}, {4000, 200, 4100}},
    };
    // The unit that is named like its trench must not come first.
    Model model = Storey().Add(10, Trench({24, 23, 22, 21, 20}));
    // Ids rise from 20 in the order of the cases, while the trench lists them from 24 down. Id 20,
    // named DG like its trench, is therefore the last child.
    for (int id = 20; const auto& c : cases)
        model.Add(id++, Unit(c.name, c.section, c.shape).Set("offset", c.offset));
    EXPECT_THAT(host.Import(model).warnings, IsEmpty());

    auto trenches = GetTrenches();
    ASSERT_EQ(trenches.size(), std::size(cases));
    EXPECT_EQ(trenches.back()->GetType()->GetName(), L"DG");
    // Instances come in the order of the trench's children, the reverse of the cases, so they are
    // taken from the back.
    for (const auto& c : cases) {
        EXPECT_TRUE(IsBox(trenches.back()->BuildBody()->GetBox(), c.min, c.max)) << c.name;
        trenches.pop_back();
    }
    EXPECT_NE(vela::IFamily::GetFamilyByName(&host.Document(), L"自定义截面地沟5"), nullptr);
}

TEST_F(Trenches, OneNameIsOneTypeOnEveryLevel)
{
    host.TranslateWithPrefix(L"~");
    Host::AddConverter(std::make_unique<RixTrenchConverter>());
    // Same name as the unit of 400, but half as wide, to tell whether the name or the section
    // decides the type.
    const auto narrow = Unit("A", RectangleSection(200, 600));
    host.Import(Storey()
                    .Level(2, "2F", 6000)
                    .LevelCopy(3, "3F", 9000, 2)
                    .Add(10, Trench({20}))
                    .Add(11, Trench({21}).Set("level", Value::Ref(2)).Drop("bottomElev"))
                    .Add(12, Trench({22}, "other"))
                    .Add(20, Unit("A"))
                    .Add(21, narrow)
                    .Add(22, narrow),
                {.insertPoint = vela::Vector2d(3.5e9, 1000)});

    // Three trench entities give three instances, so the storey made with LevelCopy adds none.
    EXPECT_EQ(GetTrenches().size(), 3u);
    // Width 400 instead of 200 shows that the type made for trench 10 was taken over by name on
    // the second level. The insertion point is subtracted, and its 3.5e9 is beyond a 32-bit
    // integer. Without the trench's own elevation, 6000 - 500 = 5500 remains.
    EXPECT_TRUE(IsBox(host.BoxOf(11), {-3.5e9, -1200, 5500}, {4000 - 3.5e9, -800, 6100}));
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Created, L"rix中无BottomElev值，导致标高偏移不正确"));
    EXPECT_EQ(host.FamilyNameOf(11), L"~自定义截面地沟1");
    // Under a trench of another name the same unit name gets a type of its own, with the narrow
    // section.
    EXPECT_NEAR(host.BoxOf(12).GetSize().y, 200, Tolerance);
}

TEST_F(Trenches, BadUnitIsListedAndCostsNoOther)
{
    // The first and third edges cross, so the outline intersects itself.
    const auto bowTie = PolygonSection({{0, 0}, {9, 9}, {9, 0}, {0, 5}});
    const auto rectangle = RectangleSection(400, 600);
    const struct
    {
        Object unit;
        const wchar_t* message;
    } cases[] = {
        {Unit("A", CircleSection(300)), L"hxLoop无效"},
        {Unit("A", bowTie), L"pFamily为空"},
        {Unit("A", PolygonSection({})), L"pPolygon为空"},
        {Unit("A", Object(bowTie).Drop("insertPt")), L"pInsertPt为空"},
        {Unit("A", rectangle, LineShape(Line({}, {}))), L"不支持的线式地沟类型"},
        {Unit("A", rectangle, Shape().Set("localCoordinate", Value::Ref(999))), L"pRix2Coord为空"},
        {Unit("A", rectangle, LineShape(Object("Rix2Circle2d").Set("center", {0, 0}).Set("radius", 900))),
         L"pTrenchInstance为空"},
        {Object("Rix2FaceSlab").Set("name", "A"), L"未知的地沟单元类型"},
    };
    // Three fresh ids are used in each round, because the host keeps the trenches of the rounds
    // before.
    for (int id = 10; const auto& c : cases) {
        const auto& run =
            host.Import(Storey().Add(id, Trench({id + 1, id + 2})).Add(id + 1, c.unit).Add(id + 2, Unit("B")));
        // The trench still counts as created through its good unit B, and carries the message of
        // the bad one.
        EXPECT_TRUE(HasOutcome(host.Entity(id), Outcome::Created, c.message)) << c.unit.Text();
        EXPECT_EQ(host.TypeNameOf(id), L"B");
        EXPECT_THAT(run.omissions, testing::ElementsAre(Field(&Omission::id, id + 1)));
        id += 3;
    }
}

TEST_F(Trenches, LoggedUnitDoesNotHideALostOne)
{
    // Two units fail in different ways, one by a line without length and one by its section, and
    // the third is good. Both failures have to be listed, not just the first.
    const auto& run = host.Import(Storey()
                                      .Add(10, Trench({20, 21, 22}))
                                      .Add(20, Unit("A", RectangleSection(5, 5), LineShape(Line({}, {}))))
                                      .Add(21, Unit("B", CircleSection(300)))
                                      .Add(22, Unit("C")));
    EXPECT_THAT(run.omissions, testing::ElementsAre(Field(&Omission::id, 20), Field(&Omission::id, 21)));
}

TEST_F(Trenches, BadTrenchIsExplained)
{
    // Here no unit is left to build, so the trench itself fails. As with a sump, a rectangle of 0
    // x 0 is reported for its width.
    const struct
    {
        Object trench, unit;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {Trench({20}), Unit("A", RectangleSection(0, 0)), Outcome::Rejected, L"矩形显示地沟的宽度为0"},
        {Trench({20}), Unit("A", RectangleSection(5, 0)), Outcome::Rejected, L"矩形显示地沟的高度为0"},
        {Trench({20}, ""), Unit("A"), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {Trench({}), Unit("A"), Outcome::Skipped, L"当前要导入的地沟不包含子单元"},
        {Trench({999}), Unit("A"), Outcome::Skipped, L"pSubEntity为空"},
        {Trench({20}), Unit("A").Drop("section"), Outcome::Skipped, L"pSection为空"},
        {Trench({20}), Unit("A").Drop("shape"), Outcome::Skipped, L"pLineShape"},
    };
    // Id 10 can be used again since none of the cases creates anything, which the check after the
    // loop confirms.
    for (const auto& c : cases) {
        host.Import(Storey().Add(10, c.trench).Add(20, c.unit));
        EXPECT_TRUE(HasOutcome(host.Entity(10), c.outcome, c.message));
    }
    EXPECT_THAT(GetTrenches(), IsEmpty());
}

TEST_F(Trenches, ReimportKeepsUnitsAndAddsNewOnesToTheirFamily)
{
    host.Import(Storey().Add(10, Trench({20})).Add(20, Unit("A")));
    const auto before = host.Snapshot();
    // An existing unit is kept as it is, so the new offset of 500 must leave no trace in the
    // snapshot.
    Model changed = Storey().Add(10, Trench({20})).Add(20, Unit("A").Set("offset", 500));
    host.Import(changed);
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing));
    EXPECT_EQ(host.Snapshot(), before);

    EXPECT_THAT(host.Import(changed.Add(11, Trench({21})).Add(21, Unit("A"))).warnings, IsEmpty());
    // The new trench has the same name and unit name as the old one, so it gets the existing type,
    // and no second family appears.
    EXPECT_EQ(host.ElementOf(11).GetType(), host.ElementOf(10).GetType());
    EXPECT_EQ(vela::IFamily::GetAllFamilies(&host.Document()).size(), 1u);
}

TEST_F(Trenches, PlainLineInstanceGetsPathOffsetAndStorey)
{
    // This import is there to create the family and its type A, which the direct call below looks
    // up.
    host.Import(Storey().Add(10, Trench({20})).Add(20, Unit("A")));
    LineInstanceInput input;
    input.pDocument = &host.Document();
    input.familyId = vela::IFamily::GetAllFamilies(&host.Document()).front()->GetElementId();
    input.familyTypeName = L"A";
    input.associatedPlaneId = host.ElementOf(10).GetLevelId();
    input.path = {{0, 0, 0}, {0, 900, 0}};
    input.offset = 50;
    auto* pInstance = RixTrenchConverter::CreateInstance(&input);
    ASSERT_NE(pInstance, nullptr);
    // The storey at 3000 plus the offset of 50 gives the underside, and the section of 400 x 600
    // lies centred on the path along y.
    EXPECT_TRUE(IsBox(pInstance->BuildBody()->GetBox(), {-200, 0, 3050}, {200, 900, 3650}));
    EXPECT_EQ(vela::IInstanceStoreyData::Get(pInstance)->GetStoreyId(), input.associatedPlaneId);

    // The family has no type of this name, and the call answers with null.
    input.familyTypeName = L"B";
    EXPECT_EQ(RixTrenchConverter::CreateInstance(&input), nullptr);
}

} // namespace
} // namespace tec::test
