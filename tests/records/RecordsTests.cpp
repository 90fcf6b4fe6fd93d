/*
 * Checks the record classes for three things: how they move, what a clone takes over and how
 * values are derived from parts. Translate subtracts its vector, so a move by 100 lowers x by 100,
 * and the expected numbers below rest on that. Clones differ by class in what they carry, so the
 * tests fill fields first and then look at what is kept and what is dropped. Make, CopyOf, BoxOf
 * and the geometry builders supply the records, clones, boxes and shapes for this.
 */
#include "Records/ColumnRecords.h"
#include "Records/FoundationRecords.h"
#include "Records/GroundworkRecords.h"
#include "Records/LinearRecords.h"
#include "Records/ReinforcementRecords.h"
#include "Records/StairRecords.h"
#include "vela/services/DebugMessageMgr.h"

#include <gmock/gmock.h>

namespace tec {
namespace {

using testing::ElementsAre;
using vela::Vector3d;

const RixInstanceParameters Concrete(L"现浇混凝土", L"碎石混凝土", L"C30");

// Further arguments follow the three ids into the constructor. The parameters are set on each
// record so that a clone can show whether it carries them.
template <class Record, class... More>
vela::OwnerPtr<Record> Make(More... more)
{
    auto opRecord = std::make_unique<Record>(L"10", L"7", L"1", more...);
    opRecord->SetParameters(Concrete);
    return opRecord;
}

template <class Record>
vela::OwnerPtr<Record> CopyOf(const Record& record)
{
    // Clone returns a more general pointer, so the result is cast back to the type that went in.
    return vela::OwnerCast<Record>(record.Clone());
}

vela::Box3d BoxOf(const RixInstance& record)
{
    // MergeBox only adds to the box it is given, so a record without geometry leaves this one
    // empty.
    vela::Box3d box;
    record.MergeBox(box);
    return box;
}

vela::OwnerPtr<vela::IPolyCurve> SquareAt(double x)
{
    return vela::IPolyCurve::FromCorners({{x, 0}, {x + 100, 0}, {x + 100, 100}, {x, 100}}).Clone();
}

vela::OwnerPtr<vela::IPolygon> PolygonAt(double x)
{
    return std::make_unique<vela::IPolygon>(*SquareAt(x));
}

// The middle slot stays null on purpose, so that users of the loops have to cope with a gap. The
// two squares start at x and x + 200.
OwnedLoops LoopsAt(double x)
{
    OwnedLoops loops(3);
    loops[0] = SquareAt(x);
    loops[2] = SquareAt(x + 200);
    return loops;
}

vela::OwnerPtr<vela::ICurve3d> LineAt(double x)
{
    return vela::ILine3d::Create({x, 0, 0}, {x + 100, 0, 0});
}

vela::OwnerPtr<TecFaceFlight> Flight(double bottom, double top)
{
    auto opFlight = Make<TecFaceFlight>();
    opFlight->SetStartPoint({0, 0, bottom});
    opFlight->SetEndPoint({2000, 0, top});
    return opFlight;
}

// While it lives, this collects the warnings of the code under test.
struct Warnings : vela::DiagnosticsObserver
{
    void OnWarning(std::wstring_view message, const vela::SourcePlace&) override { messages.emplace_back(message); }

