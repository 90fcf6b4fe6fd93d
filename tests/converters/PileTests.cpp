/*
 * Builds small models with piles, imports them into a test host and compares the boxes, outlines,
 * names and outcomes found there with values worked out by hand. The helpers form the input: a
 * ground level, piles given by section and height, piles given by profile and foot, and caps for
 * the piles to run into. After an import, results are asked for by entity id, and a second import
 * into the same host goes through the update path instead of creating. Elevation strings count in
 * thousands of the coordinate unit, so bottom-0.5 means 500 under the level.
 */
#include "host/product/FamilyTypes.h"
#include "product/Categories.h"
#include "tests/support/Host.h"

namespace tec::test {
namespace {

using TectonCategoryUniIdentities::BICU_PILE;
using testing::Contains;
using testing::IsEmpty;

// Centred on their boxes.
const std::vector<Point> LShape = {{-300, -200}, {300, -200}, {300, 0}, {-150, 0}, {-150, 200}, {-300, 200}};
const std::vector<Point> TShape = {{-150, -250}, {50, -250},  {50, 100},  {350, 100},
                                   {350, 250},   {-350, 250}, {-350, 50}, {-150, 50}};
const std::vector<Point> ZShape = {{-150, -300}, {350, -300}, {350, -150}, {50, -150},
                                   {50, 300},    {-350, 300}, {-350, 100}, {-150, 100}};
// The exception: its box runs from (0, 0) to (500, 300), so a test can tell a kept origin from a
// centred one.
const std::vector<Point> Wedge = {{0, 0}, {500, 0}, {400, 300}, {0, 200}};

// Scales about the origin, so an outline centred there stays centred. The corners come in by
// value, which leaves the shared constants as they are.
std::vector<Point> Scaled(std::vector<Point> corners, double factor)
{
    for (Point& corner : corners)
        corner = {corner.x * factor, corner.y * factor};
    return corners;
}

// The level takes id 1, so elements appended right after it count from 2. That is why tests look
// up case i under i + 2.
Model Ground(double elevation = -1000)
{
    return Model().Level(1, "JC", elevation);
}

// Sets only the placement. Tests that need a polygon or a local coordinate system add it to the
// result.
Object At(Point point, double angle = 0, bool isMirror = false)
{
    return Object("Rix2SectionPointShape").Set("insertPt", point).Set("angle", angle).Set("mirrorFlag", isMirror);
}

// On the default ground the top is 500 under the level at -1000, so the pile reaches from -1500
// down by its height of 9000 to -10500.
Object Sectional(const Object& section, const Object& shape = At({1000, 2000}))
{
    return Element("Rix2SectionlPile", "P", 1)
        .Set("concreteGrade", "C35")
        .Set("section", section)
        .Set("height", 9000)
        .Set("topElev", "bottom-0.5")
        .Set("shape", shape);
}

// Carries no height: the foot is footZ in the local coordinate system, and the top follows from
// the level or from a cap. On the default ground a footZ of -9000 thus gives a length of 8000. The
// point is part of the local system as well, so insertPt stays at zero.
Object Parametric(double footZ, const std::vector<Point>& corners = Rectangle({-200, -200}, {200, 200}),
                  Point point = {1000, 2000})
{
    return Element("Rix2Pile", "P", 1)
        .Set("concreteGrade", "C35")
        .Set("shape", At({0, 0}).Set("poly", Polygon(corners)).Set("localCoordinate", Coordinates(point, 0, footZ)));
}

struct Cap
{
    double underside; // absolute
    // The same spot as the default pile, so a cap given by its underside alone sits right over the
    // axis.
    Point centre = {1000, 2000};
    int levelId = 1;
};

// 600 high, and round with a radius of 1000.
void AddCap(Model& model, const Cap& cap)
{
    const auto disc = Object("Rix2CirclePolygon").Set("center", Point{}).Set("radius", 1000);
    const auto shape = PointShape(cap.centre).Set("poly", disc).Set("height", 600);
    // The unit goes into the model first, because the cap refers to it by the id that Append
    // returns.
    const int unit = model.Append(Object("Rix2CustomPileCapUnit").Set("name", "CT-1").Set("shape", shape));
    // An underside of -1400 is written as -1.400000 and the top, 600 higher, as -0.800000. Such
    // plain numbers are absolute, so levelId does not shift the cap.
    model.Append(Element("Rix2PointPileCap", "CT", cap.levelId)
                     .Set("bottomElev", std::to_string(cap.underside / 1000))
                     .Set("topElev", std::to_string((cap.underside + 600) / 1000))
                     .Set("children", Value::Refs({unit})));
}

// Four piles per shape combine both hands of the outline with plain and mirrored placement.
TEST(Piles, OutlineIsTheSourcePolygonAlsoAfterAReimport)
{
    const std::pair<const std::vector<Point>&, const wchar_t*> sections[] = {
        {LShape, L"混凝土L形桩"}, {TShape, L"混凝土T形桩"}, {ZShape, L"混凝土Z形桩"}, {Wedge, L"自定义截面桩"}};
    for (const auto& [corners, family] : sections) {
        Model model = Ground();
        std::vector<std::vector<Point>> expected;
        for (const bool isOtherHand : {false, true}) {
            for (const bool isMirror : {false, true}) {
                // Turned by 0.7, and for two of the four piles also reflected, so the family has
                // to be recognised from an outline that is not square to the axes.
                const auto polygon = Placed(corners, {}, 0.7, isOtherHand);
                const auto shape =
                    At({1000, 2000}, 0.5, isMirror).Set("localCoordinate", Coordinates({-50000, 7000}, -2.1));
                // The corners are moved by (30, 40) and the section is given the same offset. The
                // two cancel out, so the expected outline starts from the unmoved polygon.
                model.Append(Sectional(PolygonSection(Placed(polygon, {30, 40}), {30, 40}), shape));
                // First the pile's own point, angle and mirroring, then the local system. A turn
                // and a shift cannot be swapped, so the other order would put the outline
                // elsewhere.
                expected.push_back(Placed(Placed(polygon, {1000, 2000}, 0.5, isMirror), {-50000, 7000}, -2.1));
            }
        }
        Host host;
        // The first run creates the piles and the second updates them. Both must give the same
        // outlines, without a warning.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT(host.Import(model).warnings, IsEmpty());
            for (int i = 0; i < std::ssize(expected); ++i) {
                EXPECT_TRUE(IsOutline(*host.BodyOf(i + 2), expected[i])) << "run " << run << ", pile " << i;
                // Only the start is compared, since the name may go on with a number, as in
                // 自定义截面桩1.
                EXPECT_TRUE(host.FamilyNameOf(i + 2).starts_with(family));
            }
        }
    }
}

// The rectangle has its centre at (300, 200) from its origin. Subtracting that from the insertion
// point (1000, 2000) puts the pile's centre at (700, 1800), hence x from 400 to 1000 and y from
// 1600 to 2000. Adding it would give 1000 to 1600 and 2000 to 2400.
TEST(Piles, TheOffsetOfARecognisedSectionIsSubtracted)
{
    Host host;
    host.Import(Ground().Add(10, Sectional(PolygonSection(Rectangle({0, 0}, {600, 400})))));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {400, 1600, -10500}, {1000, 2000, -1500}));
}

