/*
 * Imports small models of point, line and face beddings and checks the geometry, type names,
 * parameters, outcomes and messages that result. The builders at the top give a sound entity of
 * each kind, and a case changes just the properties it is about with Set or Drop, so a new default
 * in a builder shifts expected numbers far below. Elevation strings count in metres and other
 * lengths in millimetres. Some tests import twice into one host, because what the first run left
 * there decides what the second one does.
 */
#include "product/Categories.h"
#include "product/ProfileInstance.h"
#include "tests/support/Host.h"

#include <numbers>

namespace tec::test {
namespace {

using std::numbers::pi;
using testing::Contains;
using testing::IsEmpty;

// The storey reaches from 1000 to 4000, so "bottom" means 1000 and "top" means 4000 in the
// elevation strings below.
Model Storey()
{
    return Model().Level(1, "1F", 1000);
}

// The corners are relative to the insert point, which by default lies away from the origin so that
// a forgotten move shows in the outline.
Object SectionShape(const std::vector<Point>& corners, Point insertPoint = {5000, 2000})
{
    return Object("Rix2SectionPointShape").Set("insertPt", insertPoint).Set("poly", Polygon(corners));
}

// The top lies at 1000 - 500 = 500 and the thickness is 100, so the body fills z from 400 to 500.
// Section and shape both describe the 1000 by 800 plan and have to be changed together to stay
// consistent.
Object PointBedding(const Object& section = RectangleSection(1000, 800),
                    const Object& shape = SectionShape(Rectangle({-500, -400}, {500, 400})))
{
    return Element("Rix2PointBedding", "J/1", 1)
        .Set("thickness", 100)
        .Set("topElev", "bottom-0.5")
        .Set("section", section)
        .Set("shape", shape);
}

// The order of the corners matters. The first edge runs down the side from 100 to 0, and its
// length is what gives the strip its height; a profile that starts along the bottom leaves the
// height to the section.
const std::vector<Point> FromTheTop = {{0, 100}, {0, 0}, {500, 0}, {500, 100}};

// The strip runs along the x axis, 4000 long and 500 wide, and lies to the right of its curve, at
// y from -500 to 0.
Object StripShape(const Object& curve = Line({0, 0}, {4000, 0}), double width = 500,
                  const std::vector<Point>& profile = FromTheTop)
{
    return LineShape(curve, width).Set("poly", Polygon(profile));
}

// Both ends have a plain number as elevation, which is absolute: 0.5 gives a top at 500 whatever
// the storey. With a height of 100 the body fills z from 400 to 500, like the point bedding.
Object LineBedding(const Object& shape = StripShape(), const Object& section = RectangleSection(500, 100))
{
    return Element("Rix2LineBedding", "DL", 1)
        .Set("startPtTopElev", "0.5")
        .Set("endPtTopElev", "0.5")
        .Set("section", section)
        .Set("shape", shape);
}

// The top lies at 1000 - 600 = 400 and the underside at 250. A positive edge offset grows the
// outline on each side, a negative one shrinks it.
Object FaceBedding(const Object& polygon = Polygon(Rectangle({0, 0}, {4000, 3000})), double edgeOffset = 0)
{
    return Element("Rix2FaceBedding", "DC", 1)
        .Set("thickness", 150)
        .Set("topElev", "bottom-0.6")
        .Set("offSetEdge", edgeOffset)
        .Set("shape", Object("Rix2FaceShape").Set("poly", polygon));
}

// Fills the loops property by hand, for polygons with several loops or none, in the order given.
Object Loops(const std::vector<std::vector<Point>>& loops)
{
    std::vector<Value> lists;
    for (const auto& loop : loops)
        lists.push_back(Value::List({loop.begin(), loop.end()}));
    return Object("Rix2Polygon").Set("loops", Value::List(lists));
}

// The plan is placed twice: first by the shape's own insert point and angle, then by its
// coordinate system. The rectangle is symmetric, so the outline cannot show the mirroring and the
// instance parameter is checked for it.
TEST(Beddings, RectangularPointBeddingHangsFromItsTop)
{
    const auto plan = Rectangle({-500, -400}, {500, 400});
    // The last argument of the coordinate system, 250, must leave the height alone: z still runs
    // from 400 to 500.
    const auto shape = SectionShape(plan)
                           .Set("angle", 0.3)
                           .Set("mirrorFlag", true)
                           .Set("localCoordinate", Coordinates({-9000, 700}, -0.5, 250));
    Host host;
    const auto& run = host.Import(Storey().Add(10, PointBedding(RectangleSection(1000, 800), shape)));

    EXPECT_THAT(run.warnings, IsEmpty());
    EXPECT_TRUE(IsOutline(*host.BodyOf(10), Placed(Placed(plan, {5000, 2000}, 0.3), {-9000, 700}, -0.5)));
    EXPECT_NEAR(host.BoxOf(10).GetMin().z, 400, Tolerance);
    EXPECT_NEAR(host.BoxOf(10).GetMax().z, 500, Tolerance);
    // The slash of J/1 turns into an underscore, and a bedding without a grade of its own gets the
    // storey's grade as the ending.
    EXPECT_EQ(host.TypeNameOf(10), L"J_1_1000X800X100-楼层混凝土强度等级");
    EXPECT_EQ(host.ParameterOf(10, L"InstanceMirrorSign"), 1);
    // 1000 * 800 * 100 = 8e7.
    EXPECT_NEAR(host.ParameterOf(10, L"Volume"), 8e7, 1);
}

// A polygon section has corners in a drawing of its own, so it moves by the insert point less the
// base insert point: (5000 - 300, 2000 - 200) = (4700, 1800).
TEST(Beddings, PolygonPointBeddingIsMovedToItsInsertPointInEverySystem)
{
    const std::vector<Point> wedge = {{100, 100}, {900, 100}, {100, 700}};
    const auto moved = Placed(wedge, {4700, 1800});
    const auto bedding = [&](const Object& shape) { return PointBedding(PolygonSection(wedge), shape); };
    const auto shape = SectionShape(wedge).Set("baseInsertPt", {300, 200});
    Host host;
    // Without a system, and with one at the origin that does not turn, the result must be the
    // same; the third system then places the moved wedge once more.
    host.Import(Storey()
                    .Add(10, bedding(shape))
                    .Add(11, bedding(Object(shape).Set("localCoordinate", Coordinates({}, 0))))
                    .Add(12, bedding(Object(shape).Set("localCoordinate", Coordinates({70, -9000}, 2)))));

    EXPECT_TRUE(IsOutline(*host.BodyOf(10), moved));
    EXPECT_TRUE(IsOutline(*host.BodyOf(11), moved));
    EXPECT_TRUE(IsOutline(*host.BodyOf(12), Placed(moved, {70, -9000}, 2)));
    EXPECT_EQ(host.FamilyNameOf(12), L"垫层（面式）");
    // The placement belongs to the instance, so beddings with the same wedge share one type.
    EXPECT_EQ(host.ElementOf(10).GetType(), host.ElementOf(12).GetType());
}

// Each case changes one source of position or size and states the whole box, so a value taken from
// the wrong source shows as a shifted face.
TEST(Beddings, LineBeddingTakesItsSideAndSizesFromItsShape)
{
    const auto axis = Line({0, 0}, {4000, 0});
    const struct
    {
        const char* what;
        Object bedding;
        // Corners of the expected box. In the sloping case the end's top rises to 1000 while the
        // start stays at 500, so z spans 400 to 1000. In the own system a quarter turn makes the
        // strip run up y, and its right side then faces +x: 10 to 510.
        vela::Vector3d min, max;
    } cases[] = {
        {"right of the axis", LineBedding(), {0, -500, 400}, {4000, 0, 500}},
        {"axis offset", LineBedding().Set("axisOffset", 100), {0, -400, 400}, {4000, 100, 500}},
        {"mirrored", LineBedding(StripShape().Set("mirrorFlag", true)), {0, 0, 400}, {4000, 500, 500}},
        {"sloping", LineBedding().Set("endPtTopElev", "bottom"), {0, -500, 400}, {4000, 0, 1000}},
        {"own system",
         LineBedding(StripShape().Set("localCoordinate", Coordinates({10, 20}, pi / 2, 300))),
         {10, 20, 400},
         {510, 4020, 500}},
        {"width of the shape",
         LineBedding(StripShape(axis, 300), RectangleSection(0, 100)),
         {0, -300, 400},
         {4000, 0, 500}},
        {"height of the profile", LineBedding(StripShape(), RectangleSection(500, 80)), {0, -500, 400}, {4000, 0, 500}},
        {"profile starts along its bottom",
         LineBedding(StripShape(axis, 500, Rectangle({0, 0}, {500, 100})), RectangleSection(500, 80)),
         {0, -500, 420},
         {4000, 0, 500}},
        {"no profile", LineBedding(LineShape(axis, 500), RectangleSection(500, 80)), {0, -500, 420}, {4000, 0, 500}},
    };
    // A host for each case, since entity 10 would otherwise already exist from the case before and
    // keep its element.
    for (const auto& c : cases) {
        Host host;
        host.Import(Storey().Add(10, c.bedding));
        EXPECT_TRUE(IsBox(host.BoxOf(10), c.min, c.max)) << c.what;
    }
}

// The arc runs from (2000, 0) through (-2000, 0) to (0, -2000), which is 270 degrees, and is built
// as two halves. If one half cannot be made, the other must still stay.
TEST(Beddings, MajorArcGivesTwoPiecesThatFailAlone)
{
    const auto arc = LineBedding(StripShape(Arc({2000, 0}, {-2000, 0}, {0, -2000})));
    Host host;
    host.Import(Storey().Add(10, arc));
    ASSERT_EQ(host.Elements(10).size(), 2u);
    // A half turns through 0.75 pi. The strip lies outside the radius of 2000, so its middle runs
    // at 2250, and its cross section is 500 * 100 = 5e4.
    for (const auto* pPiece : host.Elements(10))
        EXPECT_NEAR(*pPiece->GetParameters()->GetDouble(vela::ParameterDefinitionId::Volume), 0.75 * pi * 2250 * 5e4,
                    1);

    int count = 0;
    // Refuses the first creation of the second run and lets the later ones pass. Entity 10 already
    // has its pieces, so the refusal hits the first half of entity 11.
    host.Document().GetFaults().refusesCreation = [&](const vela::IElement&) { return ++count == 1; };
    const auto& run = host.Import(Storey().Add(10, arc).Add(11, arc));
    EXPECT_EQ(host.Elements(11).size(), 1u);
    EXPECT_THAT(run.warnings, Contains(L"pLineFamily为空"));
    // Success is counted per entity, so 11 counts once although half of it is lacking.
    EXPECT_EQ(run.log.GetSuccesses().at(0).count, 1);
}

// Holes are filled, separate outer loops are kept, and the offset works outwards whatever the
// direction of the loop.
TEST(Beddings, FaceBeddingCoversItsOuterLoopsAndTheEdgeOffset)
{
    const auto outer = Rectangle({0, 0}, {4000, 3000}), hole = Rectangle({1000, 1000}, {2000, 2000});
    const auto circle = Object("Rix2CirclePolygon").Set("center", {0, 0}).Set("radius", 1000);
    const struct
    {
        const char* what;
        Object polygon;
        // Expected plan area after the offset. With -200 the large loop becomes 3600 by 2600,
        // while the one of 300 by 300 would need a width of -100 and vanishes. With 100 both grow:
        // 4200 * 3200 + 500 * 500.
        double edgeOffset, area;
    } cases[] = {
        {"hole", Loops({outer, hole}), 0, 4000 * 3000},
        {"hole first", Loops({hole, outer}), 50, 4100 * 3100},
        {"clockwise", Loops({{outer.rbegin(), outer.rend()}}), 50, 4100 * 3100},
        {"two, of which one shrinks away", Loops({outer, Rectangle({5000, 0}, {5300, 300})}), -200, 3600 * 2600},
        {"two", Loops({outer, Rectangle({5000, 0}, {5300, 300})}), 100, 4200 * 3200 + 500 * 500},
        {"circle", circle, 0, pi * 1000 * 1000},
        {"circle with a hole", Object(circle).Set("loops", {{{0, 0}, {300, 0}, {0, 300}}}), 100, pi * 1100 * 1100},
    };
    for (const auto& c : cases) {
        Host host;
        EXPECT_THAT(host.Import(Storey().Add(10, FaceBedding(c.polygon, c.edgeOffset))).warnings, IsEmpty());
        // The thickness of 150 turns the plan area into a volume, which shows a lost or doubled
        // loop without comparing corners.
        EXPECT_NEAR(host.BodyOf(10)->GetVolume(), c.area * 150, 1) << c.what;
        // A circle must arrive split into at least two curves as well. The cast to a reference
        // throws if the element is no profile instance.
        for (const auto& loop : dynamic_cast<ITecProfileInstance&>(host.ElementOf(10)).GetProfile().Loops())
            EXPECT_GT(loop.GetCurveCount(), 1) << c.what;
    }

    Host host;
    // The offset makes x run from -50 to 4050 and y from -50 to 3050. The quarter turn maps (x, y)
    // to (-y, x), and the move by (100, 200) gives x from -2950 to 150 and y from 150 to 4250. The
    // 700 does not raise the body.
    const auto turned = FaceShape(outer, 0).Set("localCoordinate", Coordinates({100, 200}, pi / 2, 700));
    host.Import(Storey().Add(10, FaceBedding().Set("offSetEdge", 50).Set("shape", turned)));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {-2950, 150, 250}, {150, 4250, 400}));
    EXPECT_EQ(host.ElementOf(10).GetCategory(), TectonCategoryUniIdentities::BICU_CUSHION);
}