    std::vector<std::wstring> messages;
};

TEST(RixIdSet, StaysOrderedAndUniqueBetweenReads)
{
    RixIdSet ids{L"30", L"10", L"30"};
    EXPECT_THAT(ids, ElementsAre(L"10", L"30"));

    // Three inserts without a read between them, one of them a duplicate.
    for (const wchar_t* id : {L"20", L"10", L"100"})
        ids.Insert(id);
    EXPECT_TRUE(ids.Contains(L"20"));
    EXPECT_FALSE(ids.Contains(L"2"));
    // The order is that of text, not of numbers, so 100 comes before 20.
    EXPECT_THAT(ids, ElementsAre(L"10", L"100", L"20", L"30"));
}

TEST(PointRecord, MovesByTheNegatedVectorAndHasNoBoxAtZero)
{
    const auto opCap = Make<TecRixColumnCap>(3000.0);
    opCap->SetPosition({150, 20, 0});

    EXPECT_TRUE(opCap->Translate({100, 0, 0}));
    EXPECT_EQ(BoxOf(*opCap).GetMax(), Vector3d(50, 20, 0));
    // The position goes from 50, 20 to exactly zero, which counts as no position and therefore
    // gives no box.
    opCap->Translate({50, 20, 0});
    EXPECT_TRUE(BoxOf(*opCap).IsEmpty());
}

TEST(CurveRecord, ACopyHasACurveOfItsOwn)
{
    const auto opParapet = Make<TecParapet>(LinearSectionKind::Profile);
    // Without a curve there is nothing to move, and Translate says so by returning false.
    EXPECT_FALSE(opParapet->Translate({1, 0, 0}));
    opParapet->SetLocationCurve(LineAt(500));
    opParapet->SetEndPtTopElevation(900);

    const auto opCopy = CopyOf(*opParapet);
    EXPECT_TRUE(opCopy->Translate({200, 0, 0}));

    EXPECT_EQ(BoxOf(*opCopy).GetMin().x, 300);
    // If the copy shared its curve with the original, this would be 300 as well.
    EXPECT_EQ(BoxOf(*opParapet).GetMin().x, 500);
    EXPECT_EQ(opCopy->GetEndPtTopElevation(), 900);
    EXPECT_EQ(opCopy->GetParameters(), Concrete);
}

TEST(PileCap, MovesTheOriginsOfItsUnitsButNotTheirOutlines)
{
    const auto opCap = Make<TecPileCap>();
    auto opUnit = std::make_unique<TecPileCapUnit>(L"11", L"8", L"CT1", L"1");
    opUnit->SetOrigin({300, 200, 0});
    opUnit->SetPolygon(PolygonAt(300));
    // A null unit must not disturb the move or the box that follow.
    opCap->AddPileCapUnit(nullptr);
    opCap->AddPileCapUnit(std::move(opUnit));

    opCap->Translate({100, 200, 0});

    // The origin goes from 300, 200 to 200, 0. The box is made from origins and takes no account
    // of the outline, which still starts at 300.
    EXPECT_EQ(BoxOf(*opCap).GetMax(), Vector3d(200, 0, 0));
    EXPECT_EQ(opCap->GetPileCapUnitById(L"11")->GetPolygon()->GetBox().GetMin().x, 300);
    // 10 is the id of the cap itself, not of a unit.
    EXPECT_EQ(opCap->GetPileCapUnitById(L"10"), nullptr);
}

TEST(Bedding, AFaceIsItsPolygonElseItsPolyCurveElseItsLoops)
{
    const auto opBedding = Make<TecBedding>(BeddingKind::Face);
    // Reads the box from a clone, so each step also checks that the clone carries the shape that
    // is in force.
    const auto leftAfterMove = [&] {
        EXPECT_TRUE(opBedding->Translate({10, 0, 0}));
        return BoxOf(*CopyOf(*opBedding)).GetMin().x;
    };
    EXPECT_FALSE(opBedding->Translate({10, 0, 0}));

    // Each setter adds a shape that outranks the ones before it without removing them. Only the
    // shape in force moves, so at the end the loops and the polycurve have each moved by 10 just
    // once.
    opBedding->SetLoops(LoopsAt(1000));
    EXPECT_EQ(leftAfterMove(), 990);
    opBedding->SetPolyCurve(SquareAt(2000));
    EXPECT_EQ(leftAfterMove(), 1990);
    opBedding->SetPolygon(PolygonAt(3000));
    EXPECT_EQ(leftAfterMove(), 2990);

    EXPECT_EQ(opBedding->GetPolyCurve()->GetBox().GetMin().x, 1990);
    // The second square, at 1200 - 10. It is found at index 1 because the null slot between the
    // squares was left out.
    EXPECT_EQ(opBedding->GetLoops().at(1)->GetBox().GetMin().x, 1190);
}

TEST(Clone, OfABeddingLeavesOutTheGeometryOfOtherKinds)
{
    const auto opBedding = Make<TecBedding>(BeddingKind::Line);
    opBedding->SetPosition({1, 2, 3});
    opBedding->SetPolygon(PolygonAt(0));
    opBedding->SetCurve(LineAt(500));
    opBedding->SetStartPtTopElevation(-50);

    const auto opCopy = CopyOf(*opBedding);

    // Of the three shapes only the curve fits the kind Line, so the copy's box starts at 500 while
    // position and polygon are lost.
    EXPECT_EQ(BoxOf(*opCopy).GetMin().x, 500);
    EXPECT_EQ(opCopy->GetStartPtTopElevation(), -50);
    EXPECT_EQ(opCopy->GetParameters(), Concrete);
    EXPECT_EQ(opCopy->GetPosition(), Vector3d::Zero);
    EXPECT_EQ(opCopy->GetPolygon(), nullptr);
}

TEST(Clone, OfAContainerHasOnlyTheIds)
{
    const auto opTrench = Make<TecRixTrench>();
    opTrench->AddTrenchUnit(std::make_unique<TecRixTrenchUnit>(L"11", L"8", L"DG1", L"1"));

    const auto opCopy = CopyOf(*opTrench);

    EXPECT_EQ(opCopy->GetInstanceTypeId(), L"7");
    EXPECT_TRUE(opCopy->GetTrenchUnits().empty());
    // The parameters set by Make are not carried over either, unlike in the clone of a bedding.
    EXPECT_EQ(opCopy->GetParameters(), RixInstanceParameters());
}

TEST(Clone, OfAUnitLeavesOutItsNames)
{
    TecPileCapUnit unit(L"11", L"8", L"CT1", L"1");
    unit.SetUnitEntityId(L"12");
    unit.SetHeight(600);
    unit.SetLevelOffset(-900);
    unit.SetPolygon(PolygonAt(300));

    const auto opCopy = CopyOf(unit);

    // The joined text is empty only if both parts are.
    EXPECT_EQ(opCopy->GetName() + opCopy->GetUnitEntityId(), L"");
    EXPECT_EQ(opCopy->GetLevelId(), L"1");
    EXPECT_EQ(opCopy->GetHeight(), 600);
    EXPECT_EQ(opCopy->GetLevelOffset(), -900);
    EXPECT_EQ(opCopy->GetPolygon()->GetBox().GetMin().x, 300);
    EXPECT_EQ(CopyOf(TecRixTrenchUnit(L"11", L"8", L"DG1", L"1"))->GetName(), L"");
}

TEST(Clone, OfASumpLeavesOutHostAndSlopeAngle)
{
    const auto opSump = Make<TecSectionSump>();
    opSump->SetHostId(L"5");
    opSump->SetSlopeAngle(0.7);
    opSump->SetSlopeWidth(300);

    const auto opCopy = CopyOf(*opSump);

    EXPECT_EQ(opCopy->GetHostId(), L"");
    // The copy reads -1 instead of the 0.7 that was set, while the slope width is kept.
    EXPECT_EQ(opCopy->GetSlopeAngle(), -1);
    EXPECT_EQ(opCopy->GetSlopeWidth(), 300);
}

TEST(Clone, OfBarsLeavesOutHostsCurvesAndParameters)
{
    TecReinforcement bars(L"", L"10", L"7", L"1");
    TecReinforcement::Curves profile;
    profile.push_back(LineAt(0));
    bars.SetBarProfile(profile);
    bars.SetBarPath(LineAt(500));
    bars.SetHostIds({L"5"});
    bars.SetParameters(Concrete);
    bars.SetRebarKind(RebarKind::RaftMain);
    bars.SetPosition({1, 2, 3});

    const auto opCopy = CopyOf(bars);

    // SetBarProfile takes the curves out of the caller's vector. The vector keeps its length, but
    // its entry is null afterwards.
    EXPECT_EQ(profile.at(0), nullptr);
    EXPECT_EQ(opCopy->GetRebarKind(), RebarKind::RaftMain);
    EXPECT_EQ(opCopy->GetPosition(), Vector3d(1, 2, 3));
    EXPECT_TRUE(opCopy->GetHostIds().empty());
    EXPECT_TRUE(opCopy->GetBarProfileFW().empty());
    EXPECT_EQ(opCopy->GetBarPath(), nullptr);
    EXPECT_EQ(opCopy->GetParameters(), RixInstanceParameters());
}

TEST(Clone, OfAConstructionSectionHasThePolygonButNotItsLoops)
{
    const auto opSection = Make<TecCustomNormalFace>();
    // Setting the loops also builds the polygon, here with two loops because the null slot is
    // skipped. The clone keeps that polygon, so it has the shape although its own list of loops is
    // empty.
    opSection->SetLoops(LoopsAt(0));

    const auto opCopy = CopyOf(*opSection);

    EXPECT_EQ(opCopy->GetPolygon()->GetLoopCount(), 2);
    EXPECT_TRUE(opCopy->GetLoops().empty());
}

TEST(CombinedStair, HeightGrowsToTheSpanOfTheFlights)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<double, double>> flights;
        double stored, expected;
    };
    // The result is the larger of the stored height and the span from the lowest bottom to the
    // highest top. Flights from 1000 to 2500 give 1500, not 2500, and a stored 3200 is not lowered
    // to 3000. Without flights the stored height stays.
    const Case cases[] = {
        {"upper flight first", {{1500, 3000}, {0, 1500}}, 0, 3000},
        {"higher already", {{0, 1500}, {1500, 3000}}, 3200, 3200},
        {"above the level", {{1000, 2500}}, 0, 1500},
        {"below the level", {{-3000, -1500}}, 0, 1500},
        {"no flights", {}, 700, 700},
    };
    for (const Case& c : cases) {
        const auto opStair = Make<TecRixCombinedStair>();
        opStair->SetHeight(c.stored);
        // The number of flights so far serves as id, which keeps the ids distinct; a repeated id
        // would be refused.
        for (const auto& [bottom, top] : c.flights)
            opStair->AddFaceFlight(std::to_wstring(opStair->GetFaceFlights().size()), Flight(bottom, top));

        opStair->UpdateHeight();

        EXPECT_EQ(opStair->GetHeight(), c.expected) << c.what;
    }
}

