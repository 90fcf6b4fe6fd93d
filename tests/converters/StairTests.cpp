/*
 * Builds small models of stairs, flights, landings and beams, imports them through a Host and
 * checks the resulting elements, type names, sizes, warnings and omissions. A test composes
 * entities with the helpers at the top, gives them numeric ids in a Model, and later uses those
 * ids to ask the Host what became of an entity. Lengths are in millimetres while elevation strings
 * such as "bottom+1.5" are in metres, so a part's coordinates and its elevation string must be
 * changed together. Expected names and counts depend on the order in which entities were added.
 */
#include "TecRixConverter/RixCombinedStairConverter.h"
#include "bench/StairText.h"
#include "product/ParameterBehaviors.h"
#include "product/Stair.h"
#include "tests/support/Host.h"

#include <algorithm>

namespace tec::test {
namespace {

using namespace TectonCategoryUniIdentities;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using vela::BuiltInCategoryUniIdentities::BICU_PARAMETRIC_STAIR;
using Elements = std::vector<vela::IElement*>;

// Not zero, so an elevation that is taken relative to the level by mistake, or has the level added
// twice, shows up in the expected boxes.
constexpr double LevelZ = 1000;
constexpr int StairId = 100;
// Of the slab below treads of 280 and risers of 150: 120 * sqrt(280^2 + 150^2) / 280.
constexpr double Waist = 136.1347;

Model Storey()
{
    return Model().Level(1, "1F", LevelZ);
}

// Gives an unturned coordinate system at an absolute height: At(1500) lies at z 2500. The matching
// elevation string is relative to the storey, here "bottom+1.5".
Object At(double aboveLevel)
{
    return Coordinates({}, 0, LevelZ + aboveLevel);
}

// Up along +y, then back down the other side.
struct TwoFlights
{
    // With the default run of 2520 and ten risers per flight there are nine treads of 2520 / 9 =
    // 280. A run of 2340 gives 260. The origin and angle move the coordinate systems only, so the
    // outlines stay in local coordinates.
    explicit TwoFlights(Point origin = {}, double angle = 0, double run = 2520)
    {
        const auto low = Coordinates(origin, angle, LevelZ);
        const auto high = Coordinates(origin, angle, LevelZ + 1500);
        // The order of the parts matters to the tests: index 0 is the lower flight, 1 the upper, 2
        // the landing and 3 the beam. The upper flight has the same local outline direction as the
        // lower one, and its start step index of 2 makes it climb the opposite way.
        parts = {Flight("AT1", Rectangle({0, 0}, {1200, run}), low, "bottom"),
                 Flight("AT2", Rectangle({1300, 0}, {2500, run}), high, "bottom+1.5").Set("startStepIndex", 2),
                 Landing("PTB", Rectangle({0, run}, {2500, run + 1300}), high, "bottom+1.5"),
                 Beam("TL1(2A)", Line({0, run + 100}, {2500, run + 100}), high, "bottom+1.5")};
    }

    // The stair gets `id` and its parts the ids after it. The same ids plus 500 are their definitions.
    Model AddTo(Model model = Storey(), int id = StairId) const
    {
        // For id 100 the parts become 101 to 104, their definitions 601 to 604 and the stair's
        // definition 600. Two stairs in one model need ids far enough apart that these ranges do
        // not meet; the tests use 100 and 200.
        std::vector<int> children, definitions;
        for (const Object& part : parts) {
            // The size is read before the new id is appended, so the first part gets id + 1.
            children.push_back(id + 1 + static_cast<int>(children.size()));
            definitions.push_back(children.back() + 500);
            // The definition is a copy without a shape, so the outline and position can come from
            // the instance only. Copying also leaves the fixture unchanged, which lets one fixture
            // be added to a model twice.
            model.Add(definitions.back(), Object(part).Drop("shape"));
            model.Add(children.back(), Object(part).Set("definition", Value::Ref(definitions.back())));
        }
        model.Add(id + 500, Object(stair).Set("children", Value::Refs(definitions)));
        // Level 1 is the one made by Storey(), so a model passed in must already contain it. Only
        // the stair refers to the level; its parts are given none here.
        return model.Add(id, Object(stair)
                                 .Set("level", Value::Ref(1))
                                 .Set("definition", Value::Ref(id + 500))
                                 .Set("shape", StairShape(At(0)))
                                 .Set("children", Value::Refs(children)));
    }

