/*
 * Checks the parametric caps at the top of columns and the bases at their foot, from lengths and
 * volumes to faulty input and repeated imports. Cap and Base build one entity from a shape number,
 * and in the two large tables the row's index is that number and the entity id is 10 plus it, so
 * rows must not be reordered. Caps hang down from their top elevation and bases stand up from
 * their bottom. They also differ on a second run: a base is updated in place, a cap is left as it
 * was.
 */
#include "product/Categories.h"
#include "product/PointElementExternalData.h"
#include "tests/support/Host.h"
#include "vela/model/Family.h"

#include <numbers>

namespace tec::test {
namespace {

using std::numbers::pi;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using vela::PointBodyPositionTypes;

using Sizes = std::map<std::wstring, double>;

// The storey reaches from 1000 to 4000, and the elevations of caps and bases are offsets from
// these two.
Model Storey()
{
    return Model().Level(1, "1F", 1000);
}

// Carries no outline, because the lengths stand on the entity itself and the family draws the
// plan.
Object At(Point point, double angle = 0)
{
    return Object("Rix2SectionPointShape").Set("insertPt", point).Set("angle", angle);
}

// No two lengths are equal, so each parameter shows where it came from. The top is at 3800.
Object Cap(int shape, const Object& place = At({0, 0}))
{
    // The pairs go from the outermost section, 1, to the column's side, 3. A shape reads just the
    // ones it needs, so the surplus lengths here also show that they are ignored.
    return Element("Rix2ParametricColumnCap", "ZM", 1)
        .Set("columnCapType", shape)
        .Set("sectionWidth1", 3000)
        .Set("sectionHeight1", 2400)
        .Set("sectionWidth2", 1000)
        .Set("sectionHeight2", 800)
        .Set("sectionWidth3", 500)
        .Set("sectionHeight3", 400)
        .Set("height1", 300)
        .Set("height2", 150)
        .Set("topElev", "top-0.2")
        .Set("concreteGrade", "C35")
        .Set("shape", place);
}

// The bottom is at 900.
Object Base(int kind, const Object& place = At({0, 0}))
{
    // Has two sections and a single height. Which of them is the upper one depends on the kind.
    return Element("Rix2ParametricColumnBase", "ZD", 1)
        .Set("columnBaseType", kind)
        .Set("sectionWidth1", 3000)
        .Set("sectionHeight1", 2400)
        .Set("sectionWidth2", 1000)
        .Set("sectionHeight2", 800)
        .Set("height", 300)
        .Set("bottomElev", "bottom-0.1")
        .Set("concreteGrade", "C35")
        .Set("shape", place);
}

// Between two similar sections.
double Frustum(double area1, double area2, double height)
{
    // The square root gives the mean section only if both have the same proportions, as 1000 by
    // 800 and 500 by 400 do: 300 / 3 * (8e5 + 2e5 + 4e5) = 1.4e8.
    return height / 3 * (area1 + area2 + std::sqrt(area1 * area2));
}

// Two circles are always similar, so the formula for frustums holds for any two radii.
double Cone(double radius1, double radius2, double height)
{
    return Frustum(pi * radius1 * radius1, pi * radius2 * radius2, height);
}

// Volume of the straight-lined body between a rectangle and a circle. The middle term comes from
// the sections in between, which are rectangles with rounded corners. For 1000, 800, 500 and 300
// it is 100 * (8e5 + 9e5 + 7.85e5), about 2.49e8.
double SquareToRound(double length, double width, double radius, double height)
{
    return height / 3 * (length * width + radius * (length + width) + pi * radius * radius);
}

// Reads the lengths from the type, not the instance. std::get throws if a parameter of the type is
// no double, so a family with another kind of parameter ends the test.
Sizes SizesOf(const Host& host, int entityId)
{
    Sizes sizes;
    for (const auto& [name, value] : host.ElementOf(entityId).GetType()->GetParameters()->GetNamedParameters())
        sizes[name] = std::get<double>(value);
    return sizes;
}

// Keeps the order in which the parameters hold their overriders, and ElementsAre below checks that
// order.
std::vector<std::string_view> OverriddenIn(const vela::IElement& element)
{
    std::vector<std::string_view> names;
    for (const auto& overrider : element.GetParameters()->GetOverriders())
        names.push_back(overrider.parameterUid.GetName());
    return names;
}

// Compares the whole set of lengths, so a surplus parameter counts as an error just like a wrong
// one.
TEST(ColumnCaps, EveryShapeTakesItsLengthsAndHangsFromItsTop)
{
    const Sizes twoRectangles = {{L"柱帽长度1", 3000}, {L"柱帽宽度1", 2400}, {L"柱帽长度2", 1000}, {L"柱帽宽度2", 800},
                                 {L"柱头长度", 500},   {L"柱头宽度", 400},   {L"柱帽高度1", 300},  {L"柱帽高度2", 150}};
    const Sizes twoCircles = {
        {L"柱帽半径1", 3000}, {L"柱帽半径2", 1000}, {L"柱头半径", 500}, {L"柱帽高度1", 300}, {L"柱帽高度2", 150}};
    // A row's position is the columnCapType. For the square foot with a round head, the reach in y
    // is 500 and not 400, because the head's radius goes beyond half the width of 800.
    const struct
    {
        std::wstring family;
        Sizes sizes;
        vela::Vector3d reach; // half the sizes in plan, and the depth
        double volume;
    } shapes[] = {
        {L"矩形单倾角柱帽",
         {{L"柱帽长度", 1000}, {L"柱帽宽度", 800}, {L"柱头长度", 500}, {L"柱头宽度", 400}, {L"柱帽高度", 300}},
         {500, 400, 300},
         Frustum(8e5, 2e5, 300)},
        {L"矩形托板柱帽", {{L"柱帽长度", 1000}, {L"柱帽宽度", 800}, {L"柱帽高度", 300}}, {500, 400, 300}, 8e5 * 300},
        {L"矩形变倾角柱帽", twoRectangles, {1500, 1200, 450}, Frustum(72e5, 8e5, 300) + Frustum(8e5, 2e5, 150)},
        {L"矩形倾角托板柱帽", twoRectangles, {1500, 1200, 450}, 72e5 * 300 + Frustum(8e5, 2e5, 150)},
        {L"圆形单倾角柱帽",
         {{L"柱帽半径", 1000}, {L"柱头半径", 500}, {L"柱帽高度", 300}},
         {1000, 1000, 300},
         Cone(1000, 500, 300)},
        {L"圆形托板柱帽", {{L"柱帽半径", 1000}, {L"柱帽高度", 300}}, {1000, 1000, 300}, pi * 1e6 * 300},
        {L"圆形变倾角柱帽", twoCircles, {3000, 3000, 450}, Cone(3000, 1000, 300) + Cone(1000, 500, 150)},
        {L"圆形倾角托板柱帽", twoCircles, {3000, 3000, 450}, pi * 9e6 * 300 + Cone(1000, 500, 150)},
        {L"上方下圆单倾角柱帽",
         {{L"柱帽长度", 1000}, {L"柱帽宽度", 800}, {L"柱头半径", 500}, {L"柱帽高度", 300}},
         {500, 500, 300},
         SquareToRound(1000, 800, 500, 300)},
        {L"上方下圆托板柱帽",
         {{L"柱帽长度", 3000},
          {L"柱帽宽度", 2400},
          {L"柱帽半径", 1000},
          {L"柱头半径", 500},
          {L"柱帽高度1", 300},
          {L"柱帽高度2", 150}},
         {1500, 1200, 450},
         72e5 * 300 + Cone(1000, 500, 150)},
    };

    // Puts the ten shapes into one model, so they also must not take each other's families or
    // types.
    Model model = Storey();
    for (int shape = 0; shape < std::ssize(shapes); ++shape)
        model.Add(10 + shape, Cap(shape));
    Host host;
    EXPECT_THAT(host.Import(model).warnings, IsEmpty());

    // The id advances at the end of the body, in step with the table, so a continue in this loop
    // would shift the rows that follow.
    for (int id = 10; const auto& [family, sizes, reach, volume] : shapes) {
        SCOPED_TRACE(id);
        EXPECT_EQ(host.FamilyNameOf(id), family);
        EXPECT_EQ(host.TypeNameOf(id), L"ZM_" + family + L"-C35");
        EXPECT_EQ(SizesOf(host, id), sizes);
        EXPECT_TRUE(IsBox(host.BoxOf(id), {-reach.x, -reach.y, 3800 - reach.z}, {reach.x, reach.y, 3800}));
        EXPECT_NEAR(host.ParameterOf(id, L"Volume"), volume, 1);
        ++id;
    }
    // Box and volume would be the same for a cap upside down. Half the width grows from 250 at z
    // 3500 to 500 at 3800, so x 450 is inside at 3790, where it is about 492, and outside at 3510,
    // where it is about 258.
    EXPECT_EQ(host.BodyOf(10)->GetPosition({450, 0, 3790}, 0), PointBodyPositionTypes::Inside);
    EXPECT_EQ(host.BodyOf(10)->GetPosition({450, 0, 3510}, 0), PointBodyPositionTypes::Outside);
}

// The later kinds repeat the earlier ones, and the two tapered ones among them swap their upper
// and lower section.
TEST(ColumnBases, EveryKindTakesItsLengthsAndStandsOnItsBottom)
{
    // In the block the length is sectionHeight2 and lies along y, while the width is sectionWidth2
    // and lies along x, so the reach is {500, 400}. The tapered kinds name them the other way
    // round.
    const Sizes block = {{L"长度", 800}, {L"宽度", 1000}, {L"高度", 300}};
    // Round kinds take their radii from the section heights, 800 and 2400, and not from the
    // widths.
    const Sizes cylinder = {{L"半径", 800}, {L"高度", 300}};
    const struct
    {
        Sizes sizes;
        Point reach;
        double volume;
    } kinds[] = {
        {block, {500, 400}, 8e5 * 300},
        {cylinder, {800, 800}, pi * 64e4 * 300},
        {{{L"上长度", 1000}, {L"上宽度", 800}, {L"下长度", 3000}, {L"下宽度", 2400}, {L"高度", 300}},
         {1500, 1200},
         Frustum(72e5, 8e5, 300)},
        {{{L"上半径", 800}, {L"下半径", 2400}, {L"高度", 300}}, {2400, 2400}, Cone(2400, 800, 300)},
        {{{L"上半径", 800}, {L"下长度", 3000}, {L"下宽度", 2400}, {L"高度", 300}},
         {1500, 1200},
         SquareToRound(3000, 2400, 800, 300)},
        {block, {500, 400}, 8e5 * 300},
        {cylinder, {800, 800}, pi * 64e4 * 300},
        {{{L"上长度", 3000}, {L"上宽度", 2400}, {L"下长度", 1000}, {L"下宽度", 800}, {L"高度", 300}},
         {1500, 1200},
         Frustum(72e5, 8e5, 300)},
        {{{L"上半径", 2400}, {L"下半径", 800}, {L"高度", 300}}, {2400, 2400}, Cone(2400, 800, 300)},
    };

    Model model = Storey();
    // Kinds 0 to 8 become entities 10 to 18, and 30 stays clear of them for the base without a
    // name.
    for (int kind = 0; kind < std::ssize(kinds); ++kind)
        model.Add(10 + kind, Base(kind));
    Host host;
    EXPECT_THAT(host.Import(model.Add(30, Base(0).Drop("name"))).warnings, IsEmpty());

    for (int id = 10; const auto& [sizes, reach, volume] : kinds) {
        SCOPED_TRACE(id);
        EXPECT_EQ(host.TypeNameOf(id), L"ZD_" + host.FamilyNameOf(id) + L"-C35");
        EXPECT_EQ(SizesOf(host, id), sizes);
        EXPECT_TRUE(IsBox(host.BoxOf(id), {-reach.x, -reach.y, 900}, {reach.x, reach.y, 1200}));
        EXPECT_NEAR(host.ElementOf(id).GetVolume(), volume, 1);
        ++id;
    }
    // Kinds 2 and 7 have the same box and volume, so a point near the bottom tells them apart:
    // half the width there is about 1467 in the first and 533 in the second.
    EXPECT_EQ(host.BodyOf(12)->GetPosition({1300, 0, 910}, 0), PointBodyPositionTypes::Inside);
    EXPECT_EQ(host.BodyOf(17)->GetPosition({1300, 0, 910}, 0), PointBodyPositionTypes::Outside);
    // A base without a name property gets a default name. An empty name is another matter, as the
    // cap with one further down is rejected.
    EXPECT_EQ(host.TypeNameOf(30), L"无名柱墩_矩形上柱墩-C35");
}

// Cap shape 1 and base kind 0 are both plates of 1000 by 800, so one outline serves for both.
TEST(ColumnEnds, FollowTheirCoordinateSystemAndTheInsertPoint)
{
    const auto place = At({1000, 2000}, 0.5).Set("localCoordinate", Coordinates({3.5e9, 7000}, -2.1));
    Host host;
    host.TranslateWithPrefix(L"~");
    ImportOptions options;
    options.insertPoint = {3.5e9 - 100, 500};
    EXPECT_THAT(host.Import(Storey().Add(10, Cap(1, place)).Add(11, Base(0, place)), options).warnings, IsEmpty());

    // The insert point is taken off the system's origin: (3.5e9 - (3.5e9 - 100), 7000 - 500) =
    // (100, 6500). The angles stay as they are, and the shape's own placement comes first.
    const auto outline = Placed(Placed(Rectangle({-500, -400}, {500, 400}), {1000, 2000}, 0.5), {100, 6500}, -2.1);
    EXPECT_TRUE(IsOutline(*host.BodyOf(10), outline));
    EXPECT_TRUE(IsOutline(*host.BodyOf(11), outline));
    EXPECT_EQ(host.FamilyNameOf(10), L"~矩形托板柱帽");
}

TEST(ColumnEnds, CarryTheirConcreteDataAndLockTheirPlacement)
{
    Host host;
    host.Import(Storey().Add(10, Cap(1)).Add(11, Base(0).Set("originalMaterial", "预制混凝土")));

    // For the cap the offset is that of its top above the storey's bottom, 3800 - 1000 = 2800. For
    // the base it is that of its underside, 900 - 1000 = -100.
    for (const auto& [id, offset] : {std::pair{10, 2800}, {11, -100}}) {
        EXPECT_NEAR(host.ParameterOf(id, L"BottomOffSet"), offset, Tolerance);
        // C35 is the grade that follows C30.
        EXPECT_EQ(host.ParameterOf(id, L"ConcreteGrade"), GradeC30 + 1);
        EXPECT_EQ(host.ParameterOf(id, L"ProtectiveLayer"), 25);
        EXPECT_NE(vela::IInstanceStoreyData::Get(&host.ElementOf(id)), nullptr);
    }
    EXPECT_EQ(host.ParameterOf(11, L"EngMaterialType"), MaterialCPrecast);
    // Overriders lock these parameters because the import decides the placement. The cap and the
    // base differ in which ones they lock.
    EXPECT_THAT(OverriddenIn(host.ElementOf(10)),
                ElementsAre("ColumnAngle", "SectionRotateAngle", "TopAssociatedLevel", "TopOffset"));
    EXPECT_THAT(OverriddenIn(host.ElementOf(11)),
                ElementsAre("TopAssociatedLevel", "TopOffset", "BottomAssociatedLevel", "BottomOffset"));
}

// Zero lengths are rejected only where the shape uses them: the plate cap and the round base with
// a zero in an unused length are still created. Negative lengths pass that check and fail later,
// as skipped.
TEST(ColumnEnds, ABadEntityCostsOnlyItself)
{
    const struct
    {
        Object entity;
        Outcome outcome;
        std::wstring_view message;
    } cases[] = {
        {Cap(0).Set("name", ""), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {Cap(10), Outcome::Rejected, L"未知柱帽类型，不支持导入"},
        {Cap(-1), Outcome::Rejected, L"未知柱帽类型，不支持导入"},
        {Cap(0, PointShape({0, 0})), Outcome::Rejected, L"未知柱帽形体类型，不支持导入"},
        {Cap(0).Set("sectionHeight3", 0), Outcome::Rejected, L"柱帽参数值有问题"},
        {Cap(2).Set("height2", 0), Outcome::Rejected, L"柱帽参数值有问题"},
        {Cap(1).Set("height2", 0).Set("sectionWidth1", 0), Outcome::Created, L""},
        {Cap(0).Drop("shape"), Outcome::Skipped, L"pShape为空"},
        {Cap(0, At({0, 0}).Drop("insertPt")), Outcome::Skipped, L"pInsertPt为空"},
        {Cap(5).Set("sectionWidth2", -1), Outcome::Skipped, L"pFamily为空"},
        // It must not end up with the type of the good cap of its name.
        {Cap(0).Set("height1", -300), Outcome::Skipped, L"生成柱帽失败"},
        {Base(9), Outcome::Rejected, L"解析的柱墩参数与项目中的柱墩参数不匹配无法导入"},
        {Base(2).Set("sectionWidth1", 0), Outcome::Rejected, L"解析的柱墩参数与项目中的柱墩参数不匹配无法导入"},
        {Base(1).Set("sectionWidth1", 0), Outcome::Created, L""},
        {Base(0).Drop("shape"), Outcome::Skipped, L"shape为空"},
        {Base(0).Drop("bottomElev"), Outcome::Skipped, L"pBottomElev为空"},
        {Base(0, PointShape({0, 0})), Outcome::Skipped, L""},
        {Base(0).Set("height", -300), Outcome::Skipped, L"生成柱墩失败"},
    };
    for (const auto& [entity, outcome, message] : cases) {
        SCOPED_TRACE(entity.Text());
        Host host;
        // The good cap and base come after the faulty entity, so they show whether the walk went
        // on, and that no broken family or type was left for them to pick up.
        host.Import(Storey().Add(10, entity).Add(11, Cap(0)).Add(12, Base(0)));
        EXPECT_TRUE(HasOutcome(host.Entity(10), outcome, message));
        EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Created));
        EXPECT_TRUE(HasOutcome(host.Entity(12), Outcome::Created));
    }
}

// Unlike the faulty lengths above, the failure here comes from the host and hits the middle one of
// three sound caps.
TEST(ColumnCaps, ACapThatFailsToRegenerateDoesNotEndTheWalk)
{
    Host host;
    host.Document().GetFaults().refusesRegeneration = [](const vela::IElement& element) {
        // The type's name begins with the entity's name, so this picks out entity 11.
        return element.GetType()->GetName().starts_with(L"Bad");
    };
    host.Import(Storey().Add(10, Cap(0)).Add(11, Cap(0).Set("name", "Bad")).Add(12, Cap(0)));

    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Skipped, L"生成柱帽失败"));
    // The failed cap must not be counted: 10 and 12 make two.
    EXPECT_EQ(host.LastRun().log.GetSuccesses().at(0).count, 2);
    EXPECT_TRUE(HasOutcome(host.Entity(12), Outcome::Created));
}