TEST(Beddings, EveryKindKeepsItsMaterial)
{
    // The elements of the braced list are const, so the loop takes copies that Set can change.
    for (auto bedding : {PointBedding(), LineBedding(), FaceBedding()}) {
        bedding.Set("originalMaterial", "预制混凝土").Set("concreteType", "抗渗混凝土").Set("concreteGrade", "C15");
        Host host;
        host.Import(Storey().Add(10, bedding));
        // The 0 is the last digit of the size, 100 for the point and line bedding and 150 for the
        // face, so the grade must follow the size directly.
        EXPECT_TRUE(host.TypeNameOf(10).ends_with(L"0-C15"));
        EXPECT_EQ(host.ParameterOf(10, L"ConcreteGrade"), 1);
        EXPECT_EQ(host.ParameterOf(10, L"ConcreteType"), WaterproofConcrete);
        EXPECT_EQ(host.ParameterOf(10, L"EngMaterialType"), MaterialDPrecast);
    }
}

// A type is shared when its size agrees too, not on its name alone: 100 and 100.25 must come out
// as two types.
TEST(Beddings, TypesOfOneNameAreSharedOrToldApart)
{
    Host host;
    host.Import(Storey()
                    .Add(10, PointBedding())
                    .Add(11, PointBedding())
                    .Add(12, PointBedding().Set("thickness", 100.25))
                    .Add(13, FaceBedding()));
    EXPECT_EQ(host.ElementOf(10).GetType(), host.ElementOf(11).GetType());
    EXPECT_NEAR(host.BoxOf(12).GetSize().z, 100.25, Tolerance);

    // The name is taken by now, and of two new face types the first gives the size.
    host.Import(
        Storey().Add(14, FaceBedding().Set("thickness", 150.25)).Add(15, FaceBedding().Set("thickness", 150.4)));
    EXPECT_NEAR(host.BoxOf(14).GetSize().z, 150.25, Tolerance);
    // Both belong to one run, so 15 takes the type that 14 brought in with 150.25, although it
    // asks for 150.4.
    EXPECT_EQ(host.ElementOf(14).GetType(), host.ElementOf(15).GetType());
}