// The axis goes through the centroid, not through the middle of the box. Pile 10 stands at (50000,
// 7000) and so begins at (49800, 6800). The doubled profile of pile 11 has its centroid at (400,
// 400) and begins at (600, 1600).
TEST(Piles, ParametricProfilesAreCentredOnTheAxisAndNeverTakenForEachOther)
{
    // The centroid of this L is (200, 200).
    const std::vector<Point> corner = {{0, 0}, {480, 0}, {480, 240}, {240, 240}, {240, 480}, {0, 480}};
    const auto model = Ground()
                           .Add(10, Parametric(-9000, corner, {50000, 7000}))
                           .Add(11, Parametric(-7000, Scaled(corner, 2)))
                           .Add(12, Parametric(-6000, Placed(corner, {70, 80})))
                           .Add(13, Parametric(-6000, Rectangle({0, 0}, {400, 400})))
                           .Add(14, Parametric(-6000, Rectangle({0, 0}, {600, 400})));
    Host host;
    for (int run = 0; run < 2; ++run) {
        host.Import(model);
        EXPECT_TRUE(IsBox(host.BoxOf(10), {49800, 6800, -9000}, {50280, 7280, -1000}));
        EXPECT_TRUE(IsBox(host.BoxOf(11), {600, 1600, -7000}, {1560, 2560, -1000}));
        EXPECT_TRUE(IsBox(host.BoxOf(12), {800, 1800, -6000}, {1280, 2280, -1000}));
        EXPECT_TRUE(IsBox(host.BoxOf(14), {700, 1800, -6000}, {1300, 2200, -1000}));
        // These two profiles differ only by a shift of (70, 80), which centring removes, so they
        // share one type.
        EXPECT_EQ(host.ElementOf(12).GetType(), host.ElementOf(10).GetType());
        // Five piles make do with three families, and the second run must not add another.
        EXPECT_EQ(vela::IFamily::GetAllFamilies(&host.Document()).size(), 3u);
    }
}

