// Isolated foundations and pile caps.
#include "product/Categories.h"
#include "tests/support/Host.h"
#include "vela/model/BuiltInCategories.h"
#include "vela/services/StringUtil.h"

namespace tec::test {
namespace {

using namespace TectonCategoryUniIdentities;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using vela::Constants::MATH_PI;
using vela::Constants::MATH_PI_2;

constexpr char Isolated[] = "Rix2PointIsolatedFD";
constexpr char PileCap[] = "Rix2PointPileCap";

// All four sides differ in length and no axis is one of symmetry, so a wrong turn, a missed mirror
// or a swapped axis shows in the outline.
const std::vector<Point> Wedge = {{0, 0}, {2000, 0}, {1600, 1200}, {0, 800}};
// The first and the third side cross near (889, 444), so there are corners enough but no simple
// area.
const std::vector<Point> BowTie = {{0, 0}, {2000, 1000}, {2000, 0}, {0, 800}};
const std::vector<Point> TwoPoints = {{0, 0}, {2000, 0}};

Object Container(const char* className)
{
    return Element(className, "J", 1).Set("bottomElev", "bottom-0.2").Set("topElev", "bottom+0.5");
}

/// On a level at 1000, so that the bottom of a container lies at 800. Its units get the ids after its own.
struct Ground : Model
{
    Ground() { Level(1, "1F", 1000); }

    // Adds the units as objects of their own and lets the container refer to them by id. Container
    // 10 with two units uses up 10, 11 and 12. Containers spaced ten apart therefore have room for
    // nine units each.
    Ground& With(int id, Object container, const std::vector<Object>& units)
    {
        std::vector<int> ids;
        // The size is read before emplace_back adds the new id, so the first unit gets id + 1.
        for (const Object& unit : units)
            Add(ids.emplace_back(id + 1 + static_cast<int>(ids.size())), unit);
        Add(id, container.Set("children", Value::Refs(ids)));
        return *this;
    }