    Object stair = Object("Rix2CompositeStair").Set("name", "LT");
    std::vector<Object> parts;
};

// A flight that belongs to no composite stair and so carries its own level. The defaults give 1500
// / 150 = 10 risers and 2520 / 9 = 280 treads; a height of 1200 gives 8 risers and 2520 / 7 = 360.
Object Lone(double height = 1500, double riser = 150)
{
    return Flight("BT", Rectangle({0, 0}, {1200, 2520}), At(0), "bottom", height, riser).Set("level", Value::Ref(1));
}

Object OfConcrete(Object entity, const char* grade)
{
    return entity.Set("originalMaterial", "现浇混凝土").Set("concreteGrade", grade);
}

Elements All(Host& host, vela::UniIdentity category)
{
    return host.Document().GetElementsByCategory(category);
}

// Keeps order and duplicates, so a comparison with ElementsAre also checks how many elements there
// are and in which sequence the document returns them.
std::vector<std::wstring> TypeNames(const Elements& elements)
{
    std::vector<std::wstring> names;
    for (const auto* pElement : elements)
        names.push_back(pElement->GetType()->GetName());
    return names;
}

double Number(const vela::IElement* pElement, std::wstring_view wanted)
{
    // NaN equals nothing and is near nothing, so a parameter that is absent fails the expectation
    // instead of passing as zero.
    double number = NAN;
    pElement->ForEachParameter([&](std::wstring_view name, const vela::ParameterValue& value) {
        if (name == wanted)
            number = vela::IParameter(vela::ParameterDefinitionId::Invalid, value).GetValueAsDouble();
    });
    return number;
}

vela::Box3d Box(const vela::IElement* pElement)
{
    return pElement->BuildBody()->GetBox();
}

TEST(Stairs, TwoFlightsWithLandingAndBeamAlsoWhenTurned)
{
    // The second pass turns the whole stair about a far origin. Sizes, step numbers and volumes
    // must come out the same, which they would not if lengths were taken from axis-aligned
    // extents.
    for (const double angle : {0.0, 0.7137}) {
        const Point origin{40000, -7000};
        Host host;
        const auto& run = host.Import(TwoFlights(origin, angle).AddTo());
        EXPECT_THAT(run.warnings, IsEmpty());
        EXPECT_THAT(run.omissions, IsEmpty());
        ASSERT_THAT(TypeNames(All(host, BICU_STAIR)), ElementsAre(L"LT"));
        const auto* pStair = All(host, BICU_STAIR)[0];
        EXPECT_NEAR(Number(pStair->GetType(), L"TreadWidth"), 280, 1e-6);
        // The total rise is 3000, hence 3000 / 150 = 20 steps. The upper flight starts 1500 up,
        // after ten risers, so its bottom step is number 11.
        EXPECT_EQ(Number(pStair, L"StepCount"), 20);
        EXPECT_EQ(Number(pStair, L"Height"), 3000);

        const Elements flights = All(host, BICU_STAIR_FLIGHT);
        ASSERT_EQ(flights.size(), 2u);
        EXPECT_EQ(Number(flights[0], L"BottomStep"), 1);
        EXPECT_EQ(Number(flights[1], L"BottomStep"), 11);
        // The lower flight's slab runs down to its full vertical thickness below the foot. The
        // upper one stops at 100, the thickness of the landing it starts from.
        EXPECT_NEAR(Number(flights[0], L"FirstRiserExtendHeight"), -Waist, Tolerance);
        EXPECT_EQ(Number(flights[1], L"FirstRiserExtendHeight"), -100);
        // The beam occupies y 2520 to 2720, right behind the top of the lower flight. The upper
        // flight only begins there and ends at the other side, where there is no beam.
        EXPECT_EQ(Number(flights[0], L"EndInBeam"), 1);
        EXPECT_EQ(Number(flights[1], L"EndInBeam"), 0);
        EXPECT_TRUE(pStair->IsVisible() && flights[0]->IsVisible());

        // Nine triangles on a slab; the second flight's is cut off 100 below its foot.
        const double whole = 1200 * (9 * 280 * 150 / 2 + Waist * 2520);
        // The removed wedge is Waist - 100 = 36.13 high and, at the slope of 150 to 280, 36.13 *
        // 280 / 150 = 67.45 long. Half their product times the width of 1200 is its volume.
        const double cutOff = 1200 * (Waist - 100) * (Waist - 100) * 280 / 150 / 2;
        EXPECT_NEAR(flights[0]->GetVolume(), whole, 500);
        // The landing and the beam are both counted in full, although the top 100 of the beam lies
        // within the landing's thickness.
        EXPECT_NEAR(Number(pStair, L"Volume"), 2 * whole - cutOff + 2500 * 1300 * 100 + 2500 * 200 * 400, 1000);

        // Takes a point in the stair's local plan and a height above the level, then applies the
        // same placement as the fixture before asking the body.
        const auto holds = [&](Point point, double z) {
            const Point placed = Placed({point}, origin, angle)[0];
            return pStair->BuildBody()->GetPosition({placed.x, placed.y, LevelZ + z}, Tolerance) ==
                   vela::PointBodyPositionTypes::Inside;
        };
        // Each point sits 10 inside a surface: below the first tread at 150, the ninth at 1350,
        // the upper flight's first at 1650 and its ninth at 2850, and above the beam's underside
        // at 1100.
        EXPECT_TRUE(holds({10, 10}, 140) && holds({1190, 2510}, 1340) && holds({1310, 2510}, 1640) &&
                    holds({2490, 10}, 2840) && holds({2490, 2710}, 1110));
        // The counterparts lie just outside: above the first tread, in the gap between the flights
        // at x 1200 to 1300, and beyond the beam's edge at y 2720.
        EXPECT_FALSE(holds({10, 10}, 160) || holds({1250, 10}, 140) || holds({2490, 2730}, 1110));
        EXPECT_TRUE(IsOutline(*All(host, BICU_STAIR_LANDING).at(0)->BuildBody(),
                              Placed(Rectangle({0, 2520}, {2500, 3820}), origin, angle)));
    }
}

TEST(Stairs, SplitsThreeWaysAndLosesNoPart)
{
    TwoFlights stair;
    // The added parts differ in one size each from the original ones: landings 150 thick instead
    // of 100, and flights with treads of 2340 / 9 = 260 instead of 280. They stand first in the
    // list, yet the group with the original sizes is still expected to get the plain name.
    stair.parts.insert(stair.parts.begin(), {Landing("A", Rectangle({0, -1000}, {1200, 0}), At(0), "bottom", 150),
                                             Landing("B", Rectangle({1300, -1000}, {2500, 0}), At(3000), "top", 150),
                                             Flight("C", Rectangle({5000, 0}, {6000, 2340}), At(1500), "bottom+1.5"),
                                             Flight("D", Rectangle({7000, 0}, {8000, 2340}), At(0), "bottom")});
    Host host;
    // The second stair has the same sizes, but its parts must not join those of the first.
    EXPECT_THAT(host.Import(stair.AddTo(stair.AddTo(), 200)).omissions, IsEmpty());

    const Elements stairs = All(host, BICU_STAIR);
    ASSERT_THAT(TypeNames(stairs),
                ElementsAre(L"LT", L"LT_PT_150", L"LT_TD_120_260_150", L"LT", L"LT_PT_150", L"LT_TD_120_260_150"));
    EXPECT_TRUE(IsBox(Box(stairs[0]), {0, 0, LevelZ - Waist}, {2500, 3820, 4000}));
    EXPECT_TRUE(IsBox(Box(stairs[1]), {0, -1000, 850}, {2500, 0, 4000}));
    EXPECT_NEAR(stairs[1]->GetVolume(), 2 * 1200 * 1000 * 150, 1);
    // A tread of 260 makes the slab 120 * sqrt(260^2 + 150^2) / 260 = 138.538 thick measured
    // vertically, so the box starts at 1000 - 138.538. The upper flight was listed first, but the
    // offset must still follow the lower one.
    EXPECT_TRUE(IsBox(Box(stairs[2]), {5000, 0, 861.462}, {8000, 2340, 4000}));
    EXPECT_EQ(Number(stairs[2], L"BottomOffset"), 0);
    // One source stair yields three stairs plus one element for each of its eight parts, all
    // recorded under its id.
    EXPECT_EQ(host.Elements(StairId).size(), 3 + stair.parts.size());
}

TEST(Stairs, ConcreteStairsOfOneNameKeepTheirOwnTreads)
{
    // Both stairs share a name and a grade and differ only in treads, 260 against 280. Their types
    // must stay apart, or one stair would take over the other's tread width.
    TwoFlights narrow({}, 0, 2340), wide({5000, 0});
    narrow.stair = wide.stair = OfConcrete(wide.stair, "C40");
    Host host;
    host.Import(wide.AddTo(narrow.AddTo(), 200));
    EXPECT_THAT(TypeNames(All(host, BICU_STAIR_FLIGHT)),
                ElementsAre(L"LT-C40_TD_120_260_150", L"LT-C40_TD_120_260_150", L"LT-C40", L"LT-C40"));
    for (const auto* pStair : All(host, BICU_STAIR))
        EXPECT_EQ(Number(pStair, L"ConcreteStrengthGrade"), 6);
}

TEST(Stairs, ABadPartCostsOnlyItselfAndSaysWhy)
{
    const auto shape = [](const std::vector<Point>& corners) { return FaceShape(corners, 0); };
    // Each case spoils one attribute of one part, chosen by its index in TwoFlights, and gives the
    // beginning of the expected reason. A step height of 1e-5 must count as zero, while 1500 gives
    // a single riser and therefore no tread. The four landing corners cross each other.
    const struct
    {
        int part;
        const char* attribute;
        Value value;
        const wchar_t* reason;
    } cases[] = {
        {0, "height", 0, L"踢面高度为0"},
        {0, "stepHeight", 0, L"踢面厚度为0"},
        {0, "stepHeight", 1e-5, L"踢面厚度为0"},
        {0, "stepHeight", 1500, L"踏步数数小于1"},
        {0, "stepHeight", -150, L"踏步数数小于1"},
        {0, "thickness", -1, L"创建StairFlights失败"},
        {0, "startStepIndex", -1, L"楼梯的梯段轮廓有问题，不支持导入"},
        {0, "startStepIndex", 2147483647, L"opStartStepEdge为空"},
        {0, "shape", PointShape({}), L"组合楼梯的梯段轮廓无法读取"},
        {0, "shape", shape({{0, 0}, {1200, 0}, {1300, 2520}, {100, 2520}}), L"楼梯的梯段轮廓不是矩形，不支持导入"},
        {0, "bottomElev", "bottom+0.01", L"梯段底部踏步数必须 >= 1"},
        {2, "thickness", 0, L"梯台厚度为0"},
        {2, "shape", PointShape({}), L"梯台轮廓无法读取"},
        {2, "shape", shape({{0, 0}, {900, 900}, {900, 0}, {0, 700}}), L"楼梯平台截面轮廓有问题"},
        {3, "section", RectangleSection(0, 400), L"梯梁宽度为0"},
        {3, "section", CircleSection(150), L"pFamily为空"},
        {3, "section", PolygonSection(Rectangle({0, 0}, {200, 400})), L"its converter does not import this form"},
        {3, "shape", PointShape({}), L"目前只导入线式梁"},
    };
    for (const auto& c : cases) {
        TwoFlights stair;
        stair.parts[c.part].Set(c.attribute, c.value);
        // A part of an unknown class must not be blamed for the failure before it.
        stair.parts.insert(stair.parts.begin() + c.part + 1, Object("Rix2FaceRaftFD").Set("name", "X"));
        // Prints the spoiled part when an expectation fails, since the loop gives no other hint of
        // the case.
        SCOPED_TRACE(stair.parts[c.part].Text());
        Host host;
        const auto& run = host.Import(stair.AddTo());
        EXPECT_TRUE(HasOutcome(host.Entity(StairId), Outcome::Created));
        // The two omissions are the spoiled part and the unknown one. The unknown part is inserted
        // after the spoiled one, so the latter keeps the id StairId + 1 + part.
        ASSERT_EQ(run.omissions.size(), 2u);
        EXPECT_EQ(run.omissions[0].id, StairId + 1 + c.part);
        EXPECT_TRUE(run.omissions[0].reason.starts_with(c.reason));
        EXPECT_LE(run.log.GetUnimportedInstances().size(), 1u);
        // The stairs are subtracted because their number can depend on how the remaining parts are
        // grouped. What is left must be the three good parts.
        EXPECT_EQ(host.Elements(StairId).size() - All(host, BICU_STAIR).size(), 3u);
    }
}

TEST(Stairs, InstancesMayDifferFromTheirDefinition)
{
    const TwoFlights stair;
    // Ids 600, 601 and 604 are the definitions of the stair, its first flight and its beam, which
    // AddTo puts into the model further down. The references are therefore made before their
    // targets exist.
    const auto instance = [](Object part, int definition) { return part.Set("definition", Value::Ref(definition)); };
    const auto flight = [&](const std::vector<Point>& outline) {
        return instance(Flight("AT1", outline, At(0), "bottom"), 601);
    };
    // This stair comes first, so the first instance of the flight's definition is its bad one.
    const auto model = Storey()
                           .Add(11, flight({{0, 0}, {1200, 0}, {0, 2700}}))
                           .Add(12, flight(Rectangle({0, 0}, {1200, 2700})))
                           .Add(13, instance(Beam("TL1", Line({0, 0}, {2000, 0}), At(0), "bottom", 300, 500), 604))
                           .Add(10, instance(Element("Rix2CompositeStair", "LT", 1), 600)
                                        .Set("shape", StairShape(At(0)))
                                        .Set("children", Value::Refs({11, 12, 13})));
    Host host;
    const auto& run = host.Import(stair.AddTo(model));
    ASSERT_EQ(run.omissions.size(), 1u);
    EXPECT_EQ(run.omissions[0].id, 11);

    const Elements beams = All(host, BICU_NEW_STAIR_BEAM);
    // The same definition yields two beam types because the sections differ. The span in brackets,
    // as in TL1(2A), is left out of the type name by default.
    ASSERT_THAT(TypeNames(beams), ElementsAre(L"TL1_300X500", L"TL1_200X400"));
    EXPECT_TRUE(IsBox(Box(beams[0]), {0, -150, 500}, {2000, 150, 1000}));
    EXPECT_TRUE(HxStructureDefaultElementParametersCustomizer::Get(beams[0]));
    const Elements flights = All(host, BICU_STAIR_FLIGHT);
    // The good instance has treads of 2700 / 9 = 300 and gets a name with its sizes; the other two
    // flights have 280 and keep the plain name.
    EXPECT_THAT(TypeNames(flights), ElementsAre(L"LT_TD_120_300_150", L"LT", L"LT"));
}

TEST(Stairs, StepCountIsRoundedAndClampedButTheFlightKeepsItsSteps)
{
    // The count belongs to the stair and the risers to the flight: 2475 / 150 = 16.5 rounds to 17
    // for both, while 300 and 2 are limited to 100 and 3 for the stair only.
    const struct
    {
        double height, riser;
        int count, risers;
        const wchar_t* warning;
    } cases[] = {{2475, 150, 17, 17, L""},
                 {3000, 10, 100, 300, L"踏步数的计算结果为：300，踏步数不可以大于100"},
                 {300, 150, 3, 2, L"踏步数的计算结果为：2，踏步数不可以小于3"}};
    for (const auto& c : cases) {
        Host host;
        host.Import(Storey().Add(10, Lone(c.height, c.riser)));
        EXPECT_TRUE(HasOutcome(host.Entity(10), Outcome::Created, c.warning));
        EXPECT_EQ(Number(All(host, BICU_STAIR).at(0), L"StepCount"), c.count);
        EXPECT_EQ(Number(All(host, BICU_STAIR_FLIGHT).at(0), L"RiserCount"), c.risers);
    }

    TwoFlights stair;
    stair.parts = {stair.parts[2].Set("topElev", "999999999")};
    Host host;
    // The expected count is (999999999000 - 1000) / 100, which does not fit in 32 bits. Narrowing
    // it before the limit is applied would spoil the number in the message.
    EXPECT_THAT(host.Import(stair.AddTo()).warnings, Contains(L"踏步数的计算结果为：9999999980，踏步数不可以大于100"));
}

TEST(Stairs, RoundingNoiseCostsNoBottomStep)
{
    TwoFlights stair;
    // The riser 1600 / 11 has no exact binary form, so dividing the second flight's offset of 1600
    // by it may land just below 11. Cutting off the fraction would then give bottom step 11
    // instead of 12.
    stair.parts = {Flight("A", Rectangle({0, 0}, {1200, 2800}), At(0), "bottom", 1600, 1600.0 / 11),
                   Flight("A", Rectangle({0, 2800}, {1200, 5600}), At(1600), "bottom+1.6", 1600, 1600.0 / 11)};
    Host host;
    host.Import(stair.AddTo());
    EXPECT_EQ(Number(All(host, BICU_STAIR_FLIGHT).at(1), L"BottomStep"), 12);
}

TEST(Stairs, EachInstanceOfALoneFlightHasItsOwnSizesAndLevel)
{
    const auto instance = [](Object flight) { return flight.Set("definition", Value::Ref(5)); };
    const auto upstairs = Flight("BT", Rectangle({0, 0}, {1200, 2520}), At(3000), "bottom").Set("level", Value::Ref(2));
    Host host;
    const auto& run = host.Import(Storey()
                                      .Level(2, "2F", 4000)
                                      .Add(5, Object("Rix2FaceFlight").Set("name", "BT"))
                                      .Add(10, instance(Lone()))
                                      .Add(11, instance(Lone(150)))
                                      .Add(12, instance(OfConcrete(Lone(1200), "C25")))
                                      .Add(13, instance(upstairs)));
    const Elements stairs = All(host, BICU_STAIR);
    // Entity 11 has one riser and so no tread, which leaves three stairs. Entities 10 and 13 share
    // a type name but remain separate stairs on their own levels; the rejected sibling must not
    // affect them.
    ASSERT_THAT(TypeNames(stairs), ElementsAre(L"BT_120_1500_150_280-楼层混凝土强度等级", L"BT_120_1200_150_360-C25",
                                               L"BT_120_1500_150_280-楼层混凝土强度等级"));
    EXPECT_TRUE(IsBox(Box(stairs[2]), {0, 0, 4000 - Waist}, {1200, 2520, 5500}));
    EXPECT_EQ(host.Document().GetElement(stairs[2]->GetLevelId())->GetName(), L"2F");
    EXPECT_TRUE(HasOutcome(host.Entity(11), Outcome::Rejected, L"踏步数数小于1"));
    EXPECT_EQ(run.omissions.size(), 1u);
}

TEST(Stairs, ALoneFlightIsParsedOnce)
{
    // Hands every entity over twice.
    class Repeater final : public ConverterFrame
    {
    public:
        Repeater() : ConverterFrame({EntityType::FaceFlight}, 0, TypeKind::FaceFlight) {}
        bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override
        {
            // Looks up the stair converter among the registered ones and passes it the entity
            // directly, in addition to the normal import. The other overrides report success
            // without creating an element, so the count below reflects the stair converter alone.
            for (const auto& opConverter : RixConverterInterfaceManager::GetInstance()->GetConverters()) {
                if (dynamic_cast<RixCombinedStairConverter*>(opConverter.get()))
                    opConverter->ParseEntity(pEntity, levelId);
            }
            return true;
        }
        bool ParseEdo(const Rix2Entity*, const std::wstring&) override { return true; }
        bool CreateType(vela::IDocument*) override { return true; }
        ElementIds CreateInstance(vela::IDocument*) override { return {}; }
        void Copy(const std::wstring&, const std::wstring&) override {}
        std::wstring GetDisplayName() const override { return {}; }
    };
    Host host;
    Host::AddConverter(std::make_unique<Repeater>());
    host.Import(Storey().Add(5, Object("Rix2FaceFlight")).Add(10, Lone().Set("definition", Value::Ref(5))));
    EXPECT_EQ(All(host, BICU_STAIR).size(), 1u);
}

TEST(Stairs, ABadLoneFlightSaysWhy)
{
    // Entity 11 is a good flight in each case and must survive its neighbour. In the last case the
    // stair itself is created and only its flight is left out, so there is still one omission and
    // one flight.
    const struct
    {
        Object flight;
        Outcome outcome;
        const wchar_t* message;
    } cases[] = {
        {Lone().Set("thickness", 0), Outcome::Rejected, L"梯段结构厚度为0"},
        {Lone(0), Outcome::Rejected, L"梯段高度为0"},
        {Lone(1500, 0), Outcome::Rejected, L"踢面高度为0"},
        {Lone(1e12, 1e-3), Outcome::Rejected, L"踢面高度为0"},
        {Lone().Drop("bottomElev"), Outcome::Rejected, L"rix2文件中无底部标高值，导致标高偏移不正确"},
        {Lone().Set("shape", Object("Rix2FaceShape")), Outcome::Rejected, L"组合楼梯的梯段轮廓有问题"},
        {Lone().Set("shape", FaceShape(Rectangle({0, 0}, {900, 900}), 0)), Outcome::Skipped, L"pRix2Coord为空"},
        {Lone().Set("bottomElev", "bottom-3"), Outcome::Created, L"梯段底部踏步数大于所属组合楼梯的总踏步数"},
    };
    for (const auto& c : cases) {
        Host host;
        const auto& run = host.Import(Storey().Add(10, c.flight).Add(11, Lone()));
        EXPECT_TRUE(HasOutcome(host.Entity(10), c.outcome, c.message)) << c.flight.Text();
        EXPECT_EQ(run.omissions.size(), 1u) << c.flight.Text();
        EXPECT_EQ(All(host, BICU_STAIR_FLIGHT).size(), 1u);
    }
}

TEST(Stairs, AStairWhosePartsAllFailIsMadeAndItsPartsAreListed)
{
    Host host;
    // Instances of other categories than the stair are refused, while types can still be created.
    // The failure thus comes at the last step, after the parts were read successfully.
    host.Document().GetFaults().refusesCreation = [](const vela::IElement& element) {
        return element.GetKind() == vela::ElementKind::Instance && element.GetCategory() != BICU_STAIR;
    };
    const auto& run = host.Import(TwoFlights().AddTo());
    EXPECT_TRUE(HasOutcome(host.Entity(StairId), Outcome::Created));
    EXPECT_EQ(run.log.GetSuccesses().at(0).count, 1);
    EXPECT_EQ(run.omissions.size(), 4u);
}

TEST(Stairs, TheFilterAssemblesMarkedStairsOnly)
{
    TwoFlights marked, plain;
    const auto marker =
        Object("Rix2StringProperty").Set("name", "customData").Set("value", "{D0A0EC35-636D-4A41-A298-9F79644DF42B}");
    marked.stair.Set("name", "M")
        .Set("properties", Object("Rix2PropertySet").Set("hasProperties", Value::List({marker})));
    // A different slab thickness splits the marked stair in two, so the test can check that both
    // groups end up in a single assembly.
    marked.parts[0].Set("thickness", 140);
    // This instance points to the marked definition but has no marker itself. It must not be
    // assembled, so the marker has to be read from the instance.
    const auto unmarkedInstance = Element("Rix2CompositeStair", "M", 1)
                                      .Set("definition", Value::Ref(600))
                                      .Set("shape", StairShape(At(0)))
                                      .Set("children", Value::Refs({11}));
    const auto model = plain.AddTo(marked.AddTo(), 200)
                           .Add(10, unmarkedInstance)
                           .Add(11, Object(marked.parts[0]).Set("definition", Value::Ref(601)));
    const ImportOptions options{.insertPoint = {}, .parametricStairsOnly = true};
    {
        Host host;
        host.Import(model, options);
        // The second import must find the existing assembly and not add another.
        host.Import(model, options);
        const Elements assemblies = All(host, BICU_PARAMETRIC_STAIR);
        ASSERT_EQ(assemblies.size(), 1u);
        EXPECT_THAT(host.Elements(StairId), Contains(assemblies[0]));
        ASSERT_THAT(TypeNames(All(host, BICU_STAIR)), ElementsAre(L"M", L"M_TD_140_280_150"));
        EXPECT_EQ(All(host, BICU_STAIR)[1]->GetOwnerId(), assemblies[0]->GetElementId());
    }
    Host host;
    // When regeneration fails, the stair is reported as skipped and no half-made assembly may stay
    // in the document.
    host.Document().GetFaults().refusesRegeneration = [](const vela::IElement&) { return true; };
    host.Import(model, options);
    EXPECT_TRUE(HasOutcome(host.Entity(StairId), Outcome::Skipped, L"RegenerateElement失败"));
    EXPECT_THAT(All(host, BICU_PARAMETRIC_STAIR), IsEmpty());
}

TEST(Stairs, TheBeamSpanStaysOnRequest)
{
    Host host;
    host.Import(TwoFlights().AddTo(), {.insertPoint = {}, .keepBeamSpan = true});
    EXPECT_THAT(TypeNames(All(host, BICU_NEW_STAIR_BEAM)), ElementsAre(L"TL1(2A)_200X400"));
}

TEST(Stairs, TheExampleIsCopiedMovedAndLeftAloneByAReimport)
{
    Host host;
    host.TranslateWithPrefix(L"en:");
    // A preset landing type is planted beforehand; after the import it must no longer be set.
    TecPresetParameterUtils::SetPresetType(&host.Document(), BICU_STAIR_LANDING, 0, vela::ElementId(7));
    // The insert point is subtracted: x moves by -3.5e9 and y by +20.25, so 3820 becomes 3840.25.
    // The x value is beyond the range of a 32-bit integer, and the fraction reveals rounding to
    // whole millimetres.
    const ImportOptions options{.insertPoint = vela::Vector2d(3.5e9, -20.25)};
    EXPECT_THAT(host.ImportExample("stairs", options).warnings, IsEmpty());
    EXPECT_FALSE(TecPresetParameterUtils::GetPresetType(host.Document(), BICU_STAIR_LANDING, 0).IsValid());
    const Elements stairs = All(host, BICU_STAIR);
    ASSERT_EQ(stairs.size(), 4u);
    EXPECT_TRUE(IsBox(Box(stairs[1]), {-3.5e9, 20.25, -Waist}, {2500 - 3.5e9, 3840.25, 3000}));
    // The copy one storey up is the same stair 3000 higher, so its volume must match as well.
    EXPECT_TRUE(IsBox(Box(stairs[3]), {-3.5e9, 20.25, 3000 - Waist}, {2500 - 3.5e9, 3840.25, 6000}));
    EXPECT_NEAR(stairs[3]->GetVolume(), stairs[1]->GetVolume(), 1);
    // Its beam has no coordinate system of its own.
    EXPECT_EQ(Number(All(host, BICU_STAIR_FLIGHT).at(1), L"EndInBeam"), 1);
    EXPECT_EQ(host.Elements(20).size(), 5u);

    const auto before = host.Snapshot();
    EXPECT_THAT(host.ImportExample("stairs", options).omissions, IsEmpty());
    // Comparing snapshots shows that a repeated import changes nothing in what they record, not
    // merely that it reports no omissions.
    EXPECT_EQ(host.Snapshot(), before);
    EXPECT_TRUE(HasOutcome(host.Entity(20), Outcome::Existing));

    // Once its elements are deleted, entity 30 must be created anew by the next import instead of
    // being taken as existing.
    for (const auto* pElement : host.Elements(30))
        host.Document().DeleteElement(pElement->GetElementId());
    host.ImportExample("stairs", options);
    EXPECT_EQ(host.Elements(30).at(0)->GetType()->GetName(), L"BT1_100_900_150_300-C25_1F");
}

} // namespace
} // namespace tec::test