// All cases go into one model, because the name of a type depends on the names and profiles that
// came before it. Reordering the cases changes the expected names.
TEST(Piles, TypeNames)
{
    // One name at different scales stands for different profiles, which must not end up in one
    // type.
    const auto flanged = [](const std::string& name, double scale) {
        return Sectional(PolygonSection(Scaled(LShape, scale))).Set("name", name);
    };
    // A at scale 1 stays A and scale 2 becomes A_2. The name A_3 is then taken by a pile called
    // so, which moves scale 3 on to A_4, while a return to scale 1 finds A again. A name that
    // already ends in a number counts on from it, so a second profile called A_3 becomes A_3_4.
    // The last case goes one past 2147483647, the largest signed 32-bit value, so the number needs
    // a wider type.
    const std::pair<Object, const wchar_t*> cases[] = {
        {Sectional(RectangleSection(600, 400)), L"P_600X400-C35"},
        {Sectional(CircleSection(300)).Drop("concreteGrade"), L"P_300-楼层混凝土强度等级"},
        {Sectional(PolygonSection(Wedge)), L"P-C35"},
        {Sectional(PolygonSection(Rectangle({-300, -200}, {300, 200}))), L"P_600X400-C35-C35"},
        {Parametric(-9000), L"P_400X400-C35"},
        {Parametric(-9000, ZShape), L"P_Z型-C35"},
        {flanged("A", 1), L"A-C35"},
        {flanged("A", 2), L"A_2-C35"},
        {flanged("A_3", 5), L"A_3-C35"},
        {flanged("A", 3), L"A_4-C35"},
        {flanged("A", 1), L"A-C35"},
        {flanged("A", 2).Set("concreteGrade", "C40"), L"A_2-C40"},
        {flanged("A_3", 1), L"A_3_4-C35"},
        {flanged("B_2147483647", 1), L"B_2147483647-C35"},
        {flanged("B_2147483647", 2), L"B_2147483647_2147483648-C35"},
    };
    Model model = Ground();
    for (const auto& c : cases)
        model.Append(c.first);
    Host host;
    host.Import(model);
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(host.TypeNameOf(i + 2), cases[i].second);
}

// The length belongs to the pile and not to its type, for a circle as well as for a free polygon.
TEST(Piles, PilesOfOneTypeKeepTheirOwnLengths)
{
    for (const Object& section : {CircleSection(300), PolygonSection(Wedge)}) {
        const auto piles = [&](double first, double second) {
            return Ground()
                .Add(10, Sectional(section).Set("height", first))
                .Add(11, Sectional(section).Set("height", second));
        };
        Host host;
        host.Import(piles(9000, 12000));
        // Kept as a pointer, so the checks after the second import ask for the very same type
        // object and not for an equal one.
        const auto* pType = host.ElementOf(10).GetType();
        EXPECT_EQ(host.BoxOf(10).GetMin().z, -10500);
        EXPECT_EQ(host.BoxOf(11).GetMin().z, -13500);

        // One pile grows while the other shrinks, so a length shared through the type would show.
        // From the top at -1500, 15000 leads to -16500 and 4000 to -5500.
        host.Import(piles(15000, 4000));
        EXPECT_EQ(host.BoxOf(10).GetMin().z, -16500);
        EXPECT_EQ(host.BoxOf(11).GetMin().z, -5500);
        // The parameter has to follow the new length together with the body.
        EXPECT_EQ(host.ParameterOf(11, L"Volume"), host.BodyOf(11)->GetVolume());
        EXPECT_EQ(host.ElementOf(10).GetType(), pType);
        EXPECT_EQ(host.ElementOf(11).GetType(), pType);
    }
}