    Ground& With(int id, const char* className, const std::vector<Object>& units)
    {
        return With(id, Container(className), units);
    }
};

Object Unit(const char* className, const Object& shape)
{
    return Object(className).Set("name", "U").Set("concreteGrade", "C35").Set("shape", shape);
}

// The rectangle is centred on the insertion point. A test that wants a polygon passes 1 by 1 and
// then replaces the section, which makes these two numbers irrelevant.
Object Step(double width, double depth, double height, const Object& shape = PointShape({}))
{
    return Unit("Rix2SectionIsolatedFDUnit", shape)
        .Set("section", RectangleSection(width, depth))
        .Set("height", height);
}

Object Outlined(const std::vector<Point>& corners, Point at = {}, double angle = 0, double height = 500)
{
    return PointShape(at, angle).Set("poly", Polygon(corners)).Set("height", height);
}

// The base point is the point of the outline that lands on the insertion point. With a base of
// (100, 50) and no turn, a corner at (0, 0) ends up at (-100, -50) from there.
Object InSystem(Object pointShape, Point origin, double angle, Point base = {})
{
    return pointShape.Set("baseInsertPt", base).Set("localCoordinate", Coordinates(origin, angle));
}

// The height on the unit counts for this kind: setting it to 0 rejects the foundation although the
// outlined shape still says 500.
Object Custom(const Object& shape)
{
    return Unit("Rix2CustomIsolatedFDUnit", shape).Set("height", 500);
}

Object Parametric(int kind, const std::string& values)
{
    return Unit("Rix2ParametricIsolatedFDUnit", Outlined(Wedge))
        .Set("params", Object("Rix2BuildParams").Set("ID", kind).Set("params", values));
}

Object CapUnit(const Object& shape)
{
    return Unit("Rix2CustomPileCapUnit", shape);
}

Object RectangleCap(double width, double depth, Object shape)
{
    return Unit("Rix2SectionPileCapUnit", shape.Set("height", 500)).Set("section", RectangleSection(width, depth));
}

std::size_t CountFamilies(Host& host)
{
    return vela::IFamily::GetAllFamilies(&host.Document()).size();
}

TEST(Footings, SteppedFoundationInATurnedSystem)
{
    // Local (1000, 0) turned by a quarter becomes (0, 1000), so both steps are centred on (5000,
    // 8000) and the width of 2400 runs along y, from 6800 to 9200.
    const auto shape = InSystem(PointShape({1000, 0}), {5000, 7000}, MATH_PI_2);
    Host host;
    // The second step's elevation of 0.4 counts from the container's bottom: 800 + 400 = 1200,
    // just where the first step ends.
    host.Import(Ground().With(
        10, Isolated,
        {Step(2400, 1600, 400, shape), Step(1200, 800, 300, shape).Set("bottomElev", 0.4).Drop("concreteGrade")}));

    const auto steps = host.Elements(10);
    ASSERT_THAT(steps, SizeIs(2));
    EXPECT_TRUE(IsBox(steps[0]->BuildBody()->GetBox(), {4200, 6800, 800}, {5800, 9200, 1200}));
    EXPECT_TRUE(IsBox(steps[1]->BuildBody()->GetBox(), {4600, 7400, 1200}, {5400, 8600, 1500}));
    EXPECT_NEAR(*steps[0]->GetParameters()->GetDouble(vela::ParameterDefinitionId::Volume), 1.536e9, 1);
    EXPECT_NEAR(steps[1]->GetVolume(), 0.288e9, 1);
    EXPECT_EQ(steps[0]->GetCategory(), BICU_ISOLATED_FOUNDATION);
    EXPECT_TRUE(steps[0]->IsJoined());
    // The grade carries over, and the same name with other sizes is another type.
    EXPECT_EQ(steps[1]->GetType()->GetName(), L"U-C35 (2)");
    EXPECT_THAT(host.LastRun().warnings, IsEmpty());
}

TEST(Footings, PileCapWithAnArcReportsItsTopAndLeavesNoLines)
{
    // The third value of the second corner bends the side that follows into a half circle, from
    // (2000, 0) to (2000, 1000), which reaches out to x = 2500.
    const auto roundEnded =
        Object("Rix2Polygon").Set("loops", Value::List({{{0, 0}, {2000, 0, 1}, {2000, 1000}, {0, 1000}}}));
    const auto circle = Object("Rix2CirclePolygon").Set("center", Point{2000, 1000}).Set("radius", 500);
    // This system maps local (x, y) to (10000 - y, x), so the long side runs along y and the
    // circle's centre (2000, 1000) lands on (9000, 2000).
    auto face = FaceShape({}, 600).Set("localCoordinate", Coordinates({10000, 0}, MATH_PI_2));
    Host host;
    host.Import(Ground()
                    .With(10, "Rix2FacePileCap", {CapUnit(face.Set("poly", roundEnded))})
                    .With(20, "Rix2FacePileCap", {CapUnit(face.Set("poly", circle))}));

    EXPECT_TRUE(IsBox(host.BoxOf(10), {9000, 0, 800}, {10000, 2500, 1400}));
    EXPECT_NEAR(host.ParameterOf(10, L"Volume"), (2e6 + MATH_PI * 500 * 500 / 2) * 600, 1);
    EXPECT_EQ(host.ElementOf(10).GetCategory(), BICU_CONCRETE_PILE_FOUNDATION_CAP);
    // The top is measured from the level and not from the cap's bottom: 800 + 600 - 1000 = 400.
    EXPECT_NEAR(host.ElementOf(10).GetPositionBehavior()->GetTopAbovePlane(), 400, Tolerance);
    EXPECT_EQ(host.ParameterOf(10, L"ColumnHeight"), 600);
    EXPECT_EQ(host.ParameterOf(10, L"ProtectiveLayer"), 25);
    EXPECT_EQ(host.TypeNameOf(10), L"U-C35");
    EXPECT_EQ(host.FamilyNameOf(20), L"自定义截面承台2");
    const auto center = host.ElementOf(20).GetPositionBehavior()->GetControlPoints().front();
    EXPECT_TRUE(vela::Vector3dUtils::IsEqual(center, {9000, 2000, 800}, Tolerance));
    EXPECT_THAT(host.Document().GetElementsByCategory(vela::BuiltInCategoryUniIdentities::BICU_MODEL_LINE), IsEmpty());
}

TEST(Footings, OutlineFollowsItsShapeAndEachKindHasItsOwnMirror)
{
    constexpr double s = 0.3, t = -1.1;
    // At 5e8 a double still resolves far less than a thousandth of a millimetre, while a float
    // would be off by up to 16.
    constexpr Point at{1000, 2000}, origin{-5e8, 7000}, base{300, 100};
    const Point inWorld = Placed({at}, origin, t).front();
    const auto fromBase = Placed(Wedge, {-base.x, -base.y});
    const auto plain = Outlined(Wedge, at, s);
    const auto mirrored = Outlined(Wedge, at, s).Set("mirrorFlag", true);
    // Without a mirror both kinds agree. With one, an isolated foundation turns by an extra half
    // circle and counts the system's angle twice, s + 2t + pi = 1.24. A pile cap turns by -s =
    // -0.3 on its own but by s - t = 1.4 in a system. Code shared by both kinds would have to keep
    // these formulas apart.
    const struct
    {
        Object shape;
        std::vector<Point> isolated, pileCap;
    } cases[] = {
        {plain, Placed(Wedge, at, s), Placed(Wedge, at, s)},
        {InSystem(plain, origin, t, base), Placed(fromBase, inWorld, s + t), Placed(fromBase, inWorld, s + t)},
        {mirrored, Placed(Wedge, at, s + MATH_PI, true), Placed(Wedge, at, -s, true)},
        {InSystem(mirrored, origin, t, base), Placed(fromBase, inWorld, s + 2 * t + MATH_PI, true),
         Placed(fromBase, inWorld, s - t, true)},
        {FaceShape(Wedge, 500).Set("localCoordinate", Coordinates(origin, t)), Placed(Wedge, origin, t),
         Placed(Wedge, origin, t)},
    };
    for (const auto& [shape, isolated, pileCap] : cases) {
        Host host;
        // The second import meets the elements of the first, so updating has to place an outline
        // by the same rule as creating.
        for (int run = 0; run < 2; ++run) {
            host.Import(Ground().With(10, Isolated, {Custom(shape)}).With(20, PileCap, {CapUnit(shape)}));
            EXPECT_TRUE(IsOutline(*host.BodyOf(10), isolated)) << shape.Text();
            EXPECT_TRUE(IsOutline(*host.BodyOf(20), pileCap)) << shape.Text();
        }
    }
}

TEST(Footings, EachParametricKindNamesItsValuesInOrder)
{
    // The values are 1500, 1400, 1300 and so on.
    const struct
    {
        std::vector<int> kinds;
        const wchar_t* names;
        // Size of the box around the body. Not every height adds to it: kind 2 reaches 700 + 600 +
        // 500 = 1800 without h, and kind 412 leaves out h4. Kind 3 names b before a, so its 1500
        // runs along y. For 376 the height is a product, H times N.
        vela::Vector3d block;
    } cases[] = {
        {{1}, L"a b a1 b1 h h1", {1500, 1400, 2100}},
        {{2}, L"a b a1 b1 a2 b2 a3 b3 h1 h2 h3 h", {1500, 1400, 1800}},
        {{3}, L"b a b1 a1 b2 a2 h1 h2 h3", {1400, 1500, 2400}},
        {{4}, L"a b a1 b1 a2 b2 a3 b3 a4 b4 h1 h2 h3 h", {1500, 1400, 1200}},
        {{5}, L"a b a1 b1 a2 b2 h1 h2", {1500, 1400, 1700}},
        {{24}, L"a b a1 b1 h h1 h2", {1500, 1400, 3000}},
        {{374}, L"a b a1 b1 h1 h2", {1500, 1400, 2100}},
        {{375, 382}, L"a b a1 b1 a3 b3 a4 b4 h1 h2 h3", {1500, 1400, 1300}},
        {{376}, L"B H N", {1500, 1500, 1400 * 1300}},
        {{378, 379, 380}, L"a1 b1 a2 b2 a3 b3 h1 h2", {1500, 1400, 1700}},
        {{412}, L"a b x1 x2 y1 y2 h1 h2 h3 h4", {1500, 1400, 2400}},
    };
    for (const auto& [kinds, text, block] : cases) {
        const auto names = vela::StringUtil::SplitString(text, L" ", false);
        std::string values;
        // Stops one short, so the string lacks the last number and already ends in a semicolon.
        // Foundation 20 takes it like that, and foundation 10 gets the last number appended.
        for (std::size_t i = 0; i + 1 < names.size(); ++i)
            values += std::to_string(1500 - 100 * i) + ";";
        // With 6 names this is 1000, equal to 1500 - 100 * 5. The arithmetic is unsigned: 16 names
        // would give 0 and 17 would wrap around.
        const std::string last = std::to_string(1600 - 100 * names.size());

        for (const int kind : kinds) {
            SCOPED_TRACE(kind);
            Host host;
            // The surplus 77 has to be ignored, whereas one missing value rejects the foundation
            // and the warning names the number required.
            host.Import(Ground()
                            .With(10, Isolated, {Parametric(kind, values + last + ";77")})
                            .With(20, Isolated, {Parametric(kind, values)}));
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_EQ(host.ParameterOf(10, names[i]), 1500 - 100 * i);
            EXPECT_EQ(host.BoxOf(10).GetSize(), block);
            EXPECT_TRUE(host.BodyOf(10)->IsApproximate());
            EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Rejected, L"参数化独立基础参数非法无法创建"));
            EXPECT_THAT(host.LastRun().warnings,
                        ElementsAre(testing::EndsWith(L"小于" + std::to_wstring(names.size()))));
        }
    }
}