TEST(CombinedStair, ARefusedPartStaysWithTheCaller)
{
    const auto opStair = Make<TecRixCombinedStair>();
    auto opSecond = Flight(1500, 3000);

    EXPECT_TRUE(opStair->AddFaceFlight(L"1", Flight(0, 1500)));
    // std::move alone moves nothing; the stair takes the flight only if it accepts the id. A
    // refused flight is therefore still owned by opSecond.
    EXPECT_FALSE(opStair->AddFaceFlight(L"1", std::move(opSecond)));

    EXPECT_NE(opSecond, nullptr);
    EXPECT_EQ(opStair->GetFaceFlight(L"1")->GetEndPoint().z, 1500);
}

TEST(CombinedStair, MovesEveryPartAndLeavesItsCopyBehind)
{
    const auto opStair = Make<TecRixCombinedStair>();
    auto opLanding = Make<RixFloor>(false);
    opLanding->SetProfiles(LoopsAt(1000));
    opLanding->SetPolygon(PolygonAt(1000));
    auto opBeam = Make<RixBeam>();
    opBeam->SetLocationCurve(LineAt(2000));
    opStair->AddFaceFlight(L"1", Flight(0, 1500));
    opStair->AddFloor(L"2", std::move(opLanding));
    // A null beam is accepted here. The move warns about it and goes on to the beam after it, and
    // the clone leaves it out.
    opStair->AddBeam(L"3", nullptr);
    opStair->AddBeam(L"4", std::move(opBeam));
    const auto opCopy = CopyOf(*opStair);

    // Created after the clone, so that only warnings from the move are collected.
    Warnings warnings;
    EXPECT_TRUE(opStair->Translate({100, 0, 0}));

    EXPECT_THAT(warnings.messages, ElementsAre(L"cpRixBeam为空"));
    EXPECT_EQ(opStair->GetFaceFlight(L"1")->GetEndPoint().x, 1900);
    // The landing holds both profiles and a polygon, and both have to move.
    EXPECT_EQ(opStair->GetFloor(L"2")->GetProfiles()[0]->GetBox().GetMin().x, 900);
    EXPECT_EQ(BoxOf(*opStair->GetFloor(L"2")).GetMin().x, 900);
    EXPECT_EQ(BoxOf(*opStair).GetMax().x, 2000);
    EXPECT_EQ(opCopy->GetBeams().size(), 1U);
    // The copy was made before the move, so it spans from the landing at 1000 to the beam's end at
    // 2100. The flight, which starts at 0, does not widen the box.
    EXPECT_EQ(BoxOf(*opCopy).GetMin().x, 1000);
    EXPECT_EQ(BoxOf(*opCopy).GetMax().x, 2100);
}