// Caps of one name share a type as long as their lengths agree; another height needs a type of its
// own.
TEST(ColumnCaps, TypesGoBySizeWhateverTheName)
{
    Model model = Storey().Add(10, Cap(1)).Add(11, Cap(1)).Add(12, Cap(1).Set("height1", 500));
    // Entity 13 is a round plate whose name spells out the full type name of the rectangular one.
    // It gets that existing type, although its shape number asks for another.
    model.Add(13, Cap(5).Set("name", "ZM_矩形托板柱帽-C35")).Add(14, Cap(1).Drop("topElev"));
    Host host;
    host.Import(model);

    EXPECT_EQ(host.ElementOf(11).GetType(), host.ElementOf(10).GetType());
    EXPECT_NEAR(host.BoxOf(12).GetSize().z, 500, Tolerance);
    EXPECT_EQ(host.ElementOf(13).GetType(), host.ElementOf(10).GetType()) << "it names that type in full";
    EXPECT_TRUE(HasOutcome(host.Entity(14), Outcome::Created, L"rix中无topElev值，导致标高偏移不正确"));
    // Without an elevation the top falls back to the storey's bottom at 1000.
    EXPECT_NEAR(host.BoxOf(14).GetMax().z, 1000, Tolerance);

    // Entities 10 to 14 exist by now. The height of 700 is new, so one type is made for 15 and
    // must be found again for 16.
    host.Import(model.Add(15, Cap(1).Set("height1", 700)).Add(16, Cap(1).Set("height1", 700)));
    EXPECT_NEAR(host.BoxOf(15).GetSize().z, 700, Tolerance);
    EXPECT_EQ(host.ElementOf(16).GetType(), host.ElementOf(15).GetType());
}