TEST(Piles, AnUpdateMovesReshapesAndReplacesWhatWasDeleted)
{
    Host host;
    host.Import(Ground().Add(10, Sectional(PolygonSection(LShape))).Add(11, Sectional(CircleSection(300))));
    // Deleted in the document itself, not by an import. The next import meets an entity whose
    // element is gone and has to create it again.
    host.Document().DeleteElement(host.ElementOf(11).GetElementId());
    // An elevation of 0 is absolute, so the level no longer matters and the pile reaches from 0 to
    // -9000. The wedge keeps its origin at the new point, which gives x from 5000 to 5500.
    const auto changed =
        Sectional(PolygonSection(Wedge), At({5000, 0})).Set("topElev", "0").Set("concreteType", "水下");
    host.Import(Ground().Add(10, changed).Add(11, Sectional(CircleSection(300))));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {5000, 0, -9000}, {5500, 300, 0}));
    EXPECT_EQ(host.FamilyNameOf(10), L"自定义截面桩1");
    EXPECT_EQ(host.ParameterOf(10, L"ConcreteType"), 4);
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Created));
}

// Each case also asks for another place or shape, so an update that stopped halfway would change
// the snapshot. One host serves all cases, and each must leave it as the first import did.
TEST(Piles, ARefusedUpdateIsListedAndLeavesThePileAlone)
{
    const auto moved = [](const Object& section) { return Sectional(section, At({5000, 0})); };
    // A length of 5e-5 counts as none. The last pile comes to the same length through its foot,
    // which lies 0.00005 under the level at -1000.
    const std::pair<Object, const wchar_t*> cases[] = {
        {moved(CircleSection(-300)), L"生成桩失败"},
        {moved(RectangleSection(-400, 400)), L"生成桩失败"},
        {moved(CircleSection(300)).Set("height", 5e-5), L"桩的高度为0，不予导入"},
        {Parametric(-1000.00005), L"参数化桩的高度值为0,不予导入"}};
    Host host;
    host.Import(Ground().Add(10, Sectional(CircleSection(300))));
    const auto before = host.Snapshot();
    for (const auto& [pile, message] : cases) {
        EXPECT_EQ(host.Import(Ground().Add(10, pile)).omissions.size(), 1u);
        EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Rejected, message));
        EXPECT_EQ(host.Snapshot(), before);
    }
}

