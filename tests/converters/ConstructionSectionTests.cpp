/*
 * Imports construction sections, flat outlines on a level, and checks what is left of each once
 * later ones have claimed their ground. A section imported later cuts those before it on the same
 * level, so one source entity may end up as several elements, or none. The helpers build outlines
 * in metres and read the areas back in square metres, which lets most tests state their result as
 * a list of piece sizes. Import order is therefore part of the input: swapping two Add() calls
 * changes the expected areas.
 */
#include "TecRixConverter/RixCustomNormalFaceConverter.h"
#include "product/Categories.h"
#include "tests/support/Host.h"

#include <random>

namespace tec::test {
namespace {

using namespace TectonCategoryUniIdentities;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

Object Text(const std::string& value)
{
    return Object("Rix2StringProperty").Set("value", value);
}

Object Number(int value = 7)
{
    return Object("Rix2IntegerProperty").Set("value", value);
}

Object Properties(const std::vector<Value>& properties)
{
    return Object("Rix2PropertySet").Set("hasProperties", Value::List(properties));
}

// The order of the two properties counts: the kind of work is read from the first and the sequence
// number from the second.
Object Section(const std::vector<Point>& corners, const std::string& work = "etSubjectConstruct")
{
    return Element("Rix2CustomNormalFace", "A", 1)
        .Set("properties", Properties({Text(work), Number()}))
        .Set("shape", FaceShape(corners, 0));
}

// In metres.
std::vector<Point> Plot(double left, double bottom, double right, double top)
{
    return Rectangle({1000 * left, 1000 * bottom}, {1000 * right, 1000 * top});
}

// Two levels at one height, so that the height cannot tell them apart.
Model Storeys()
{
    return Model().Level(2, "Annex", 3000).Level(1, "2F", 3000);
}

// The areas of an entity's sections in square metres.
std::vector<double> AreasOf(const Host& host, int entityId)
{
    // One entry per element, in the host's order. A section that has been cut apart has several,
    // one that was fully covered has none.
    std::vector<double> areas;
    for (const vela::IElement* pSection : host.Elements(entityId)) {
        pSection->ForEachParameter([&](std::wstring_view name, const vela::ParameterValue& value) {
            if (name == L"Area")
                areas.push_back(std::get<double>(value) / 1e6);
        });
    }
    return areas;
}

auto AreAbout(std::vector<double> areas)
{
    // Pointwise also compares the length and the order, so a surplus piece fails the test as well
    // as a wrong size. The tolerance is in square metres.
    return Pointwise(DoubleNear(1e-4), std::move(areas));
}

// Holes are filled, not subtracted: 4 x 4 plus the separate 1 x 3 gives 19, although two loops lie
// within the large one. A hole comes first and every loop runs clockwise, so neither position nor
// winding can identify the outer loops.
TEST(ConstructionSections, AnOutlineLosesItsHolesAndLiesInThePlaneOfItsLevel)
{
    std::vector<Value> loops;
    for (const auto& corners : {Plot(1, 1, 2, 2), Plot(0, 0, 4, 4), Plot(2.5, 1, 3, 2), Plot(5, 0, 6, 3)})
        loops.push_back(Value::List({corners.rbegin(), corners.rend()}));
    // A quarter turn takes (x, y) to (-y, x), so 6000 by 4000 becomes x from -3900 to 100 and y
    // from 200 to 6200. The system's height of 50 and the "top" elevation are both ignored in
    // favour of the level's 3000.
    const auto shape = Object("Rix2FaceShape")
                           .Set("poly", Object("Rix2Polygon").Set("loops", Value::List(loops)))
                           .Set("localCoordinate", Coordinates({100, 200}, vela::Constants::MATH_PI_2, 50));
    Host host;
    host.Import(Storeys().Add(10, Section({}).Set("shape", shape).Set("topElev", "top")));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {-3900, 200, 3000}, {100, 6200, 3000}));
    EXPECT_THAT(AreasOf(host, 10), AreAbout({19}));
    EXPECT_EQ(host.ParameterOf(10, L"SequenceNumber"), 7);
}

