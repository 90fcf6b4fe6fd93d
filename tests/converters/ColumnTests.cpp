/*
 * Builds small source models in memory, imports them through a Host and compares the resulting
 * columns with geometry worked out independently by Placed(). Storey() supplies the level and
 * Column() a complete valid column, which a test then alters by one property to provoke one
 * effect. Results are looked up by source id: the body, box, type name and category of the
 * element, plus the outcome and message kept for the entity. Later tests import into the same Host
 * twice, so there the elements left by the first run are part of the input to the second.
 */
#include "product/Categories.h"
#include "tests/support/Host.h"

#include <algorithm>

namespace tec::test {
namespace {

using namespace TectonCategoryUniIdentities;
using testing::Contains;
using testing::IsEmpty;

// Overall size 600 by 400, upright leg 150 wide, foot 200 high. The type names expected below,
// such as L600X400X150X200, are these four measures recovered from the bare corners.
const std::vector<Point> LShape = {{0, 0}, {600, 0}, {600, 200}, {150, 200}, {150, 400}, {0, 400}};
const std::vector<Point> TShape = {{200, 0},   {400, 0}, {400, 350}, {700, 350},
                                   {700, 500}, {0, 500}, {0, 300},   {200, 300}};
const std::vector<Point> ZShape = {{200, 0},   {700, 0}, {700, 150}, {400, 150},
                                   {400, 600}, {0, 600}, {0, 400},   {200, 400}};
// Fits none of the L, T and Z patterns, so it must fall through to the custom section family and
// get no dimensions in its type name.
const std::vector<Point> Wedge = {{0, 0}, {500, 0}, {400, 300}, {0, 200}};

// The level has id 1, so the first object added with Append() gets id 2. It stands at 1000 and its
// top is at 4000.
Model Storey()
{
    return Model().Level(1, "1F", 1000);
}

// Elevation texts are in metres and relative to the level: "top-0.1" on the 3000 high storey ends
// the column at 1000 + 3000 - 100 = 3900, hence the 2900 height in the checks below.
Object Column(const Object& section, const Object& shape = PointShape({1000, 2000}),
              const std::string& className = "Rix2PointTieColumn")
{
    return Element(className, "GZ", 1)
        .Set("bottomElev", "bottom")
        .Set("topElev", "top-0.1")
        .Set("section", section)
        .Set("shape", shape);
}

// Angles are in radians. With hasSystem the placement is itself expressed in a second, turned and
// shifted coordinate system.
struct Pose
{
    double angle;
    bool isMirror, hasSystem;
};

// Adds a column of the polygon in that pose and returns where its outline must come to lie.
std::vector<Point> AddPosed(Model& model, const std::vector<Point>& polygon, Point insertPoint, const Pose& pose)
{
    auto shape = PointShape({1000, 2000}, pose.angle).Set("mirrorFlag", pose.isMirror);
    // The order matters: the insert point is first brought to the origin, so that mirroring and
    // turning happen about it, and then it is moved to (1000, 2000).
    auto expected = Placed(Placed(polygon, {-insertPoint.x, -insertPoint.y}), {1000, 2000}, pose.angle, pose.isMirror);
    if (pose.hasSystem) {
        shape.Set("localCoordinate", Coordinates({-50000, 7000}, -2.1));
        // The local system acts on the already placed outline. Applying it before the column's own
        // placement would give another position whenever either of them turns.
        expected = Placed(expected, {-50000, 7000}, -2.1);
    }
    model.Append(Column(PolygonSection(polygon, insertPoint), shape));
    return expected;
}

// An outline may start at any corner, run in either direction and be mirrored, and recognition
// must still pick the right family without shifting or flipping the column. The L alone gives 6
// starts x 2 hands x 4 poses x 2 variants = 96 columns.
TEST(Columns, OutlineIsTheSourcePolygonPlacedByItsShape)
{
    const Pose poses[] = {{0, false, false}, {0.5, true, false}, {-2, false, true}, {4, true, true}};
    const struct
    {
        const std::vector<Point>& corners;
        // Centre of the bounding box, for example (600 / 2, 400 / 2) for the L, and not the
        // centroid.
        Point center;
        const wchar_t* family;
    } sections[] = {{LShape, {300, 200}, L"混凝土L型柱"},
                    {TShape, {350, 250}, L"混凝土T型柱"},
                    {ZShape, {350, 300}, L"混凝土Z型柱"},
                    {Wedge, {250, 150}, L"自定义截面柱"}};

    for (const auto& section : sections) {
        Model model = Storey();
        std::vector<std::vector<Point>> expected;
        for (const bool isOtherHand : {false, true}) {
            // The insert point (0, 0) is then the centre, where a placement has no offset.
            auto polygon = Placed(Placed(section.corners, {-section.center.x, -section.center.y}), {}, 0, isOtherHand);
            for (std::size_t start = 0; start < polygon.size(); ++start) {
                // Moves the first corner to the end, so each corner leads once and the last round
                // restores the initial order.
                std::ranges::rotate(polygon, polygon.begin() + 1);
                for (const Pose& pose : poses) {
                    expected.push_back(AddPosed(model, polygon, {}, pose));
                    // The centre now lies at (30, -70) while the insert point is (110, 40), so the
                    // placement needs an offset of its own. The 0.7 turn also leaves no edge
                    // parallel to the axes, which recognition has to undo.
                    auto turnedAndReversed = Placed(polygon, {30, -70}, 0.7);
                    std::ranges::reverse(turnedAndReversed);
                    expected.push_back(AddPosed(model, turnedAndReversed, {110, 40}, pose));
                }
            }
        }

        Host host;
        host.Import(model);
        for (int i = 0; i < std::ssize(expected); ++i) {
            // BodyOf() takes a source id, and those start at 2 because the level took 1. The
            // push_back order above must therefore match the order of appending.
            EXPECT_TRUE(IsOutline(*host.BodyOf(i + 2), expected[i])) << "column " << i;
            EXPECT_TRUE(host.FamilyNameOf(i + 2).starts_with(section.family));
        }
    }
}

// Pins how a type name is put together: name, recognised dimensions, then grade. Without a grade a
// tie column gets a placeholder text, while masonry and Rix2PointColumn get nothing. A name that
// already ends in its dimensions, as AZ_L600X400X150X200 does, is not given them twice. For
// Rix2PointColumn the number in columnType decides the category.
TEST(Columns, EachClassGetsItsTypeNameAndCategory)
{
    const auto pointColumn = [](int columnType) {
        return Column(PolygonSection(LShape), PointShape({}), "Rix2PointColumn").Set("columnType", columnType);
    };
    const struct
    {
        Object column;
        const wchar_t* typeName;
        vela::UniIdentity category;
    } cases[] = {
        {Column(RectangleSection(240, 370)), L"GZ_240X370-楼层混凝土强度等级", BICU_CONTRSTUCTIONAL_COLUMN},
        {Column(CircleSection(250)).Set("concreteGrade", "C25"), L"GZ_250-C25", BICU_CONTRSTUCTIONAL_COLUMN},
        {Column(PolygonSection(LShape)).Set("concreteGrade", "C25"), L"GZ-C25_L600X400X150X200-C25",
         BICU_CONTRSTUCTIONAL_COLUMN},
        {Column(PolygonSection(Wedge)).Set("concreteGrade", "C25"), L"GZ-C25", BICU_CONTRSTUCTIONAL_COLUMN},
        {Column(RectangleSection(240, 370), PointShape({}), "Rix2PointMasonryColumn"), L"GZ_240X370",
         BICU_COLUMN_UNCATEGORY},
        {pointColumn(1), L"GZ_L600X400X150X200", BICU_FRAMED_COLUMN},
        {pointColumn(2).Set("name", "AZ_L600X400X150X200"), L"AZ_L600X400X150X200", BICU_CONCEALED_COLUMN},
        {pointColumn(3).Set("concreteGrade", "C40"), L"GZ_L600X400X150X200-C40", BICU_END_COLUMN},
    };
    for (const auto& c : cases) {
        Host host;
        host.Import(Storey().Add(10, c.column));
        EXPECT_EQ(host.TypeNameOf(10), c.typeName);
        EXPECT_EQ(host.ElementOf(10).GetCategory(), c.category);
    }
}

// The section is measured horizontally and sheared along the direction, not tilted. Direction (-1,
// 0, -1) points down and is taken as (1, 0, 1): over 2900 of height the circle's centre goes from
// x 1000 to 3900, and its radius of 100 makes the box end at 4000. The turn of 0.3 applies to the
// section but not to the lean.
TEST(Columns, SlantedColumnsKeepTheirSectionAndReachTheirHead)
{
    const auto leaning = [](const Object& section, const Value& direction) {
        return Column(section, PointShape({1000, 2000}, 0.3).Set("obliqueDir", direction));
    };
    const auto otherHand = Placed(LShape, {}, 0, true);
    Host host;
    host.Import(Storey()
                    .Add(10, leaning(CircleSection(100), {-1, 0, -1}))
                    .Add(11, leaning(RectangleSection(200, 400), {1, 2, 5}))
                    .Add(12, leaning(PolygonSection(otherHand), {-1, 2, 5})));

    EXPECT_TRUE(IsBox(host.BoxOf(10), {900, 1900, 1000}, {4000, 2100, 3900}));
    EXPECT_TRUE(IsOutline(*host.BodyOf(11), Placed(Rectangle({-100, -200}, {100, 200}), {1000, 2000}, 0.3)));
    // A sheared prism keeps base area times vertical height, whatever the lean. A section set
    // square to the axis would give a larger volume.
    EXPECT_NEAR(host.ElementOf(11).GetVolume(), 200 * 400 * 2900, 1);
    EXPECT_TRUE(IsOutline(*host.BodyOf(12), Placed(otherHand, {1000, 2000}, 0.3)));
}

// Each bad column stands between two good ones, so a failure that aborts the run or leaves a
// half-made element shows up in the element count. Id 99 belongs to nothing and serves as a
// dangling reference. A top of "1.0" is the level's own 1000, which makes the height zero, and a
// horizontal lean can reach no top.
TEST(Columns, ABadColumnCostsOnlyItselfAndSaysWhy)
{
    const auto good = Column(RectangleSection(240, 370));
    // Works on a copy, because Set() would otherwise alter the good column that the neighbours and
    // the later cases use.
    const auto with = [&](const char* name, const Value& value) { return Object(good).Set(name, value); };
    const auto shapeWith = [&](const char* name, const Value& value) {
        return with("shape", PointShape({}).Set(name, value));
    };
    const struct
    {
        Object column;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {with("section", PolygonSection({{0, 0}, {400, 400}, {400, 0}, {0, 300}})), Outcome::Rejected, L"柱轮廓有问题"},
        {with("topElev", "1.0"), Outcome::Rejected, L"柱子的顶底标高一致，柱高为0，不予导入"},
        {Column(PolygonSection({{0, 0}, {400, 0}}), PointShape({}), "Rix2PointColumn"), Outcome::Rejected, L""},
        {Column(RectangleSection(400, 400), PointShape({}), "Rix2PointColumn"), Outcome::Skipped, L""},
        {with("section", Value::Ref(99)), Outcome::Skipped, L"pSection为空"},
        {with("section", PolygonSection(LShape).Drop("insertPt")), Outcome::Skipped, L"pInsertPt为空"},
        {with("section", RectangleSection(0, 370)), Outcome::Skipped, L"id为空"},
        {with("shape", Value::Ref(99)), Outcome::Skipped, L"shape为空"},
        {with("shape", PointShape({}).Drop("insertPt")), Outcome::Skipped, L"pInsertPt为空"},
        {with("level", Value::Ref(99)), Outcome::Skipped, L"pLevel"},
        {shapeWith("localCoordinate", Value::Ref(99)), Outcome::Skipped, L"pRix2Coord为空"},
        {shapeWith("obliqueDir", {1, 0, 0}), Outcome::Skipped, L"柱的倾斜方向不正确"},
        {Object(good).Drop("name"), Outcome::Skipped, L"pColumn->getNamePtr()为空"},
    };
    for (const auto& c : cases) {
        Host host;
        const auto& run = host.Import(Storey().Add(10, good).Add(11, c.column).Add(12, good));
        EXPECT_TRUE(HasOutcome(host.Entity(11), c.outcome, c.message)) << c.column.Text();
        ASSERT_EQ(run.omissions.size(), 1u) << c.column.Text();
        EXPECT_EQ(run.omissions[0].id, 11);
        // Two elements, from ids 10 and 12; the bad column must leave nothing behind.
        EXPECT_EQ(host.Snapshot().size(), 2u);
    }
}

TEST(Columns, ARefusedCreationCostsOnlyThatColumn)
{
    Host host;
    int count = 0;
    host.Document().GetFaults().refusesCreation = [&](const vela::IElement& element) {
        // The kind is tested first, so other elements are not counted and still get made. Just the
        // first instance is refused.
        return element.GetKind() == vela::ElementKind::Instance && ++count == 1;
    };
    host.Import(Storey().Add(10, Column(CircleSection(100))).Add(11, Column(CircleSection(100))));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Skipped, L"pVerticalColumn为空"));
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Created));
}