// The families made here have the right names but none of the length parameters, so they cannot
// serve. The import must leave them and take the next free name.
TEST(ColumnEnds, AvoidAFamilyOfTheirNameWithOtherParameters)
{
    Host host;
    for (const auto* pName : {L"矩形托板柱帽", L"矩形上柱墩"})
        vela::IFamily::Create(&host.Document(), pName, {})->CreateFamilyType(L"own");
    host.Import(Storey().Add(10, Cap(1)).Add(11, Base(0)));

    EXPECT_EQ(host.FamilyNameOf(10), L"矩形托板柱帽_1");
    EXPECT_EQ(host.FamilyNameOf(11), L"矩形上柱墩_1");
}

// The copied storey starts at 4000 and is 3000 high, so its cap hangs from 7000 - 200 = 6800 down
// to 6500.
TEST(ColumnEnds, ALevelCopyTakesTheCapsOnly)
{
    Host host;
    host.Import(Storey().LevelCopy(2, "2F", 4000, 1).Add(10, Cap(1)).Add(11, Base(0)));

    const auto caps = host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_COLUMN_CAP);
    ASSERT_EQ(caps.size(), 2);
    EXPECT_TRUE(IsBox(caps[1]->BuildBody()->GetBox(), {-500, -400, 6500}, {500, 400, 6800}));
    EXPECT_EQ(host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_COLUMN_BASE).size(), 1);
}

