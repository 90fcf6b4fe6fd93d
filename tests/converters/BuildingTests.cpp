/*
 * Imports a whole example building, where the other converter tests use a few entities, to check
 * what shows only when the kinds meet: the order of the converters, openings and hosts, repeatable
 * reports and repeated imports. Most expected values belong to entities of that example, so a
 * change to it can require new numbers here. Comparisons of boxes and snapshots go by index and
 * rely on the document listing its elements in a steady order.
 */
#include "tests/support/Host.h"

#include <algorithm>

namespace tec::test {
namespace {

using testing::IsEmpty;

// Takes the first supported type of each converter as its mark, which is enough to tell the order
// of registration.
std::vector<int> GetFirstEntityTypes()
{
    std::vector<int> types;
    for (const auto& opConverter : RixConverterInterfaceManager::GetInstance()->GetConverters())
        types.push_back(opConverter->GetSupportedEntityTypes().front());
    return types;
}

// Elements without a body are left out, so an index counts bodies, not elements.
std::vector<vela::Box3d> GetBoxes(const vela::IDocument& document)
{
    std::vector<vela::Box3d> boxes;
    for (const vela::IElement* pElement : document.GetAllElements()) {
        if (const auto opBody = pElement->BuildBody())
            boxes.push_back(opBody->GetBox());
    }
    return boxes;
}

// ElementsAre compares the order too, so a converter that is added or moved needs its place in
// this list.
TEST(Building, StartUpRegistersTheConvertersInTheirOrder)
{
    // The host comes before the manager is read, since start-up does the registering.
    const Host host;
    EXPECT_THAT(GetFirstEntityTypes(), testing::ElementsAre(268, 276, 259, 257, 262, 335, 53, 336, 258, 188, 199, 198,
                                                            260, 231, 52, 230, 197, 185, 66));
}

// A new converter needs an entity in the example that it can create; an entity of any one of its
// types will do.
TEST(Building, EveryConverterMakesSomethingWithoutAWarning)
{
    Host host;
    const auto& run = host.ImportExample("building");
    EXPECT_THAT(run.omissions, IsEmpty());
    EXPECT_THAT(run.warnings, IsEmpty());
    for (const auto& opConverter : RixConverterInterfaceManager::GetInstance()->GetConverters()) {
        const auto types = opConverter->GetSupportedEntityTypes();
        EXPECT_TRUE(std::ranges::any_of(run.entities, [&](const EntityResult& entity) {
            return entity.outcome == Outcome::Created && std::ranges::count(types, entity.typeId) > 0;
        })) << types.front();
    }
}

TEST(Building, TheKindsMeet)
{
    Host host;
    host.ImportExample("building");
    // A pile reaches from its foot to the underside of its cap.
    EXPECT_TRUE(IsBox(host.BoxOf(32), {3500, -3250, -15000}, {4000, -2750, -1500}));
    // The sump's sides reach 400 + 1000 / tan 60 beyond its pit where they pass through the raft.
    const double reach = 2 * (400 + 1000 / std::sqrt(3.0));
    // The opening is about 3455 by 2955. The tolerance is small against a raft volume of about
    // 6.4e10.
    EXPECT_NEAR(host.ElementOf(10).GetVolume(), (13000.0 * 9000 - (1500 + reach) * (1000 + reach)) * 600, 1e4);
    EXPECT_NEAR(host.ElementOf(54).GetVolume(), (8000.0 * 3000 - 900 * 2100) * 200, 1);
    EXPECT_EQ(host.ElementOf(71).GetHostId(), host.ElementOf(54).GetElementId());
    const auto slabId = std::to_string(host.ElementOf(55).GetElementId().GetValue());
    // The closing bracket right after the id makes sure that slab 55 is the sole host in that
    // list.
    EXPECT_THAT(host.Report(), testing::HasSubstr(R"("HostIds":[)" + slabId + "]"));
}

// Two hosts go through the same two imports, so a report that depended on addresses or leftover
// state would differ.
TEST(Building, TwoRunsGiveTheSameReport)
{
    const auto report = [] {
        Host host;
        host.ImportExample("building");
        host.ImportExample("building");
        return host.Report();
    };
    EXPECT_EQ(report(), report());
}

// The insert point is subtracted, so a box moves against it. Doubles near 3.5e9 lie about 5e-7
// apart, and the tolerance of 1e-5 leaves room for some twenty such steps.
TEST(Building, AnInsertPointMovesEveryBoxByExactlyThatMuch)
{
    const auto boxes = [](const ImportOptions& options) {
        Host host;
        host.ImportExample("building", options);
        return GetBoxes(host.Document());
    };
    const auto unmoved = boxes({});
    for (const vela::Vector3d point : {vela::Vector3d(1234.5, -678.25, 0), vela::Vector3d(-3.5e9, 3.5e9, 0)}) {
        const auto moved = boxes({.insertPoint = point.Vec2()});
        ASSERT_EQ(moved.size(), unmoved.size());
        for (std::size_t i = 0; i < moved.size(); ++i)
            EXPECT_TRUE(IsBox(moved[i], unmoved[i].GetMin() - point, unmoved[i].GetMax() - point, 1e-5)) << i;
    }
}

// Doors and windows are made anew on a second run, while entities of other types keep their
// elements.
TEST(Building, AReimportChangesNothingButTheDoorWindows)
{
    Host host;
    host.ImportExample("building");
    const auto before = host.Snapshot();
    const auto& run = host.ImportExample("building");
    EXPECT_THAT(run.omissions, IsEmpty());
    for (const EntityResult& entity : run.entities)
        EXPECT_TRUE(
            HasOutcome(entity, entity.typeId == EntityType::PointDoorWin ? Outcome::Created : Outcome::Existing));

    auto after = host.Snapshot();
    ASSERT_EQ(after.size(), before.size() + 2); // its door and its window
    // The two new elements stand at the end, so cutting the list to its old length leaves the part
    // that must be unchanged.
    after.resize(before.size());
    EXPECT_EQ(after, before);
}

// The parapet lacks its elevations and warns, yet is no omission. The column loses its shape in
// the second run, cannot be updated and is the one entry listed.
TEST(Building, AReimportListsWhatItCouldNotUpdateButNotWhatOnlyWarns)
{
    const auto column = Element("Rix2PointTieColumn", "GZ", 1)
                            .Set("topElev", "top")
                            .Set("section", CircleSection(100))
                            .Set("shape", PointShape({}));
    const auto withoutElevations = Element("Rix2LineParapet", "LB", 1)
                                       .Set("section", RectangleSection(100, 900))
                                       .Set("shape", LineShape(Line({0, 0}, {3000, 0})));
    const auto model = Model().Level(1, "1F", 0).Add(10, withoutElevations);
    Host host;
    host.Import(Model(model).Add(11, column));

    const auto& run = host.Import(Model(model).Add(11, Object(column).Drop("shape")));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing, L"rix中无botElev值，导致标高偏移不正确"));
    ASSERT_EQ(run.omissions.size(), 1u);
    EXPECT_EQ(run.omissions[0].reason, L"it keeps its earlier element: shape为空");
}

TEST(Building, ImportsUnderARealTranslation)
{
    Host host;
    host.TranslateWithPrefix(L"en:");
    // A file names the kind of a construction section in the user's language.
    std::string building = ReadExample("building");
    // Puts the prefix between the opening quote and the name. The search goes on behind that
    // quote, so it cannot find the same place again: a match at 10 is changed at 11 and the search
    // resumes at 11.
    for (std::size_t at = 0; (at = building.find("\"etBase", at)) != std::string::npos;)
        building.insert(++at, "en:");
    EXPECT_THAT(host.ImportText(building).omissions, IsEmpty());
    // The second run has to recognise what the first one made under translated names.
    EXPECT_THAT(host.ImportText(building).omissions, IsEmpty());
}

} // namespace
} // namespace tec::test