TEST(Footings, ABadUnitCostsWhatItMustAndSaysWhy)
{
    const auto face = [](const std::vector<Point>& corners, double thickness) {
        return FaceShape(corners, thickness).Set("localCoordinate", Coordinates({}, 0));
    };
    // Beside a sound unit, which is lost with it when `elements` is 0.
    const struct
    {
        const char* container;
        // Similar faults can cost different amounts. Two corners reject a whole cap when they come
        // with a point shape, but lose only the unit with a face shape. A zero in fourth place
        // spoils kind 376 although it names three values.
        Object unit;
        // How many units of container 10 survive: 0 when the fault rejects the container as a
        // whole, 1 when the bad unit is dropped and its sound neighbour is still built.
        std::size_t elements;
        const wchar_t* reason;
    } cases[] = {
        {Isolated, Step(0, 800, 300), 0, L"矩形独立基础的参数值为0"},
        {Isolated, Custom(Outlined(Wedge)).Set("height", 0), 0, L"矩形独立基础的参数值为0"},
        {Isolated, Parametric(376, "240;120;3;0"), 0, L"参数化独立基础参数非法无法创建"},
        {Isolated, Parametric(6, "240;120;3"), 0, L"参数化独立基础参数非法无法创建"},
        {Isolated, Parametric(377, "240;120;3"), 0, L"不等高砖大放脚独立基础不支持导入"},
        {Isolated, Parametric(376, "1e200;120;3"), 1, L"尺寸参数非法"},
        {Isolated, Parametric(1, "").Drop("params"), 1, L"pBuildParams为空"},
        {Isolated, Step(800, 800, -300), 1, L"尺寸参数非法"},
        {Isolated, Custom(PointShape({})), 1, L"11的pRixPolygon为空"},
        {Isolated, Custom(Outlined(Wedge).Drop("insertPt")), 1, L"pInsertPt为空"},
        {Isolated, Custom(Outlined(TwoPoints)), 1, L"轮廓的顶点数量不足"},
        {Isolated, Custom(face(BowTie, 0)), 1, L"截面轮廓有问题"},
        {Isolated, Custom(FaceShape(Wedge, 0)), 1, L"does not import this form"},
        {Isolated, CapUnit(Outlined(Wedge)), 1, L"未知的独立基础单元类型"},
        {Isolated, Step(1, 1, 0, Outlined(Wedge)).Set("section", PolygonSection(Wedge)), 1, L"独立基础高度值不能为0"},
        {PileCap, RectangleCap(0, 800, PointShape({})), 0, L"桩承台的长度或宽度为0"},
        {PileCap, CapUnit(Outlined(TwoPoints)), 0, L"桩承台截面轮廓有问题"},
        {PileCap, CapUnit(face(TwoPoints, 500)), 1, L"截面轮廓有问题"},
        {PileCap, CapUnit(face(Wedge, 0)), 1, L"桩承台的高度为0"},
        {PileCap, CapUnit(Outlined(Wedge, {}, 0, 0)), 1, L"桩承台的高度为0"},
        {PileCap, CapUnit(Outlined(BowTie)), 1, L"截面轮廓有问题"},
        {PileCap, CapUnit(InSystem(Outlined(Wedge), {}, 0).Drop("baseInsertPt")), 1, L"pBaseInsertPt为空"},
        {PileCap, CapUnit(Outlined(Wedge).Set("localCoordinate", Value::Ref(999))), 1, L"pRix2Coord为空！"},
    };
    for (const auto& [container, unit, elements, reason] : cases) {
        SCOPED_TRACE(unit.Text());
        // Compares addresses and not text. This works because the cases store the constant
        // Isolated itself; a literal with the same letters could compare unequal and pick the
        // wrong unit.
        const auto sound = container == Isolated ? Step(900, 900, 300) : CapUnit(Outlined(Wedge));
        Host host;
        host.Import(Ground().With(10, container, {unit, sound}).With(20, container, {sound}));
        EXPECT_THAT(host.Elements(10), SizeIs(elements));
        EXPECT_THAT(host.LastRun().omissions,
                    ElementsAre(testing::Field(&Omission::reason, testing::HasSubstr(reason))));
        // The extra one belongs to container 20. A higher count would mean that a failed unit had
        // left its element in the document.
        EXPECT_THAT(host.Document().GetElementsByCategory(host.ElementOf(20).GetCategory()), SizeIs(elements + 1));
    }
}