// The second run changes the place, height, elevation and grade of base 11 and the kind of base
// 12, and tries to move the cap.
TEST(ColumnEnds, AReimportUpdatesBasesInPlaceAndLeavesCapsAlone)
{
    Host host;
    host.Import(Storey().Add(10, Cap(1)).Add(11, Base(0, At({0, 0}, 0.3))).Add(12, Base(0)));
    const auto baseId = host.ElementOf(11).GetElementId();

    const auto moved = At({5000, 0}, pi / 2);
    const auto base = Base(0, moved).Set("height", 600).Set("bottomElev", "bottom").Set("concreteGrade", "C30");
    const Model changed = Storey().Add(10, Cap(1, moved)).Add(11, base).Add(12, Base(1));
    EXPECT_THAT(host.Import(changed).warnings, IsEmpty());
    EXPECT_TRUE(IsBox(host.BoxOf(10), {-500, -400, 3500}, {500, 400, 3800}));
    EXPECT_EQ(host.ElementOf(11).GetElementId(), baseId);
    // A quarter turn puts the 800 along x, so x runs from 5000 - 400 to 5000 + 400. The base
    // stands at 1000 and is now 600 high.
    EXPECT_TRUE(IsBox(host.BoxOf(11), {4600, -500, 1000}, {5400, 500, 1600}));
    EXPECT_EQ(host.ParameterOf(11, L"ConcreteGrade"), GradeC30);
    EXPECT_EQ(host.FamilyNameOf(12), L"圆形上柱墩");
    // The two bases count as successes, the untouched cap does not.
    EXPECT_EQ(host.LastRun().log.GetSuccesses().at(0).count, 2);

    const auto before = host.Snapshot();
    // Importing the same model once more must be without effect, so an update may not pile up
    // moves or turns.
    host.Import(changed);
    EXPECT_EQ(host.Snapshot(), before);
}

// The model is unchanged, yet a base is always updated on a second run, so refusing to regenerate
// is enough to make it fail.
TEST(ColumnBases, AFailedUpdateIsNoSuccessButKeepsTheElement)
{
    Host host;
    const Model model = Storey().Add(10, Base(0));
    host.Import(model);
    host.Document().GetFaults().refusesRegeneration = [](const vela::IElement&) { return true; };

    const RunResult& run = host.Import(model);
    EXPECT_THAT(run.warnings, Contains(L"生成柱墩失败"));
    EXPECT_THAT(run.log.GetSuccesses(), IsEmpty());
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Rejected));
    // The element from the first run has to survive, and the omission tells the user that it was
    // not brought up to date.
    EXPECT_EQ(host.Elements(10).size(), 1u);
    EXPECT_EQ(run.omissions.size(), 1u);
}

} // namespace
} // namespace tec::test