// Puts one faulty entity before three good ones and checks its outcome and message, and that the
// good ones are still built. Zero sizes are rejected by a check of their own, while negative ones
// pass it and are skipped at a later step.
TEST(Beddings, BadEntityIsExplainedAndCostsNoOther)
{
    const auto square = Rectangle({0, 0}, {500, 500});
    // Refers to an id that the model does not contain, to stand for a coordinate system that
    // cannot be found.
    const auto lost = Value::Ref(999);
    // Near the end of the table, the polygon of four corners crosses itself, and an offset of -250
    // on a square of 500 leaves 500 - 2 * 250 = 0.
    const struct
    {
        Object bedding;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {PointBedding(RectangleSection(0, 0)), Outcome::Rejected, L"点式垫层的宽度为0"},
        {PointBedding(RectangleSection(5, 0)), Outcome::Rejected, L"点式垫层的高度为0"},
        {PointBedding().Set("thickness", 0), Outcome::Rejected, L"点式垫层的厚度为0"},
        {PointBedding(PolygonSection(square)).Set("thickness", 0), Outcome::Rejected, L"点式垫层的厚度为0"},
        {PointBedding(RectangleSection(5, 5), SectionShape({})), Outcome::Rejected, L"点式垫层截面轮廓有问题"},
        {PointBedding().Set("thickness", -100), Outcome::Skipped, L"pInstance为空,生成点式垫层失败"},
        {PointBedding().Set("thickness", 5e-5), Outcome::Skipped, L"RegenerateElement失败"},
        {PointBedding().Drop("topElev"), Outcome::Skipped, L"pBedding->getTopElevPtr为空"},
        {PointBedding(CircleSection(500)), Outcome::Skipped, L""},
        {PointBedding(RectangleSection(5, 5), SectionShape(square).Drop("insertPt")), Outcome::Skipped,
         L"pInsertPt为空"},
        {PointBedding(PolygonSection(square)), Outcome::Skipped, L"pBaseInsertPt为空"},
        {LineBedding(StripShape(), RectangleSection(500, 0)), Outcome::Rejected, L"线式垫层的高度为0"},
        {LineBedding(StripShape(), CircleSection(50)), Outcome::Rejected, L"不支持异形线式垫层"},
        {LineBedding(StripShape(Line({}, {}))), Outcome::Rejected, L"不支持的线式垫层类型"},
        {LineBedding(StripShape().Set("width", 0), RectangleSection(0, 100)), Outcome::Rejected, L"线式垫层宽度为0"},
        {LineBedding(PointShape({})), Outcome::Skipped, L"未支持的形体类型"},
        {LineBedding(StripShape().Set("localCoordinate", lost)), Outcome::Skipped, L"pRix2Coord为空"},
        {LineBedding(StripShape(), RectangleSection(-5, 100)).Set("concreteGrade", "C15"), Outcome::Skipped,
         L"DL_-5X100-C15未找到"},
        {LineBedding().Drop("name").Drop("endPtTopElev"), Outcome::Created, L"rix中无topElev值，导致标高偏移不正确"},
        {FaceBedding().Set("name", ""), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {FaceBedding().Set("thickness", 0), Outcome::Rejected, L"面式垫层的厚度为0"},
        {FaceBedding().Drop("shape"), Outcome::Rejected, L"板轮廓无法读取"},
        {FaceBedding(Loops({})), Outcome::Rejected, L"板轮廓有问题"},
        {FaceBedding(Polygon({{0, 0}, {9, 9}})), Outcome::Rejected, L"轮廓的顶点数量不足"},
        {FaceBedding(Polygon({{0, 0}, {9, 9}, {9, 0}, {0, 5}})), Outcome::Rejected, L"面式垫层截面轮廓有问题"},
        {FaceBedding(Polygon(square), -250), Outcome::Rejected, L"面式垫层截面轮廓有问题"},
        {FaceBedding().Set("shape", FaceShape(square, 0).Set("localCoordinate", lost)), Outcome::Skipped,
         L"pRix2Coord为空！"},
    };
    for (const auto& c : cases) {
        Host host;
        host.Import(Storey().Add(10, c.bedding).Add(11, PointBedding()).Add(12, LineBedding()).Add(13, FaceBedding()));
        EXPECT_TRUE(HasOutcome(host.Entity(10), c.outcome, c.message)) << c.bedding.Text();
        // The three good beddings, plus the entity itself where it only warns. A higher number
        // means that a failed one left an element behind.
        const std::size_t count = c.outcome == Outcome::Created ? 4 : 3;
        EXPECT_EQ(host.Snapshot().size(), count) << c.bedding.Text();
        EXPECT_EQ(host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_CUSHION).size(), count)
            << c.bedding.Text();
    }
}