TEST(CombinedStair, ACopyStartsAtItsLowestFlight)
{
    const auto opStair = Make<TecRixCombinedStair>();
    opStair->SetBottomElevation(-900);
    EXPECT_EQ(CopyOf(*opStair)->GetBottomElevation(), -900);

    opStair->AddFlightElevation(L"1", 300);
    opStair->AddFlightElevation(L"2", -150);
    opStair->AddFlightElevation(L"3", 0);
    // As soon as flight elevations exist, their minimum replaces the stored bottom elevation, even
    // though -150 lies above -900.
    EXPECT_EQ(CopyOf(*opStair)->GetBottomElevation(), -150);
}

TEST(CombinedStairType, ACopyHasAFreshGuidTheDimensionsAndNoSubTypes)
{
    TecRixCombinedStairType type(L"7", L"组合楼梯", L"LT1");
    type.SetRixId(L"7");
    type.SetIsUsed(true);
    type.SetLandingThickness(120);
    type.AddFloorType(L"8", std::make_unique<RixFloorType>(L"8", L"板", L"PT_120", 120));
    // Makes sure that the sub type was there before cloning, so that its absence from the copy
    // means something.
    ASSERT_NE(type.GetFloorTypeByName(L"PT_120"), nullptr);

    const auto opCopy = CopyOf(type);

    // Compared with a second clone as well, since a fixed guid would pass the other two checks.
    EXPECT_THAT(opCopy->GetGuid(), testing::Not(testing::AnyOf(L"0", L"7", CopyOf(type)->GetGuid())));
    EXPECT_THAT(opCopy->GetRixId(), ElementsAre(L"7"));
    EXPECT_EQ(opCopy->GetLandingThickness(), 120);
    EXPECT_TRUE(opCopy->IsLandingThicknessSet());
    // 100 is what an unset flight thickness reads as; the separate flag tells it from a value that
    // was set.
    EXPECT_EQ(opCopy->GetFlightThickness(), 100);
    EXPECT_FALSE(opCopy->IsFlightThicknessSet());
    EXPECT_FALSE(opCopy->GetIsUsed());
    EXPECT_EQ(opCopy->GetFloorType(L"8"), nullptr);
}

