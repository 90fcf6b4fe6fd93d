/*
 * Imports small models, a raft on one level with sumps hung from it, and checks the bodies, the
 * volume cut from the raft, the parameters and the outcome recorded for an entity. Raft(),
 * Basement() and Sump() build a default input that a test alters with Set and Drop, so the
 * expected figures follow from those defaults. Elevations in the input are in metres, while sizes,
 * points and expected boxes are in millimetres. Import works on the host's own document, so a
 * second call on one Host updates what the first created.
 */
#include "product/Categories.h"
#include "tests/support/Host.h"
#include "vela/model/ElementOpening.h"

namespace tec::test {
namespace {

using testing::IsEmpty;
using vela::Constants::MATH_PI_2;

constexpr int RaftId = 5;
constexpr double RaftVolume = 20000.0 * 10000 * 500;
constexpr wchar_t TooShallow[] = L"集水坑深度小于筏板厚度，不合法";

Object Raft(double thickness = 500, const std::string& className = "Rix2FaceRaftFD")
{
    return Element(className, "FB", 1)
        .Set("topElev", "bottom-0.2")
        .Set("shape", FaceShape(Rectangle({0, 0}, {20000, 10000}), thickness));
}

// The top of the raft is at -4200.
Model Basement(const Object& raft = Raft())
{
    return Model().Level(1, "B1", -4000).Add(RaftId, raft);
}

Object Slope(const std::string& kind, double value)
{
    // The kind completes the class name and settles the unit: Angle takes degrees from the
    // horizontal, so 90 is upright, while Wide takes the horizontal run of the slope in
    // millimetres.
    return Object("Rix2Sump" + kind + "SlopeInput").Set("value", value);
}

Object At(Point point, double angle = 0)
{
    // This angle is in radians, unlike that of a slope.
    return Object("Rix2SectionPointShape").Set("insertPt", point).Set("angle", angle);
}

// 1200 deep, with slopes 1000 high.
Object Sump()
{
    // The floor at -5400 lies 1200 below the raft's top, and the slab of 300 puts the underside at
    // -5700. The raft's underside is at -4700, which leaves 1000 for the slopes. The footprint is
    // the section widened by 500 on every side, 3000 x 2000, and at 45 degrees it grows to 5000 x
    // 4000 where it meets the raft.
    return Element("Rix2SectionSump", "JSK", 1)
        .Set("host", Value::Ref(RaftId))
        .Set("section", RectangleSection(2000, 1000))
        .Set("slabTopElev", "-5.4")
        .Set("bottomSlabThick", 300)
        .Set("outside", 500)
        .Set("slopeInput", Slope("Angle", 45))
        .Set("shape", At({6000, 5000}));
}

double CutFromRaft(const Host& host)
{
    // Holds only for a raft of the default thickness, since RaftVolume is fixed; tests with a
    // thicker raft work out its volume themselves.
    return RaftVolume - host.ElementOf(RaftId).GetVolume();
}

TEST(Sumps, HangFromTheRaftAndCutWhatLiesInsideIt)
{
    // A tapering part 1 m high has the volume (bottom + 4 * middle + top) / 6, with areas in
    // square metres: 6, 12 and 20 at 45 degrees, or 6, 8.75 and 12 for a width of 500.
    const struct
    {
        const char* what;
        Object sump;
        // Plan extents suffice, as the cases share their heights. The third puts (1000, 0) into a
        // system at (6000, 6000) turned by -90 degrees, which gives (6000, 5000) and swaps length
        // and width.
        vela::Vector2d min, max;
        // The first is the sump's own concrete, the second what the raft loses, hollow included.
        // Over the edge the body stays whole, but only 4 of its 5 m lie in the raft: 4 x 4 x 0.5 =
        // 8.
        double cubicMetres, cutCubicMetres;
    } cases[] = {
        // 5 x 4 m through the raft, tapering to 3 x 2 m, less the pit of 2 x 1 x 1.2 m.
        {"by angle", Sump(), {3500, 3000}, {8500, 7000}, 10 + (6 + 4 * 12 + 20) / 6.0 - 2.4, 10},
        {"upright", Sump().Set("slopeInput", Slope("Angle", 90)), {4500, 4000}, {7500, 6000}, 9 - 2.4, 3},
        {"by width, turned by its system",
         Sump()
             .Set("slopeInput", Slope("Wide", 500))
             .Set("shape", At({1000, 0}).Set("localCoordinate", Coordinates({6000, 6000}, -MATH_PI_2))),
         {4500, 3000},
         {7500, 7000},
         6 + (6 + 4 * 8.75 + 12) / 6 - 2.4,
         6},
        {"over the edge", Sump().Set("shape", At({1500, 5000})), {-1000, 3000}, {4000, 7000}, 10 + 74 / 6.0 - 2.4, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        EXPECT_THAT(host.Import(Basement().Add(10, c.sump)).warnings, IsEmpty());
        EXPECT_EQ(host.ParameterOf(10, L"SumpPitDepth"), 1200);
        EXPECT_TRUE(IsBox(host.BoxOf(10), {c.min, -5700}, {c.max, -4200}));
        EXPECT_NEAR(host.ParameterOf(10, L"Volume"), c.cubicMetres * 1e9, 1);
        EXPECT_NEAR(CutFromRaft(host), c.cutCubicMetres * 1e9, 1e4);
    }
}

TEST(Sumps, ThePitIsHollow)
{
    using enum vela::PointBodyPositionTypes;
    Host host;
    host.Import(Basement().Add(10, Sump()));
    // Down the middle the points pass the open pit, its floor at -5400 and the slab below. At x =
    // 7200 the point is in the wall, which starts at 7000. At -5500 the slope has reached only x =
    // 7700, so 8400 is outside although the bounding box goes to 8500.
    const std::pair<vela::Vector3d, vela::PointBodyPositionTypes> cases[] = {
        {{6000, 5000, -4200}, Outside}, {{6000, 5000, -5000}, Outside}, {{6000, 5000, -5400}, OnFace},
        {{6000, 5000, -5500}, Inside},  {{7200, 5000, -5000}, Inside},  {{8400, 5000, -5500}, Outside}};
    for (const auto& [point, position] : cases)
        EXPECT_EQ(vela::AlgorithmPositionJudge::GetPosition(point, *host.BodyOf(10)), position) << point.z;
}

TEST(Sumps, ABadOneCostsOnlyItself)
{
    // The raft is 500 thick from -4200 down, so a floor at -4.7 is just deep enough and one at
    // -4.699 is not. A section of 0 x 0 is reported for its width, which shows that the width is
    // tested before the height.
    const struct
    {
        Object sump;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {Sump().Set("slabTopElev", "-4.7"), Outcome::Created, L""},
        {Sump().Set("slabTopElev", "-4.699"), Outcome::Rejected, TooShallow},
        {Sump().Drop("slabTopElev"), Outcome::Rejected, TooShallow},
        {Sump().Set("bottomSlabThick", -1), Outcome::Rejected, TooShallow},
        {Sump().Set("slopeInput", Slope("Angle", 0.001)), Outcome::Rejected, L"集水坑过大，不合法"},
        {Sump().Set("slopeInput", Slope("Angle", 0)), Outcome::Skipped, L"生成集水坑失败"},
        {Sump().Drop("slopeInput"), Outcome::Skipped, L"pSumpSlopInput为空"},
        {Sump().Drop("host"), Outcome::Rejected, L"集水坑的主体不是筏板基础或者该筏板基础不存在"},
        {Sump().Set("host", Value::Ref(6)), Outcome::Skipped, L""},
        {Sump().Set("section", CircleSection(500)), Outcome::Rejected, L"不支持的集水坑类型"},
        {Sump().Set("section", RectangleSection(0, 0)), Outcome::Rejected, L"矩形集水坑的宽度为0"},
        {Sump().Set("section", RectangleSection(500, 0)), Outcome::Rejected, L"矩形集水坑的高度为0"},
        {Sump().Set("section", RectangleSection(-500, 500)), Outcome::Skipped, L"生成集水坑失败"},
        {Sump().Drop("name"), Outcome::Rejected, L"构件名称为空，RIX存在非法数据"},
        {Sump().Set("shape", Object("Rix2SectionPointShape")), Outcome::Skipped, L"pInsertPt为空"},
    };
    for (const auto& c : cases) {
        Host host;
        // Entity 6 is a slab with the raft's shape but another class, there for the case that
        // names it as host. Entity 11 is a good sump that has to come through whatever happens to
        // 10.
        host.Import(Basement()
                        .Add(6, Raft(500, "Rix2FaceSlab"))
                        .Add(10, c.sump)
                        .Add(11, Sump().Set("shape", At({14000, 5000}))));
        EXPECT_TRUE(HasOutcome(host.Entity(10), c.outcome, c.message));
        EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Created));
        // Sump 11 accounts for one. The openings in the raft are counted as well, so a refused
        // sump must not leave a hole behind.
        const std::size_t count = c.outcome == Outcome::Created ? 2 : 1;
        EXPECT_EQ(host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_SUMP_PIT).size(), count);
        EXPECT_EQ(vela::IElementOpening::GetOpeningsInHost(host.ElementOf(RaftId)).size(), count);
    }
}