TEST(Footings, UnitsThatBorrowTheProfileOfTheirTypeAllGetTheSameOne)
{
    const auto shifted = InSystem(PointShape({}), {}, 0, {100, 50});
    const auto section = [](const Object& shape) {
        return Step(1, 1, 500, shape).Set("section", PolygonSection(Wedge));
    };
    const auto cap = RectangleCap(1600, 1200, shifted);
    Host host;
    // Container 10 makes its type first, without a base point. The units of 20 have the same name,
    // grade and wedge but a shift of (-100, -50), which the second of them must neither lose nor
    // apply twice.
    host.Import(Ground()
                    .With(10, Isolated, {section(Outlined(Wedge))})
                    .With(20, Isolated, {section(shifted), section(shifted)})
                    .With(30, PileCap, {cap, cap}));

    for (const std::size_t unit : {0, 1}) {
        EXPECT_TRUE(IsOutline(*host.Elements(20).at(unit)->BuildBody(), Placed(Wedge, {-100, -50})));
        EXPECT_TRUE(IsOutline(*host.Elements(30).at(unit)->BuildBody(), Rectangle({-900, -650}, {700, 550})));
    }
}

TEST(Footings, AFailedPileCapCostsNoOther)
{
    Host host;
    int count = 0;
    // Refuses the second instance only. The kind is tested before the counter moves, so families
    // and types do not count, and cap 20 is the one hit.
    host.Document().GetFaults().refusesCreation = [&](const vela::IElement& element) {
        return element.GetKind() == vela::ElementKind::Instance && ++count == 2;
    };
    const auto unit = CapUnit(Outlined(Wedge));
    host.Import(Ground().With(10, PileCap, {unit}).With(20, PileCap, {unit}).With(30, PileCap, {unit}));

    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Created));
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Skipped, L"生成桩承台失败"));
    EXPECT_TRUE(HasOutcome(host.Entity(30), Outcome::Created));
}