TEST(Columns, InstancesTakeTheTypeOfTheirDefinition)
{
    // The 1 by 1 rectangle merely satisfies Column() and is dropped again, which forces the
    // section to come from definition 5.
    const auto instance = [](Point at) {
        return Column(RectangleSection(1, 1), PointShape(at)).Drop("section").Set("definition", Value::Ref(5));
    };
    Host host;
    const auto& run =
        host.Import(Storey()
                        .Add(5, Object("Rix2PointTieColumn").Set("name", "GZ").Set("section", PolygonSection(LShape)))
                        .Add(10, instance({0, 0}))
                        .Add(11, instance({5000, 0})));
    // The definition is a source of types and does not count as an imported entity.
    EXPECT_EQ(run.entities.size(), 2u);
    EXPECT_TRUE(IsOutline(*host.BodyOf(11), Placed(LShape, {5000, 0})));
}

// Level 3 copies 2, which copies 1, and 3 is declared first. Filling the levels in declared order
// would copy 2 while it is still empty and lose the column on 3F.
TEST(Columns, LevelCopiesAreFilledOnceAndInOrder)
{
    const auto model =
        Storey().LevelCopy(3, "3F", 7000, 2).LevelCopy(2, "2F", 4000, 1).Add(10, Column(RectangleSection(200, 400)));
    Host host;
    host.Import(model);
    // A second import must not fill the copies again, so the total stays at one column per level.
    host.Import(model);

    const auto columns = host.Document().GetElementsByCategory(BICU_CONTRSTUCTIONAL_COLUMN);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_TRUE(IsBox(columns[2]->BuildBody()->GetBox(), {900, 1800, 7000}, {1100, 2200, 9900}));
}