TEST(Sumps, WithoutAConfigurationTheFloorElevationIsTakenForTheDepth)
{
    Host host;
    Host::RemoveConfiguration();
    // Without the configuration -5.4 is read as a depth of -5400, which is too shallow, and 0.9 as
    // a depth of 900, which passes the raft's 500.
    const auto& run = host.Import(Basement().Add(10, Sump()).Add(11, Sump().Set("slabTopElev", "0.9")));
    EXPECT_THAT(run.warnings, testing::Contains(L"pConverterConfig为空"));
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Rejected, TooShallow));
    EXPECT_NEAR(host.ParameterOf(11, L"SumpPitDepth"), 900, Tolerance);
    EXPECT_EQ(host.ParameterOf(11, L"SumpPitBottomSlabThickness"), 300);
}

TEST(Sumps, ReimportsCutTheRaftOnceAndKeepEachSize)
{
    // Both sumps are named JSK but differ in section, so neither may take over the other's size.
    // The second is 2000 x 2000 at its foot and 4000 x 4000 at the raft, and its turn by 0.4 does
    // not change the volume.
    const auto model =
        Basement()
            .Add(10, Sump())
            .Add(11, Sump().Set("section", RectangleSection(1000, 1000)).Set("shape", At({14000, 5000}, 0.4)));
    Host host;
    host.Import(model);
    const auto before = host.Snapshot();
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(host.Import(model).warnings, IsEmpty());
        EXPECT_EQ(host.Snapshot(), before);
        // 5 x 4 x 0.5 = 10 for the first sump and 4 x 4 x 0.5 = 8 for the second. A re-import that
        // left an earlier cut in place beside a new one could shift this figure.
        EXPECT_NEAR(CutFromRaft(host), 10e9 + 8e9, 1e4);
    }
    EXPECT_EQ(host.TypeNameOf(10), L"JSK-楼层混凝土强度等级");
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Existing));
}