// Without a cap the pile ends at its level. A cap in question has to be crossed by the axis and
// have its underside above the foot, and the lowest such underside becomes the top, even at 300
// above the level. An underside 2400 above the level is not reached.
TEST(Piles, AParametricPileEndsUnderTheLowestCapItRunsInto)
{
    // The order of two caps is swapped in pairs, since the result must not depend on it. For the
    // cap at (1900, 2900) the axis is about 1273 from the centre and outside the radius of 1000,
    // although the nearest corner of the pile, at about 990, is inside. The axis decides, so that
    // pile still ends at its level.
    const struct
    {
        const char* what;
        double level, foot;
        std::vector<Cap> caps;
        double top;
    } cases[] = {
        {"no cap", 0, -9000, {}, 0},
        {"level above zero", 20000, 14000, {{19200}}, 19200},
        {"level below zero", -20000, -26000, {{-20800}}, -20800},
        {"lower cap first", 0, -9000, {{-1400}, {-800}}, -1400},
        {"lower cap last", 0, -9000, {{-800}, {-1400}}, -1400},
        {"cap on the level first", 0, -9000, {{0}, {600}}, 0},
        {"cap on the level last", 0, -9000, {{600}, {0}}, 0},
        {"cap above the level", 0, -9000, {{300}}, 300},
        {"foot between level and cap", 0, 100, {{300}}, 300},
        {"cap below the foot", -20000, -21000, {{-22000}}, -20000},
        {"cap at the foot", 0, -1000, {{-1000}}, 0},
        {"in the cap's box only", 0, -9000, {{-800, {1900, 2900}}}, 0},
        {"into a cap of the level above", 0, -9000, {{-800, {1000, 2000}, 2}}, -800},
        {"far below a cap of the level above", 0, -9000, {{2400, {1000, 2000}, 2}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model model = Ground(c.level).Level(2, "1F", c.level + 3000);
        model.Add(10, Parametric(c.foot)).Add(11, Sectional(CircleSection(300)));
        for (const Cap& cap : c.caps)
            AddCap(model, cap);
        Host host;
        // The second run starts from a pile that may already end at a cap and must arrive at the
        // same top.
        for (int run = 0; run < 2; ++run) {
            EXPECT_THAT(host.Import(model).omissions, IsEmpty());
            EXPECT_TRUE(IsBox(host.BoxOf(10), {800, 1800, c.foot}, {1200, 2200, c.top}));
            // The top of this pile comes from topElev, so the caps leave it alone.
            EXPECT_EQ(host.BoxOf(11).GetMax().z, c.level - 500);
        }
    }
}

// The case under test is imported with two good piles, one of each kind, which must be there
// whatever happens to it.
TEST(Piles, ABadOneCostsOnlyItself)
{
    const auto circle = [] { return Sectional(CircleSection(300)); };
    // Zero and negative sizes take different ways: a width of 0 is rejected, while -400 gets
    // further and is skipped for want of a family. A foot at -1000 lies on the level and one at
    // -900 lies 100 above it, so neither leaves a length. In the rejected polygon the edge from
    // (0, 0) to (400, 400) crosses the one from (400, 0) to (0, 300).
    const struct
    {
        Object pile;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {circle().Drop("topElev"), Outcome::Created, L"rix中无topElev值，导致标高偏移不正确"},
        {circle().Set("height", 0), Outcome::Rejected, L"桩的高度为0，不予导入"},
        {circle().Set("height", -1), Outcome::Rejected, L"桩的高度为0，不予导入"},
        {circle().Drop("name"), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {circle().Set("shape", PointShape({})), Outcome::Skipped, L"pSectionShape为空"},
        {Sectional(CircleSection(0)), Outcome::Rejected, L"圆形桩的半径为0"},
        {Sectional(RectangleSection(0, 0)), Outcome::Rejected, L"矩形桩的宽度为0"},
        {Sectional(RectangleSection(400, 0)), Outcome::Rejected, L"矩形桩的高度为0"},
        {Sectional(RectangleSection(-400, 400)), Outcome::Skipped, L"pFamily为空"},
        {Sectional(CircleSection(-300)), Outcome::Skipped, L"生成桩失败"},
        {Sectional(PolygonSection({{0, 0}, {400, 400}, {400, 0}, {0, 300}})), Outcome::Rejected, L"桩轮廓有问题"},
        {Parametric(-1000), Outcome::Rejected, L"参数化桩的高度为0，不予导入"},
        {Parametric(-900, LShape), Outcome::Rejected, L"参数化桩的高度值为0,不予导入"},
        {Parametric(-9000, Wedge), Outcome::Skipped, L""},
        {Parametric(-9000).Set("shape", PointShape({})), Outcome::Rejected, L"暂不支持的构件类型"},
        {Parametric(-9000).Set("shape", At({}).Set("poly", Polygon(LShape))), Outcome::Skipped,
         L"pRix2Coordinates3d 是空指针"},
    };
    for (const auto& c : cases) {
        Host host;
        host.Import(Ground().Add(10, c.pile).Add(11, circle()).Add(12, Parametric(-9000, LShape)));
        EXPECT_TRUE(HasOutcome(host.Entity(10), c.outcome, c.message));
        // The two neighbours make 2. A third element is right only if the case counts as created.
        EXPECT_EQ(host.Document().GetElementsByCategory(BICU_PILE).size(), c.outcome == Outcome::Created ? 3u : 2u);
        if (c.outcome == Outcome::Created) {
            // Without topElev the pile begins at the level itself instead of 500 below it.
            EXPECT_EQ(host.BoxOf(10).GetMax().z, -1000);
        }
    }
}

TEST(Piles, AFailedCreationLeavesNothingBehind)
{
    Host host;
    auto& faults = host.Document().GetFaults();
    // Hits the second level, which leaves pile 10 with a reference to a level that has no element.
    faults.refusesCreation = [](const vela::IElement& element) { return element.GetName() == L"lost"; };
    // Only pile 11 is 5000 high, the others are 9000. This refusal comes when the pile can already
    // build a body, so the final count shows that it was taken out again.
    faults.refusesRegeneration = [](const vela::IElement& pile) {
        return pile.BuildBody()->GetBox().GetSize().z == 5000;
    };
    const auto pile = [] { return Sectional(CircleSection(300)); };
    host.Import(Ground()
                    .Level(2, "lost", 0)
                    .Add(10, pile().Set("level", Value::Ref(2)))
                    .Add(11, pile().Set("height", 5000))
                    .Add(12, pile()));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Skipped, L"该levelId不存在：2"));
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Skipped, L"生成桩失败"));
    EXPECT_TRUE(HasOutcome(host.Entity(12), Outcome::Created));
    EXPECT_EQ(host.Document().GetElementsByCategory(BICU_PILE).size(), 1u);
}