// A known column takes a new type but stays where it is, even if the source has moved it. The box
// is 1000 ± 150 by 2000 ± 250: the new 300 by 500 section around the old point, not around (9000,
// 9000).
TEST(Columns, ReimportOnlyRetypesAndReplacesWhatWasDeleted)
{
    Host host;
    host.ImportExample("columns");
    const auto before = host.Snapshot();
    EXPECT_THAT(host.ImportExample("columns").omissions, IsEmpty());
    EXPECT_EQ(host.Snapshot(), before);

    Host changed;
    changed.Import(Storey().Add(10, Column(RectangleSection(200, 400))).Add(11, Column(CircleSection(100))));
    changed.Document().DeleteElement(changed.ElementOf(11).GetElementId());
    changed.Import(Storey()
                       .Add(10, Column(RectangleSection(300, 500), PointShape({9000, 9000})))
                       .Add(11, Column(CircleSection(100))));
    EXPECT_TRUE(HasOutcome(changed.Entity(10), Outcome::Existing));
    EXPECT_EQ(changed.TypeNameOf(10), L"GZ_300X500-楼层混凝土强度等级_1F");
    EXPECT_TRUE(IsBox(changed.BoxOf(10), {850, 1750, 1000}, {1150, 2250, 3900}));
    EXPECT_TRUE(HasOutcome(changed.Entity(11), Outcome::Created));
}