// All ten sections are named A, so the name alone would give one type. Name and kind of work
// together give five new ones, each shared by two sections. The kind is compared in its translated
// form, with the prefix.
TEST(ConstructionSections, TypesGoByNameAndTranslatedKindOfWork)
{
    const std::pair<const char*, vela::UniIdentity> cases[] = {
        {"~etBaseConstruct", BICU_FOUNDATION_FLOWSECTION},
        {"~etEarthWorkConstruct", BICU_EARTH_WORK_FLOWSECTION},
        {"~etSubjectConstruct", BICU_MAIN_STRUCTURE_FLOWSECTION},
        {"~etSecondaryConstruct", BICU_SECONDARY_STRUCTURE_FLOWSECTION},
        {"~etOtherConstruct", BICU_OTHER_CIVILWORKS_FLOWSECTION},
    };
    Model model = Storeys();
    for (int i = 0; i < 10; ++i)
        model.Add(10 + i, Section(Plot(i, 0, i + 1, 1), cases[i % 5].first));
    Host host;
    host.TranslateWithPrefix(L"~");
    host.Import(model);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(host.ElementOf(10 + i).GetCategory(), cases[i % 5].second);
        EXPECT_EQ(host.ElementOf(10 + i).GetName(), L"A~-1");
    }
    EXPECT_EQ(host.Document().GetElementsByCategory(BICU_FLOWSECTION_TYPE).size(), 10u) << "five are the defaults";
}

// Each bad section lies over the good one, and a valid 1 x 1 plot there would reduce its 4 square
// metres to 3. An unchanged 4 shows that the failure came before any cutting. The kind of work is
// case-sensitive, and it is checked before the second property, so the dangling 777 behind a
// number still gives the "unsupported" message.
TEST(ConstructionSections, BadSectionsSayWhyAndCutNothing)
{
    const auto section = [] { return Section(Plot(0, 0, 1, 1)); };
    const auto with = [&](const std::vector<Value>& values) { return section().Set("properties", Properties(values)); };
    constexpr const wchar_t* unsupported = L"不支持自定义面和装修钢筋施工段";
    const struct
    {
        Object section;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {section().Drop("name"), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {section().Drop("properties"), Outcome::Rejected, unsupported},
        {with({Text("etbaseconstruct"), Number()}), Outcome::Rejected, unsupported},
        {with({Number(), Value::Ref(777)}), Outcome::Rejected, unsupported},
        {with({Text("etBaseConstruct")}), Outcome::Skipped, L"施工段参数有误"},
        {with({Text("").Drop("value"), Number()}), Outcome::Skipped, L"施工段参数有误"},
        {section().Set("shape", PointShape({})), Outcome::Rejected, L"板轮廓无法读取"},
        {section().Set("shape", Object("Rix2FaceShape")), Outcome::Rejected, L"施工段轮廓有问题"},
        {Section({{0, 0}, {900, 0}}), Outcome::Rejected, L"轮廓的顶点数量不足"},
        {Section({{0, 0}, {900, 900}, {900, 0}, {0, 500}}), Outcome::Skipped, L"施工段创建失败"},
    };
    for (const auto& item : cases) {
        Host host;
        host.Import(Storeys().Add(10, Section(Plot(0, 0, 2, 2))).Add(11, item.section));
        EXPECT_TRUE(HasOutcome(host.Entity(11), item.outcome, item.message));
        EXPECT_THAT(AreasOf(host, 10), AreAbout({4}));
    }

    Host host;
    // The view manager is reached through a global Get() and not through the host, so its state
    // outlives this test unless it is opened again.
    vela::IUiDocumentViewManager::Get()->SetViewOpen(false);
    host.Import(Storeys().Add(10, section()));
    vela::IUiDocumentViewManager::Get()->SetViewOpen(true);
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Skipped, L"pUIView为空!"));
}