TEST(Piles, AForeignTFamilyIsLeftAlone)
{
    Host host;
    // Stands for a family that was in the document before the import. The importer must put its
    // own beside it, with a suffix, instead of using this one.
    FindOrCreateFamilyType(host.Document(), {.familyName = L"混凝土T形桩", .category = BICU_PILE, .typeName = L"old"});
    host.Import(Ground().Add(10, Sectional(PolygonSection(TShape))));
    EXPECT_EQ(host.FamilyNameOf(10), L"混凝土T形桩_1");
}

TEST(Piles, WithoutAConfigurationProfilesAreNotChecked)
{
    // The outline that is rejected with 桩轮廓有问题 when the configuration is present.
    const auto crossed = Sectional(PolygonSection({{0, 0}, {400, 400}, {400, 0}, {0, 300}}));
    Host host;
    // A static call, so it is not tied to this host object. It has to come before the import.
    Host::RemoveConfiguration();
    const auto& run = host.Import(Ground().Add(10, crossed).Add(11, Sectional(CircleSection(300))));
    EXPECT_THAT(run.warnings, Contains(L"pConverterConfig为空"));
    EXPECT_THAT(host.Entity(10).messages, testing::Not(Contains(L"桩轮廓有问题")));
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Created));
}

TEST(Groundwork, TheExampleSurvivesReimportsAnInsertPointAndATranslation)
{
    Host host;
    EXPECT_THAT(host.ImportExample("groundwork").warnings, IsEmpty());
    const auto before = host.Snapshot();
    // The box of the first element of each entity, kept as the reference for the moved import
    // below.
    std::vector<std::pair<int, vela::Box3d>> boxes;
    for (const auto& entity : host.LastRun().entities)
        boxes.emplace_back(entity.id, host.Elements(entity.id).front()->BuildBody()->GetBox());
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(host.ImportExample("groundwork").warnings, IsEmpty());
        EXPECT_EQ(host.Snapshot(), before);
    }

    // The x value lies outside the 32-bit integer range, and its quarter is exact in a double, so
    // a detour through a narrower type would show in the boxes.
    const vela::Vector3d move(-3.5e9 - 0.25, 2e9, 0);
    Host moved;
    moved.TranslateWithPrefix(L"en:");
    // The insert point is subtracted from the coordinates, so passing the negated move shifts the
    // boxes by plus move. It has no height, which is why the z of the move is 0.
    EXPECT_THAT(moved.ImportExample("groundwork", {.insertPoint = -move.Vec2()}).omissions, IsEmpty());
    for (const auto& [id, box] : boxes)
        EXPECT_TRUE(IsBox(moved.Elements(id).front()->BuildBody()->GetBox(), box.GetMin() + move, box.GetMax() + move))
            << id;
}

} // namespace
} // namespace tec::test