// One bedding of each kind, and a second point bedding with a polygon section, with tops set by
// the caller. The line bedding takes the value at its start only; its end stays at 500, so it
// slopes.
Model AllKinds(const char* top)
{
    const auto square = Rectangle({0, 0}, {500, 500});
    return Storey()
        .Add(10, PointBedding().Set("topElev", top))
        .Add(11,
             PointBedding(PolygonSection(square), SectionShape(square).Set("baseInsertPt", {0, 0})).Set("topElev", top))
        .Add(12, LineBedding().Set("startPtTopElev", top))
        .Add(13, FaceBedding().Set("topElev", top));
}

// A second run with other elevations must not touch existing beddings, but builds again those the
// user deleted.
TEST(Beddings, ReimportLeavesThemAloneAndReplacesDeletedOnes)
{
    Host host;
    host.Import(AllKinds("bottom"));
    const auto before = host.Snapshot();
    EXPECT_THAT(host.Import(AllKinds("top")).log.GetSuccesses(), IsEmpty());
    EXPECT_EQ(host.Snapshot(), before);

    // The run that follows finds the same entities without their elements and takes the new
    // elevation, so the highest point is the storey's top, 1000 + 3000 = 4000.
    for (int id = 10; id <= 13; ++id)
        host.Document().DeleteElement(host.ElementOf(id).GetElementId());
    EXPECT_THAT(host.Import(AllKinds("top")).warnings, IsEmpty());
    for (int id = 10; id <= 13; ++id)
        EXPECT_NEAR(host.BoxOf(id).GetMax().z, 4000, Tolerance);
    EXPECT_TRUE(host.TypeNameOf(11).ends_with(L"_1F"));
}

