/*
 * Imports reinforcement bars together with a fixed set of floors and checks their category, type,
 * height, parameters and hosts. Face bars name their floors by id, while line bars are matched to
 * a floor by position, and either way the floor found decides the height. Floors supplies entities
 * 9 to 12, so the tests put their bars at higher ids and read the results from the host by those
 * ids. Importing into the same host again updates the bars, which follows other rules for height
 * and labels than creating them.
 */
#include "TecRixConverter/Common/ConverterFrame.h"
#include "product/Categories.h"
#include "product/Reinforcement.h"
#include "tests/support/Host.h"

namespace tec::test {
namespace {

using namespace TectonCategoryUniIdentities;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string SlabFace = "Rix2FaceReinforcement", RaftFace = "Rix2FaceRaftFDReinf";
// Slab and raft bars come in separate classes, and each looks only for floors of its own kind.
const std::string SlabLine = "Rix2LineNegReinforcement", RaftLine = "Rix2LineRaftFDNegReinf";

// The elevation string is read relative to the level if it begins with top or bottom, and as
// absolute if it is a plain number.
Object Floor(const char* className, const char* top, Point low, Point high, int levelId = 1)
{
    return Element(className, "B", levelId).Set("topElev", top).Set("shape", FaceShape(Rectangle(low, high), 100));
}

// The tops are at 3900 and 3700 for the slabs 9 and 10, at 1500 for the raft 11, and at 7000 for the slab 12 upstairs.
Model Floors(const char* firstTop = "top-0.1")
{
    // The top of level 1 is level 2 at 4000, so top-0.1 gives 3900, and bottom+0.5 gives 1000 +
    // 500 = 1500. The top of level 2 lies 3000 above it, at 7000. Slabs 9 and 10 share the edge at
    // x = 4000, and slab 12 covers both from above.
    return Model()
        .Level(1, "1F", 1000)
        .Level(2, "2F", 4000)
        .Add(9, Floor("Rix2FaceSlab", firstTop, {0, 0}, {4000, 3000}))
        .Add(10, Floor("Rix2FaceSlab", "3.7", {4000, 0}, {8000, 3000}))
        .Add(11, Floor("Rix2FaceRaftFD", "bottom+0.5", {0, 0}, {9000, 3000}))
        .Add(12, Floor("Rix2FaceSlab", "top", {0, 0}, {20000, 3000}, 2));
}

// The curve is the bar's path, which is separate from the shape: the shape says where the bars are
// spread or which line they follow. Both count towards the box of the element.
Object Bars(const std::string& className, const Object& shape)
{
    return Element(className, "C8", 1)
        .Set("leftHook", "60")
        .Set("rightHook", "")
        .Set("leftLabel", "900")
        .Set("rightLabel", "700")
        .Set("curveData", Line({100, 500}, {900, 500}))
        .Set("shape", shape);
}

Object Area(const Object& polygon = Polygon(Rectangle({0, 0}, {4000, 3000})))
{
    return Object("Rix2FaceShape2d").Set("poly", polygon);
}

// The ids may name floors that do not exist or name one twice, which some tests use.
Object FaceBars(const std::vector<int>& hosts, const std::string& className = SlabFace)
{
    return Bars(className, Area()).Set("attachedTo", Value::Refs(hosts));
}

Object Along(Point start, Point end)
{
    return Object("Rix2LineShape2d").Set("line", Line(start, end));
}

// Returns a reference into the bar's own data, not a copy. Both casts are to references, so an
// element of another kind throws std::bad_cast here.
const std::vector<vela::ElementId>& HostsOf(const Host& host, int entityId)
{
    auto* pObject = dynamic_cast<vela::IGenericElement&>(host.ElementOf(entityId)).GetExternalObject();
    return dynamic_cast<Rebar&>(*pObject).GetCommonDataFW()->GetHostIds();
}

// The bars all have the name C8, so only the class and negReinf can tell their kinds apart.
TEST(Reinforcement, FaceBarsOfOneNameGetTheirOwnKindAndLieAtTheTopOfTheirFirstHost)
{
    // A negReinf of 2 is treated like a missing one, and only 1 leads to the negative kind. In the
    // third case 77 is unknown and drops out, and slab 10 comes first among the hosts, so the bars
    // lie at 3700 and not at the 3900 of slab 9.
    const struct
    {
        Object bars;
        vela::UniIdentity category, typeCategory;
        double z;
    } cases[] = {
        {FaceBars({9}), BICU_SLAB_REINF_REBAR, BICU_SLAB_REINF_TYPE, 3900},
        {FaceBars({9}).Set("negReinf", 1), BICU_SLAB_NEGREINF_REBAR, BICU_SLAB_NEGREINF_TYPE, 3900},
        {FaceBars({9, 10, 77, 9}).Set("negReinf", 2), BICU_SLAB_REINF_REBAR, BICU_SLAB_REINF_TYPE, 3700},
        {FaceBars({12}), BICU_SLAB_REINF_REBAR, BICU_SLAB_REINF_TYPE, 7000},
        {FaceBars({11}, RaftFace).Set("negReinf", 1), BICU_RAFT_NEGREINF_REBAR, BICU_RAFT_NEGREINF_TYPE, 1500},
        {FaceBars({11}, RaftFace), BICU_RAFT_REINF_REBAR, BICU_RAFT_REINF_TYPE, 1500},
    };
    Model model = Floors();
    for (const auto& item : cases)
        model.Append(item.bars);
    Host host;
    EXPECT_THAT(host.Import(model).warnings, IsEmpty());

    // Floors ends at id 12, so the appended cases begin at 13.
    int id = 13;
    for (const auto& item : cases) {
        EXPECT_EQ(host.ElementOf(id).GetCategory(), item.category) << id;
        EXPECT_EQ(host.ElementOf(id).GetType()->GetCategory(), item.typeCategory) << id;
        // The box is flat, with the same z below and above. The id moves on only here, after the
        // other checks of the case have used it.
        EXPECT_TRUE(IsBox(host.BoxOf(id++), {0, 0, item.z}, {4000, 3000, item.z}));
    }
    // Three of the cases are plain slab bars with one name, and they share a single type.
    EXPECT_EQ(host.Document().GetElementsByCategory(BICU_SLAB_REINF_TYPE).size(), 1u);
    const auto idOf = [&](int entityId) { return host.ElementOf(entityId).GetElementId(); };
    // Entity 15 is the third case. The unknown id is gone, but the slab named twice is still there
    // twice.
    EXPECT_THAT(HostsOf(host, 15), ElementsAre(idOf(10), idOf(9), idOf(9)));
    EXPECT_THAT(host.Report(), HasSubstr(R"("LeftHook":60,"RightHook":0,"LeftLabel":900,"RightLabel":700,)"));
    EXPECT_THAT(host.Report(), HasSubstr(R"("path":[[100,500,3900],[900,500,3900]])"));
    EXPECT_EQ(host.LastRun().log.GetSuccesses().size(), 2u) << "only slabs and rafts";
}

// A line bar that meets no floor lies at its level, 1000. Slab 12 spans the same ground up to x =
// 20000 but belongs to level 2, so 7000 never comes up here.
TEST(Reinforcement, LineBarsLieAtTheTopOfTheFirstFloorOfTheirKindAndLevelThatTheyMeet)
{
    const auto atX = [](double x) { return Along({x, 0}, {x, 3000}); };
    // At x = 4000 the line touches both slabs and the first one wins. Slab 10 ends at 8000: a gap
    // of 0.9 still counts as meeting and 1.1 does not, whereas for the raft a gap of 0.1 is
    // already too much. The slanted line passes well outside slab 10, yet their boxes overlap and
    // that is enough. The local system moves x = 100 to 5100 and so onto slab 10.
    const struct
    {
        const char* what;
        Object bars;
        double z;
    } cases[] = {
        {"within a slab", Bars(SlabLine, atX(6000)), 3700},
        {"between two", Bars(SlabLine, atX(4000)), 3900},
        {"just off a slab", Bars(SlabLine, atX(8000.9)), 3700},
        {"over the raft only", Bars(SlabLine, atX(8001.1)), 1000},
        {"only its box meets", Bars(SlabLine, Along({7000, 9000}, {14000, 2000})), 3700},
        {"in a local system", Bars(SlabLine, atX(100).Set("localCoordinate", Coordinates({5000, 0}, 0))), 3700},
        {"without hooks", Bars(SlabLine, atX(100)).Drop("leftHook").Drop("rightHook"), 3900},
        {"without a line", Bars(SlabLine, Area()), 1000},
        {"raft", Bars(RaftLine, atX(100)), 1500},
        {"just off the raft", Bars(RaftLine, atX(9000.1)), 1000},
        {"raft, lost system", Bars(RaftLine, atX(100).Set("localCoordinate", Value::Ref(777))), 1000},
    };
    for (const auto& item : cases) {
        Host host;
        host.Import(Floors().Add(20, item.bars));
        EXPECT_EQ(host.BoxOf(20).GetMax().z, item.z) << item.what;
        EXPECT_EQ(host.ParameterOf(20, L"RightLabel"), 700);
    }
}

// The path is given in world coordinates and must stay put while the polygon moves.
TEST(Reinforcement, ALocalSystemPlacesEitherKindOfPolygonOnceAndLeavesThePath)
{
    // A triangle with unequal legs has no symmetry that could hide a wrong turn or a placement
    // done twice.
    const std::vector<Point> corners = {{0, 0}, {300, 0}, {0, 200}};
    for (const char* className : {"Rix2Polygon", "Rix2LocalPolygon"}) {
        const auto polygon =
            Object(className).Set("loops", Value::List({Value::List({corners.begin(), corners.end()})}));
        const auto shape = Area(polygon).Set("localCoordinate", Coordinates({1000, 700}, 0.5));
        Host host;
        host.Import(Floors().Add(20, FaceBars({9}).Set("shape", shape)));
        EXPECT_TRUE(IsOutline(*host.BodyOf(20), Placed(corners, {1000, 700}, 0.5))) << className;
        EXPECT_EQ(host.BodyOf(20)->GetPath().front(), vela::Vector3d(100, 500, 3900));
    }
}

// Each bad bar is imported between two good ones, and the one after it must still be created.
TEST(Reinforcement, BadBarsSayWhyAndCostNoOthers)
{
    const auto line = Along({0, 0}, {0, 3000});
    // Every kind has its own message for hosts that cannot be found, while an empty list is
    // skipped. Entity 20 does exist but is a bar, so it has no top elevation to offer. A missing
    // left label is accepted for main bars and not for negative ones. The last two cases differ
    // from the line bars of the test above: a raft bar needs its hook, and a slab bar needs its
    // local system to exist.
    const struct
    {
        Object bars;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {FaceBars({9}).Drop("name"), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {FaceBars({777}), Outcome::Rejected, L"板主筋的主体板ids未找到"},
        {FaceBars({777}).Set("negReinf", 1), Outcome::Rejected, L"跨板负筋的主体板ids未找到"},
        {FaceBars({777}, RaftFace), Outcome::Rejected, L"筏板主筋的主体筏板ids未找到"},
        {FaceBars({777}, RaftFace).Set("negReinf", 1), Outcome::Rejected, L"跨筏板负筋的主体筏板ids未找到"},
        {FaceBars({}), Outcome::Skipped, L""},
        {FaceBars({20}), Outcome::Skipped, L"pTopElevation为空"},
        {FaceBars({9}).Drop("rightHook"), Outcome::Skipped, L"pRightHook为空"},
        {FaceBars({9}).Drop("leftLabel"), Outcome::Created, L""},
        {FaceBars({9}).Drop("leftLabel").Set("negReinf", 1), Outcome::Skipped, L"pLeftLabel为空"},
        {FaceBars({9}).Set("curveData", Line({1, 1}, {1, 1})), Outcome::Skipped, L"opBarPath为空"},
        {FaceBars({9}).Set("shape", Area(Polygon({{0, 0}, {1, 0}}))), Outcome::Skipped, L"轮廓的顶点数量不足"},
        {Bars(RaftLine, line).Drop("leftHook"), Outcome::Skipped, L"pLeftHook为空"},
        {Bars(SlabLine, Object(line).Set("localCoordinate", Value::Ref(777))), Outcome::Skipped, L"pRix2Coord为空"},
    };
    for (const auto& item : cases) {
        Host host;
        host.Import(Floors().Add(20, FaceBars({9})).Add(21, item.bars).Add(22, FaceBars({9})));
        EXPECT_TRUE(HasOutcome(host.Entity(21), item.outcome, item.message));
        EXPECT_TRUE(HasOutcome(host.Entity(22), Outcome::Created));
    }
}

TEST(Reinforcement, ATypeThatCannotBeMadeFailsTheStepButNotTheLaterKinds)
{
    Host host;
    // Refuses the type of the main slab bars only, so raft bars can still get theirs.
    host.Document().GetFaults().refusesCreation = [](const vela::IElement& element) {
        return element.GetCategory() == BICU_SLAB_REINF_TYPE;
    };
    // The importer ignores the answer, so it is asked for again just before the elements are made.
    struct Probe : ConverterFrame
    {
        // Keeps a reference to the caller's variable, which therefore has to outlive the imports.
        explicit Probe(std::optional<bool>& result) : ConverterFrame({}, 0, TypeKind::Reinforcement), answer(result) {}
        bool ParseEntity(const Rix2Entity*, const std::wstring&) override { return false; }
        bool ParseEdo(const Rix2Entity*, const std::wstring&) override { return false; }
        ElementIds CreateInstance(vela::IDocument*) override { return {}; }
        void Copy(const std::wstring&, const std::wstring&) override {}
        std::wstring GetDisplayName() const override { return {}; }
        int GetInterfaceEntityCount() override { return 1; }
        bool CreateType(vela::IDocument* pDoc) override
        {
            // Finds the slab bar converter by its display name and repeats its CreateType call on
            // the same document, storing what it returns.
            for (const auto& opConverter : RixConverterInterfaceManager::GetInstance()->GetConverters()) {
                if (opConverter->GetDisplayName() == L"板筋")
                    answer = opConverter->CreateType(pDoc);
            }
            return true;
        }
        std::optional<bool>& answer;
    };
    // Starts empty, so a probe that was never asked matches neither false nor true.
    std::optional<bool> answer;
    Host::AddConverter(std::make_unique<Probe>(answer));

    host.Import(Floors().Add(20, FaceBars({9})).Add(21, FaceBars({11}, RaftFace)));
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Skipped, L"pRebar为空"));
    EXPECT_TRUE(HasOutcome(host.Entity(21), Outcome::Created));