TEST(ColumnCapType, TheTotalHeightFollowsBothTiers)
{
    TecRixCircularVariableObliquityColumnCapType type(L"7", L"柱帽", L"ZM1", 900, 600, 250, 300, 200,
                                                      ColumnCapShape::CircularVariableObliquity);
    // The tiers are 300 and 200 high. The total is then 400 + 200 = 600 and finally 400 + 100 =
    // 500, so each setter has to bring it up to date.
    EXPECT_EQ(type.GetTotalHeight(), 500);
    type.SetCapHeight1(400);
    EXPECT_EQ(type.GetTotalHeight(), 600);
    type.SetCapHeight2(100);
    EXPECT_EQ(type.GetTotalHeight(), 500);
}

TEST(FoundationType, TheFirstUnitTypeOfAnIdStaysAndAnEmptyIdHasNone)
{
    TECRixIsolatedFDType type(L"7", L"独立基础", L"DJ1");
    type.AddUnitType(L"11", L"8");
    // The second entry for 11 is ignored, not written over the first. The entry with the empty id
    // is not stored, so the list of guids holds a single 8.
    type.AddUnitType(L"11", L"9");
    type.AddUnitType(L"", L"8");

    EXPECT_EQ(type.GetUnitTypeGuid(L"11"), L"8");
    EXPECT_EQ(type.GetUnitTypeGuid(L""), L"");
    EXPECT_THAT(type.GetUnitTypeGuids(), ElementsAre(L"8"));
}

} // namespace
} // namespace tec