// The first section measures 10 x 4 = 40. Cutting 3 to 4 out of it leaves 6 x 4 = 24 and 3 x 4 =
// 12, largest first. The section on the other level cuts nothing although both levels are 3000
// high, so levels must be compared by identity and not by height.
TEST(ConstructionSections, AnEarlierSectionGivesWayAndAReImportChangesNothing)
{
    const struct
    {
        const char* what;
        std::vector<Object> later;
        std::vector<double> areasLeft;
    } cases[] = {
        {"a shared edge", {Section(Plot(10, 0, 12, 4))}, {40}},
        {"another level", {Section(Plot(0, 0, 5, 4)).Set("level", Value::Ref(2))}, {40}},
        {"a corner", {Section(Plot(9, 3, 12, 5))}, {39}},
        {"through the middle", {Section(Plot(3, -1, 4, 5))}, {24, 12}},
        {"a hole", {Section(Plot(1, 1, 2, 3))}, {38}},
        {"a hole that touches the edge", {Section({{5000, 0}, {6000, 1000}, {4000, 1000}})}, {39}},
        {"holes that touch", {Section(Plot(1, 1, 2, 2)), Section(Plot(2, 2, 3, 3))}, {38}},
        {"a piece is cut again", {Section(Plot(4, 0, 5, 4)), Section(Plot(1, 0, 2, 4))}, {20, 8, 4}},
        {"the largest piece is covered", {Section(Plot(3, 0, 4, 4)), Section(Plot(4, 0, 10, 4))}, {12}},
        {"covered", {Section(Plot(0, 0, 10, 4))}, {}},
        {"covered by two", {Section(Plot(-1, -1, 5, 5)), Section(Plot(5, -1, 11, 5))}, {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        Model model = Storeys().Add(10, Section(Plot(0, 0, 10, 4), "etBaseConstruct").Set("name", "First"));
        for (const Object& later : item.later)
            model.Append(later);
        Host host;
        EXPECT_THAT(host.Import(model).warnings, IsEmpty());
        EXPECT_THAT(AreasOf(host, 10), AreAbout(item.areasLeft));
        // Pieces made by a cut must inherit category, name and level from the section they came
        // from.
        for (const vela::IElement* pPiece : host.Elements(10)) {
            EXPECT_EQ(pPiece->GetCategory(), BICU_FOUNDATION_FLOWSECTION);
            EXPECT_EQ(pPiece->GetName(), L"First-1");
            EXPECT_EQ(host.Document().GetElement(pPiece->GetLevelId())->GetName(), L"2F");
        }
        // Outline lines belong to their section. When a cut deletes or replaces a section, its
        // lines have to go too, or they would remain with an owner that no longer exists.
        for (const auto* pLine :
             host.Document().GetElementsByCategory(vela::BuiltInCategoryUniIdentities::BICU_MODEL_LINE))
            EXPECT_NE(host.Document().GetElement(pLine->GetOwnerId()), nullptr);

        const auto before = host.Snapshot();
        // A fully covered section has no element left to find. It must be remembered as having
        // given way, or the second import would create it again and cut those that replaced it.
        host.Import(model);
        EXPECT_EQ(host.Snapshot(), before);
        EXPECT_TRUE(item.areasLeft.empty()
                        ? HasOutcome(host.Entity(10), Outcome::Skipped, L"its element has given way to others")
                        : HasOutcome(host.Entity(10), Outcome::Existing));
    }
}

// Corners on a coarse grid make outlines touch in every way.
TEST(ConstructionSections, TheAreasAddUpToTheUnion)
{
    // The seed is fixed and mt19937 yields the same numbers everywhere. The braces evaluate their
    // items from left to right, so each round has the same corners on any compiler.
    std::mt19937 random(3);
    const auto corner = [&] { return Point{1000.0 * (random() % 8), 1000.0 * (random() % 8)}; };
    for (int round = 0; round < 20; ++round) {
        // Covers the whole grid of 0 to 7, so the union is 49 whatever triangles follow. A larger
        // total means an overlap that was not cut, a smaller one means lost ground. Triangles
        // whose corners lie on one line have no area and must not disturb the sum.
        Model model = Storeys().Add(10, Section(Plot(0, 0, 7, 7)));
        for (int i = 0; i < 12; ++i)
            model.Append(Section({corner(), corner(), corner()}));
        Host host;
        double total = 0;
        for (const EntityResult& entity : host.Import(model).entities) {
            for (const double area : AreasOf(host, entity.id))
                total += area;
        }
        EXPECT_NEAR(total, 49, 1e-3) << round;
    }
}

// Reverses the usual roles: with true as the last argument, the section passed in is cut by those
// already there and they stay whole.
TEST(ConstructionSections, ASectionCanAlsoGiveWayItself)
{
    const auto model = Storeys().Add(10, Section(Plot(3, 0, 4, 4))).Add(11, Section(Plot(20, 0, 21, 1)));
    const auto giveWay = [&](Host& host, double left, double right) {
        host.Import(model);
        ProfileLines lines;
        const auto loop = vela::IPolyCurve::FromCorners({{left, 0}, {right, 0}, {right, 4000}, {left, 4000}});
        for (int i = 0; i < loop.GetCurveCount(); ++i)
            lines.push_back(vela::IModelLine::Create(&host.Document(), {}, *loop.GetCurve(i)));
        auto& section = dynamic_cast<ITecFlowSection&>(host.ElementOf(11));
        // The edit moves section 11 across section 10 without cutting, which leaves an overlap for
        // the call below to resolve.
        ITecFlowSection::Edit(&host.Document(), section.GetElementId(), lines);
        vela::IModelView view;
        return RixCustomNormalFaceConverter::CutIntersectFlowSection(&host.Document(), &view, &section, true);
    };
    Host host;
    const auto pieces = giveWay(host, 0, 10000);
    // The result holds just the additional pieces. The largest, 4 to 10, stays in the section's
    // own element, and 0 to 3 is returned as the new one.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(IsOutline(*pieces[0]->BuildBody(), Plot(0, 0, 3, 4)));
    EXPECT_TRUE(IsOutline(*host.BodyOf(11), Plot(4, 0, 10, 4)));

    // From 3200 to 3800 it lies entirely within 3 to 4, so nothing remains: no pieces are returned
    // and its element is deleted.
    EXPECT_THAT(giveWay(host, 3200, 3800), IsEmpty());
    EXPECT_EQ(host.Document().GetElement(host.Entity(11).elements.front()), nullptr);
    EXPECT_TRUE(IsOutline(*host.BodyOf(10), Plot(3, 0, 4, 4)));
}

// An outline may have been cut or edited since the first import, so the 1 x 1 plot of the second
// is disregarded. The new type has to reach both pieces, not just the one that kept the original
// element. The strip that comes back fits the gap between them and cuts nothing more.
TEST(ConstructionSections, AReImportRetypesASectionWithItsPiecesAndKeepsItsOutline)
{
    const Object strip = Section(Plot(3, 0, 4, 4));
    Host host;
    host.Import(Storeys().Add(10, Section(Plot(0, 0, 10, 4))).Add(11, strip));
    host.Document().DeleteElement(host.ElementOf(11).GetElementId());
    host.Import(Storeys().Add(10, Section(Plot(0, 0, 1, 1), "etBaseConstruct").Set("name", "B")).Add(11, strip));

    EXPECT_THAT(AreasOf(host, 10), AreAbout({24, 12}));
    for (const vela::IElement* pPiece : host.Elements(10)) {
        EXPECT_EQ(pPiece->GetType()->GetName(), L"B");
        EXPECT_EQ(pPiece->GetCategory(), BICU_FOUNDATION_FLOWSECTION);
    }
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Created)) << "one that the user has deleted comes back";
    // Retyping is not counted as a success; the one counted is the recreated strip.
    EXPECT_THAT(host.LastRun().log.GetSuccesses(), ElementsAre(testing::Field(&ImportLog::SuccessCount::count, 1)));
}

} // namespace
} // namespace tec::test