// Imports four beddings on a storey and its copy, with and without an insert point, and compares
// the boxes by position in the list.
TEST(Beddings, FollowLevelCopyInsertPointAndTranslation)
{
    const auto boxes = [](const ImportOptions& options) {
        Host host;
        // The prefix changes translated texts, which must not cost a bedding or cause a warning.
        host.TranslateWithPrefix(L"~");
        EXPECT_THAT(host.Import(AllKinds("bottom").LevelCopy(2, "2F", 4000, 1), options).warnings, IsEmpty());
        std::vector<vela::Box3d> result;
        for (const auto* pElement : host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_CUSHION))
            result.push_back(pElement->BuildBody()->GetBox());
        return result;
    };
    const auto plain = boxes({}), moved = boxes({.insertPoint = vela::Vector2d(3.5e9, -700)});
    ASSERT_EQ(moved.size(), 8u);
    // The first four boxes are the storey's own and the next four its copy's, so i % 4 finds the
    // original in both cases. The copy starts at 4000 instead of 1000, hence 3000 higher, and the
    // insert point is subtracted: y moves by +700 for -700.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const vela::Vector3d shift(-3.5e9, 700, i < 4 ? 0 : 3000);
        EXPECT_TRUE(IsBox(moved[i], plain[i % 4].GetMin() + shift, plain[i % 4].GetMax() + shift)) << i;
    }
}

} // namespace
} // namespace tec::test