TEST(Footings, ABadPileCapLeavesItsTypeToTheOthers)
{
    // Containers 20 and 30 take their definition from container 10, and their units from its unit
    // 11. Container 10 has no level and its unit no shape, so rejecting 20 must leave this
    // definition for 30.
    const auto instance = Container(PileCap).Set("definition", Value::Ref(10));
    const auto unit = [](const std::vector<Point>& corners) {
        return CapUnit(Outlined(corners)).Set("definition", Value::Ref(11));
    };
    Host host;
    host.Import(Ground()
                    .With(10, Container(PileCap).Drop("level"), {CapUnit(Outlined(Wedge)).Drop("shape")})
                    .With(20, instance, {unit(TwoPoints)})
                    .With(30, instance, {unit(Wedge)}));

    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Rejected, L"桩承台截面轮廓有问题"));
    EXPECT_TRUE(IsOutline(*host.BodyOf(30), Wedge));
}

TEST(Footings, ReimportMovesAndTurnsEveryKindInPlace)
{
    // All four are the same block of 2000 by 1000 by 500, so one expected box serves every id. For
    // kind 1 the height is the sum of the last two values, 300 + 200.
    const auto model = [](Point at, double angle) {
        const auto shape = Outlined(Rectangle({-1000, -500}, {1000, 500}), at, angle);
        return Ground()
            .With(10, Isolated, {Step(2000, 1000, 500, shape)})
            .With(20, Isolated, {Parametric(1, "2000;1000;600;500;300;200").Set("shape", shape)})
            .With(30, Isolated, {Custom(shape)})
            .With(40, PileCap, {CapUnit(shape)});
    };
    Host host;
    host.Import(model({0, 0}, 0.4));
    const auto elements = host.Document().GetAllElements();

    for (int run = 0; run < 2; ++run) {
        host.Import(model({7000, 3000}, MATH_PI_2));
        for (const int id : {10, 20, 30, 40}) {
            EXPECT_TRUE(HasOutcome(host.Entity(id), Outcome::Existing));
            EXPECT_TRUE(IsBox(host.BoxOf(id), {6500, 2000, 800}, {7500, 4000, 1300})) << id;
        }
        // Compares the elements themselves, so one that was deleted and made again would fail even
        // with the right box.
        EXPECT_EQ(host.Document().GetAllElements(), elements);
        EXPECT_THAT(host.LastRun().warnings, IsEmpty());
        EXPECT_THAT(host.LastRun().log.GetSuccesses(), IsEmpty());
    }
}