    // The refusal is still in force, but this model has no slab bar and so needs no such type. The
    // step succeeds.
    host.Import(Floors().Add(21, FaceBars({11}, RaftFace)));
    EXPECT_EQ(answer, true);
}

// Checks which values a second import takes over for main bars, negative bars and line bars, and
// which ones it leaves.
TEST(Reinforcement, AReImportRewritesTheBarsButKeepsTheirElementsAndTheirHeightAboveThePlane)
{
    Object main = FaceBars({9}), across = FaceBars({9}).Set("negReinf", 1);
    Object line = Bars(SlabLine, Along({0, 0}, {0, 3000}));
    Host host;
    host.Import(Floors().Add(20, main).Add(21, across).Add(22, line));
    const vela::ElementId mainId = host.ElementOf(20).GetElementId();

    main.Set("name", "C/10").Set("rightHook", "75").Set("reinfType", 1).Set("reinfRangeType", 4);
    main.Set("curveData", Line({0, -500}, {5000, -500})).Set("attachedTo", Value::Refs({12}));
    across.Set("leftLabel", "1100").Set("labelPosition", 1);
    line.Set("leftLabel", "1100").Set("leftHook", "80").Set("shape", Along({0, 0}, {0, 2000}));
    // Slab 9 is now 100 lower, at 3800. The bars from the first run must not follow it, while the
    // new bar 23 has no earlier height to keep.
    host.Import(Floors("top-0.2").Add(20, main).Add(21, across).Add(22, line).Add(23, FaceBars({9})));
    EXPECT_THAT(host.LastRun().warnings, IsEmpty());

    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Existing));
    EXPECT_EQ(host.ElementOf(20).GetElementId(), mainId);
    // The bar was made at 3900, which is 2900 above level 1. Its new host is on level 2 at 4000,
    // and 4000 + 2900 gives 6900, not the slab's top at 7000. The new path widens the box to y =
    // -500 and x = 5000.
    EXPECT_TRUE(IsBox(host.BoxOf(20), {0, -500, 6900}, {5000, 3000, 6900}));
    EXPECT_THAT(HostsOf(host, 20), ElementsAre(host.ElementOf(12).GetElementId()));
    EXPECT_THAT(host.Report(), HasSubstr(R"("RangeType":4,"LeftHook":60,"RightHook":75,"RebarType":1})"));
    EXPECT_THAT(host.Report(), HasSubstr(R"("OriginalType":"C/10")"));
    // The slash of C/10 survives in the report as the original type. Here it only matters that the
    // bar has left its old type.
    EXPECT_NE(host.TypeNameOf(20), L"C8");

    EXPECT_EQ(host.ParameterOf(21, L"LeftLabel"), 1100);
    EXPECT_EQ(host.ParameterOf(21, L"LabelPosition"), 1);
    // A line bar takes over the new hook but keeps the label of 900 it was created with. The
    // negative bar above does take the new label.
    EXPECT_EQ(host.ParameterOf(22, L"LeftLabel"), 900);
    EXPECT_EQ(host.ParameterOf(22, L"LeftHook"), 80);
    // The shorter line gives y up to 2000, and the unchanged path gives x up to 900. The height is
    // still that of the first import.
    EXPECT_TRUE(IsBox(host.BoxOf(22), {0, 0, 3900}, {900, 2000, 3900}));

    // A new bar of a type from the earlier run.
    EXPECT_EQ(host.TypeNameOf(23), L"C8");
    // The top of level 1 at 4000 minus 200.
    EXPECT_EQ(host.BoxOf(23).GetMax().z, 3800);
}