// Counts as Existing because the earlier element survives, yet it carries the reason and appears
// among the omissions, so the user learns that it was not updated.
TEST(Columns, AColumnThatAReimportCannotReadIsListedAndKeepsItsElement)
{
    const auto column = Column(RectangleSection(200, 400));
    Host host;
    host.Import(Storey().Add(10, column).Add(11, column));
    const auto& run = host.Import(Storey().Add(10, Object(column).Set("section", Value::Ref(99))).Add(11, column));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing, L"pSection为空"));
    EXPECT_THAT(run.omissions, testing::ElementsAre(testing::Field(&Omission::id, 10)));
}

// The model is shifted by the fractional point: 1000 - 0.75 = 999.25 and -20 + 20.25 = 0.25. The
// journal drops the fractions toward zero, and its 3500000000 does not fit a signed 32-bit
// integer.
TEST(Columns, InsertPointMovesByTheExactPointAndIsJournalledTruncated)
{
    const auto model = Storey().Add(10, Column(PolygonSection(LShape), PointShape({3.5e9 + 1000, -20})));
    const ImportOptions options{.insertPoint = vela::Vector2d(3.5e9 + 0.75, -20.25)};
    {
        Host host;
        const auto& run = host.Import(model, options);
        EXPECT_TRUE(IsBox(host.BoxOf(10), {999.25, 0.25, 1000}, {1599.25, 400.25, 3900}, 1e-6));
        ASSERT_FALSE(run.journal.empty());
        EXPECT_EQ(run.journal[0].name, L"insertPoint");
        EXPECT_EQ(run.journal[0].value, L"3500000000$-20$0");
    }
    Host host;
    // Without a configuration the import warns and goes on unshifted, so the corner stays at its
    // source position.
    Host::RemoveConfiguration();
    EXPECT_THAT(host.Import(model, options).warnings, Contains(L"pConverterConfig为空"));
    EXPECT_NEAR(host.BoxOf(10).GetMin().x, 3.5e9 + 1000, Tolerance);
}

// Every translated text gets the prefix here, so a family looked up by its untranslated name would
// not be found and its columns would be omitted.
TEST(Columns, FamiliesAreFoundUnderARealTranslation)
{
    Host host;
    host.TranslateWithPrefix(L"en:");
    EXPECT_THAT(host.ImportExample("columns").omissions, IsEmpty());
    EXPECT_EQ(host.FamilyNameOf(10), L"en:混凝土矩形柱");
}

} // namespace
} // namespace tec::test