TEST(Footings, ReimportResizesAUnitAndLeavesTheOthersOfItsType)
{
    // At first 10 and 20 are equal, and so are 30, 40 and 60. Then 10 and 40 grow in plan and
    // height, 30 and 50 in height only, and 20 and 60 not at all. Resizing a shared type in place
    // would show in a neighbour's volume.
    const auto model = [](double side, double height) {
        const auto square = [](double size) { return Rectangle({-size / 2, -size / 2}, {size / 2, size / 2}); };
        return Ground()
            .With(10, Isolated, {Step(side, side, height)})
            .With(20, Isolated, {Step(1000, 1000, 500)})
            .With(30, PileCap, {CapUnit(Outlined(square(1000), {}, 0, height))})
            .With(40, PileCap, {CapUnit(Outlined(square(side), {}, 0, height))})
            .With(50, PileCap, {CapUnit(Outlined(square(1000), {}, 0, height + 100))})
            .With(60, PileCap, {CapUnit(Outlined(square(1000)))});
    };
    Host host;
    host.Import(model(1000, 500));
    const std::size_t families = CountFamilies(host);

    for (int run = 0; run < 2; ++run) {
        host.Import(model(2000, 700));
        const std::pair<int, double> volumes[] = {{10, 2.8e9}, {20, 0.5e9}, {30, 0.7e9},
                                                  {40, 2.8e9}, {50, 0.8e9}, {60, 0.5e9}};
        for (const auto& [id, volume] : volumes) {
            EXPECT_TRUE(HasOutcome(host.Entity(id), Outcome::Existing));
            EXPECT_NEAR(host.ElementOf(id).GetVolume(), volume, 1) << id;
            EXPECT_NEAR(host.ParameterOf(id, L"Volume"), volume, 1) << id;
        }
        // Two members change their plan, yet the document gains one family altogether, and the
        // second run adds no more.
        EXPECT_EQ(CountFamilies(host), families + 1);
    }
}

TEST(Footings, ReimportWithAHeightOfZeroKeepsTheBody)
{
    auto unit = Step(1, 1, 500, Outlined(Wedge)).Set("section", PolygonSection(Wedge));
    Host host;
    host.Import(Ground().With(10, Isolated, {unit}));
    const auto before = host.Snapshot();
    // The snapshot must match in full, so the zero has to be noticed before any part of the
    // element is overwritten.
    host.Import(Ground().With(10, Isolated, {unit.Set("height", 0)}));
    EXPECT_THAT(host.Entity(10).messages, Contains(L"独立基础高度值不能为0"));
    EXPECT_EQ(host.Snapshot(), before);
}