TEST(Reinforcement, TheExampleFollowsAFarInsertPointAndSurvivesAReImport)
{
    // Elements without a body are left out. The boxes come in document order, which lets the test
    // pair those of two hosts by index.
    const auto boxesOf = [](Host& host) {
        std::vector<vela::Box3d> boxes;
        for (const vela::IElement* pElement : host.Document().GetAllElements()) {
            if (const auto opBody = pElement->BuildBody())
                boxes.push_back(opBody->GetBox());
        }
        return boxes;
    };
    std::vector<vela::Box3d> boxes;
    {
        Host host;
        EXPECT_THAT(host.ImportExample("reinforcement").warnings, IsEmpty());
        boxes = boxesOf(host);
    }
    // The x value is above the 32-bit integer range and the y value has a fraction, so both large
    // and broken offsets are covered.
    const vela::Vector3d shift(3.5e9, -20.5, 0);
    const ImportOptions options{.insertPoint = shift.Vec2()};
    Host host;
    host.ImportExample("reinforcement", options);
    const auto moved = boxesOf(host);
    // Stops here if the number is off, because the loop below pairs the boxes by index. The insert
    // point is subtracted, hence the minus in the expected corners.
    ASSERT_EQ(moved.size(), 12u);
    for (std::size_t i = 0; i < moved.size(); ++i)
        EXPECT_TRUE(IsBox(moved[i], boxes.at(i).GetMin() - shift, boxes.at(i).GetMax() - shift)) << i;

    // The same options are passed again, so the update has to land on the same far coordinates and
    // leave the snapshot unchanged.
    const auto before = host.Snapshot();
    EXPECT_THAT(host.ImportExample("reinforcement", options).omissions, IsEmpty());
    EXPECT_EQ(host.Snapshot(), before);
}

} // namespace
} // namespace tec::test