TEST(Sumps, AnUpdateGivesWhatAFirstImportWould)
{
    // The raft's underside moves to -5000 and the sump's to -6400. The foot is 1900 x 1300, and
    // slopes 700 wide make it 3300 x 2700 at the raft; the quarter turn then lays the longer side
    // along y.
    const auto changed = Basement(Raft(800)).Add(10, Sump()
                                                         .Set("section", RectangleSection(1500, 900))
                                                         .Set("slabTopElev", "-6")
                                                         .Set("bottomSlabThick", 400)
                                                         .Set("outside", 200)
                                                         .Set("concreteGrade", "C40")
                                                         .Set("slopeInput", Slope("Wide", 700))
                                                         .Set("shape", At({9000, 4000}, MATH_PI_2)));
    Host host;
    host.Import(Basement().Add(10, Sump()));
    host.Import(changed);
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing));
    EXPECT_TRUE(IsBox(host.BoxOf(10), {7650, 2350, -6400}, {10350, 5650, -4200}));
    // The raft covers 200 square metres and is now 0.8 m thick, and the opening of 3.3 x 2.7 m
    // goes through all of it.
    EXPECT_NEAR(host.ElementOf(RaftId).GetVolume(), (200 - 3.3 * 2.7) * 0.8e9, 1e4);
    EXPECT_EQ(host.ParameterOf(10, L"Volume"), host.BodyOf(10)->GetVolume());
    EXPECT_EQ(host.ParameterOf(10, L"ConcreteStrengthGrade"), 6);

    // An update does not ask for the raft's thickness in depth.
    host.Import(Basement().Add(10, Sump().Set("slabTopElev", "-4.3")));
    // A depth of 100 would be refused on a first import. The underside at -4600 stays above the
    // raft's at -4700, so there are no slopes and the cut is 3 x 2 x 0.4 = 2.4.
    EXPECT_TRUE(IsBox(host.BoxOf(10), {4500, 4000, -4600}, {7500, 6000, -4200}));
    EXPECT_NEAR(CutFromRaft(host), 2.4e9, 1e4);
}

TEST(Sumps, ARefusedUpdateLeavesThePitAlone)
{
    // The size and place differ from the first import in every case, so a partly applied update
    // would show in the snapshot.
    const auto resized = [] {
        return Sump().Set("section", RectangleSection(900, 900)).Set("shape", At({9000, 4000}));
    };
    const std::pair<Object, const wchar_t*> cases[] = {
        {resized().Set("slabTopElev", "-3.8"), TooShallow},
        {resized().Set("slopeInput", Slope("Angle", 120)), L"生成集水坑失败"},
        {resized().Drop("host"), L"集水坑的主体不是筏板基础或者该筏板基础不存在"}};
    Host host;
    host.Import(Basement().Add(10, Sump()));
    const auto before = host.Snapshot();
    // The same host is used throughout, so each refusal is tried against the sump that the first
    // import made.
    for (const auto& [sump, message] : cases) {
        host.Import(Basement().Add(10, sump));
        EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Rejected, message));
        EXPECT_EQ(host.Snapshot(), before);
    }

    // The raft now takes in the slopes too.
    host.Import(Basement(Raft(2000)).Add(10, cases[0].first));
    // The refused input comes again with a raft down to -6200, below the old sump's underside at
    // -5700. The raft loses the old outline in full, 10 in the upper 500 and 74 / 6 in the slopes,
    // and nothing of the new size is applied.
    EXPECT_NEAR(host.ElementOf(RaftId).GetVolume(), (400 - 10 - 74 / 6.0) * 1e9, 1e4);
}

} // namespace
} // namespace tec::test