TEST(Footings, AReimportThatCannotUpdateAUnitSaysSo)
{
    const auto unit = Step(1, 1, 500, Outlined(Wedge)).Set("section", PolygonSection(Wedge));
    // These reasons have to match in full. A zero height is reported here as a failed creation,
    // while its specific message is kept with the entity, as the test above shows.
    const std::pair<Object, const wchar_t*> cases[] = {
        {Object(unit).Set("height", 0), L"生成独立基础失败"},
        {Object(unit).Set("height", -1), L"尺寸参数非法"},
        {Object(unit).Set("shape", Value::Ref(999)), L"it keeps its earlier element: shape为空"},
    };
    for (const auto& [spoiled, reason] : cases) {
        Host host;
        host.Import(Ground().With(10, Isolated, {Step(900, 900, 300), unit}));
        const auto& run = host.Import(Ground().With(10, Isolated, {Step(900, 900, 300), spoiled}));
        EXPECT_THAT(run.omissions, ElementsAre(testing::Field(&Omission::reason, reason)));
    }
}

TEST(Footings, LevelCopyRepeatsEveryUnit)
{
    Host host;
    host.Import(Ground()
                    .With(10, Isolated, {Step(2000, 1000, 400), Custom(Outlined(Wedge))})
                    .With(20, PileCap, {CapUnit(FaceShape(Wedge, 600).Set("localCoordinate", Coordinates({50, 0}, 0)))})
                    .LevelCopy(2, "2F", 4000, 1));

    const auto foundations = host.Document().GetElementsByCategory(BICU_ISOLATED_FOUNDATION);
    const auto caps = host.Document().GetElementsByCategory(BICU_CONCRETE_PILE_FOUNDATION_CAP);
    ASSERT_THAT(foundations, SizeIs(4));
    ASSERT_THAT(caps, SizeIs(2));
    // The copy keeps its distance from the level: 4000 - 200 = 3800, and the step of 400 ends at
    // 4200.
    EXPECT_TRUE(IsBox(foundations[2]->BuildBody()->GetBox(), {-1000, -500, 3800}, {1000, 500, 4200}));
    EXPECT_TRUE(IsBox(foundations[3]->BuildBody()->GetBox(), {0, 0, 3800}, {2000, 1200, 4300}));
    EXPECT_TRUE(IsBox(caps[1]->BuildBody()->GetBox(), {50, 0, 3800}, {2050, 1200, 4400}));
    EXPECT_EQ(caps[1]->GetType()->GetName(), L"U-C35");
}

TEST(Footings, ExampleMovesWithTheInsertPointAndSurvivesTranslationAndReimport)
{
    constexpr int ids[] = {20, 30, 100, 110, 120};
    std::vector<vela::Box3d> boxes;
    {
        Host plain;
        plain.ImportExample("foundations");
        for (const int id : ids)
            boxes.push_back(plain.BoxOf(id));
    }
    // 3.5e9 does not fit a signed 32-bit integer and -1234.5 is not whole, so narrowing or
    // rounding would show.
    const vela::Vector3d move(3.5e9, -1234.5, 0);
    ImportOptions options;
    options.insertPoint = move.Vec2();
    Host host;
    // With prefixed names, the reimport below has to find its families and types under their
    // translated names.
    host.TranslateWithPrefix(L"T:");
    EXPECT_THAT(host.ImportExample("foundations", options).warnings, IsEmpty());
    // The insert point becomes the new origin and is therefore subtracted: an x of 0 ends up at
    // -3.5e9.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_TRUE(IsBox(host.BoxOf(ids[i]), boxes[i].GetMin() - move, boxes[i].GetMax() - move));

    const auto before = host.Snapshot();
    const std::size_t families = CountFamilies(host);
    EXPECT_THAT(host.ImportExample("foundations", options).omissions, IsEmpty());
    EXPECT_EQ(host.Snapshot(), before);
    EXPECT_EQ(CountFamilies(host), families);
}

} // namespace
} // namespace tec::test
