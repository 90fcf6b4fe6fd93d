/*
 * Runs stair flights through RixFaceFlightConverter as the single registered converter and checks
 * their steps, solids and messages. The fixture prepares the registry, the host and a one-level
 * model; each test adds variants of Straight() and imports them. One test calls the converter
 * directly, without a document.
 */
#include "TecRixConverter/RixFaceFlightConverter.h"
#include "bench/StairText.h"
#include "product/Categories.h"
#include "tests/support/Host.h"

namespace tec::test {
namespace {

using testing::ElementsAre;

// The combined-stair converter would take the same flights.
struct FaceFlights : testing::Test
{
    // Members are built before this body runs, so Clear() also removes whatever was registered
    // while the host was being set up.
    FaceFlights()
    {
        RixConverterInterfaceManager::GetInstance()->Clear();
        Host::AddConverter(std::make_unique<RixFaceFlightConverter>());
    }

    Host host;
    Model model = Model().Level(1, "1F", 1000);
};

// 1800 / 150 gives 12 risers and 11 treads, and 3300 / 11 makes each tread 300 deep. The foot is
// at 1000 + 150 = 1150.
Object Straight(double height = 1800, double riser = 150,
                const std::vector<Point>& outline = Rectangle({0, 0}, {1200, 3300}))
{
    return Flight("AT", outline, Coordinates({5000, 0}, 0, 1150), "bottom+0.15", height, riser)
        .Set("level", Value::Ref(1));
}

// The slab is 120 thick square to the slope; measured vertically that is 120 x sqrt(1 + 0.5²) =
// 134.164.
TEST_F(FaceFlights, FillTheirOutlineFromAnyEdgeAndInEitherWinding)
{
    const std::vector<Point> clockwise = {{1200, 0}, {0, 0}, {0, 3300}, {1200, 3300}};
    host.Import(model.Add(10, Straight().Set("concreteGrade", "C40"))
                    .Add(11, Straight().Set("startStepIndex", 3))
                    .Add(12, Straight(1800, 150, clockwise)));
    for (const int id : {10, 11, 12}) {
        EXPECT_TRUE(IsBox(host.BoxOf(id), {5000, 0, 1150}, {6200, 3300, 2950})) << id;
        EXPECT_EQ(host.TypeNameOf(id), L"AT_120");
        // Ten from both foot edges and 140 above the base, this point is inside the first step. A
        // flight climbing the opposite way would have its slab far above it.
        EXPECT_EQ(host.BodyOf(id)->GetPosition({5010, 10, 1290}, Tolerance), vela::PointBodyPositionTypes::Inside);
    }
    EXPECT_EQ(host.ParameterOf(10, L"StairStepStairTreadDepth"), 300);
    // Edge 3 is a long side, so the same box is climbed across its 1200 and the step width becomes
    // 3300.
    EXPECT_EQ(host.ParameterOf(11, L"StairStepWidthType"), 3300);
    EXPECT_EQ(host.ParameterOf(10, L"ConcreteGrade"), 6);
    // Eleven triangles on a slab 134.164 high, less the wedge of it below the foot.
    EXPECT_NEAR(host.ParameterOf(10, L"Volume"), 1200 * (11 * 22500 + 134.164 * 3300 - 18000), 500);
}

// 2800 / 167 = 16.77 counts as 16. The second quotient should be exactly 11, but floating-point
// error may put it just below, where plain truncation would give 10.
TEST_F(FaceFlights, StepsAreTruncatedButNotByNoise)
{
    host.Import(model.Add(10, Straight(2800, 167)).Add(11, Straight(1600, 1600.0 / 11)));
    EXPECT_EQ(host.ParameterOf(10, L"StairStepStairRiserNum"), 16);
    EXPECT_EQ(host.ParameterOf(11, L"StairStepStairRiserNum"), 11);
}

// A single riser has no tread and is refused too. A zero riser and a quotient of 1e15 must be
// caught before the count becomes an integer. Four edges allow start indices 0 to 3.
TEST_F(FaceFlights, ABadFlightIsLoggedAndNotMade)
{
    const struct
    {
        Object flight;
        const wchar_t* message;
    } cases[] = {
        {Straight(0), L"踏步数小于1"},
        {Straight(150), L"踏步数小于1"},
        {Straight(1800, 0), L"踏步数小于1"},
        {Straight(1e12, 1e-3), L"踏步数小于1"},
        {Straight().Drop("shape"), L"梯段轮廓无法读取"},
        {Straight().Set("startStepIndex", -1), L"梯段轮廓有问题"},
        {Straight().Set("startStepIndex", 4), L"梯段轮廓有问题"},
    };
    for (const auto& c : cases)
        model.Append(c.flight);
    host.Import(model.Add(50, Straight()));
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_TRUE(HasOutcome(host.Entity(i + 2), Outcome::Rejected, cases[i].message)) << i;
    EXPECT_EQ(host.Snapshot().size(), 1u);
}

// Flight 21 belongs to stair 20 and is not made separately, so the two flights are number 10 and
// its copy on 2F. The insert point shifts the copy as well: 5000 - 0.4 = 4999.6.
TEST_F(FaceFlights, AreCopiedMovedAndLeftAloneByAReimportAndInAStair)
{
    model.LevelCopy(2, "2F", 4000, 1)
        .Add(5, Object("Rix2FaceFlight").Set("name", "AT").Set("thickness", 100))
        .Add(10, Straight().Set("definition", Value::Ref(5)))
        .Add(21, Straight())
        .Add(20, Element("Rix2CompositeStair", "LT", 1).Set("children", Value::Refs({21})));
    const ImportOptions options{.insertPoint = vela::Vector2d(0.4, 0)};
    host.Import(model, options);
    host.Import(model, options);
    EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Existing));
    EXPECT_EQ(host.TypeNameOf(10), L"AT_100");
    const auto flights = host.Document().GetElementsByCategory(TectonCategoryUniIdentities::BICU_STAIR_FLIGHT);
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_TRUE(IsBox(flights[1]->BuildBody()->GetBox(), {4999.6, 0, 4150}, {6199.6, 3300, 5950}));
}

TEST_F(FaceFlights, WarnOfAMissingDocument)
{
    // Nothing here registers the listener explicitly; it hears warnings from the moment it is
    // constructed.
    struct Listener : vela::DiagnosticsObserver
    {
        void OnWarning(std::wstring_view message, const vela::SourcePlace&) override { heard.emplace_back(message); }
        std::vector<std::wstring> heard;
    } listener;
    RixFaceFlightConverter converter;
    EXPECT_FALSE(converter.CreateType(nullptr));
    EXPECT_TRUE(converter.CreateInstance(nullptr).empty());
    EXPECT_THAT(listener.heard, ElementsAre(L"pDoc为空", L"pDoc为空"));
}

} // namespace
} // namespace tec::test
