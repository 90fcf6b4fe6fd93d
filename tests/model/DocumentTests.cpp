/*
 * Exercises the document model through small blocks and floors: elements and categories, types,
 * regeneration, openings, positions, parameters and external data. ModelTest supplies the
 * document, the level and AddBlock, and its three aliases merely group the tests by subject. Most
 * tests change an element through one of its components and then read the effect from its box or
 * volume. The unmoved block fills 400 by 200 by 500 with its bottom at 3000, which is the starting
 * point for the expected boxes.
 */
#include "ModelFixture.h"

#include "host/product/Floors.h"
#include "product/ParameterBehaviors.h"
#include "product/PointElementExternalData.h"
#include "vela/model/ElementOpening.h"
#include "vela/model/GenericElement.h"

namespace tec::test {
namespace {

using namespace TectonCategoryUniIdentities;
using testing::ElementsAre;
using Document = ModelTest;
using Position = ModelTest;
using Parameters = ModelTest;

TEST_F(Document, CategoriesFollowDeletionAndChange)
{
    auto* pKept = AddBlock();
    auto* pMoved = AddBlock();
    const auto goneId = AddBlock()->GetElementId();
    // The change must take the block out of the old category's list as well as put it into the new
    // one.
    pMoved->SetCategory(BICU_PILE);
    EXPECT_TRUE(document.DeleteElement(goneId));

    EXPECT_THAT(document.GetElementsByCategory(BICU_CUSHION), ElementsAre(pKept));
    EXPECT_THAT(document.GetElementsByCategory(BICU_PILE), ElementsAre(pMoved));
    EXPECT_FALSE(document.GetElement(goneId));
    // The level exists but is not an instance, so the typed lookup gives null.
    EXPECT_FALSE(document.GetElement<IInstance>(levelId));
    // Ids keep rising after a deletion, so a stale id cannot come to mean another element. A type
    // still used by an element cannot be deleted.
    EXPECT_GT(AddBlock()->GetElementId(), goneId);
    EXPECT_FALSE(document.DeleteElement(pKept->GetTypeId()));
}

TEST_F(Document, AnElementTakesOnlyATypeOfItsKind)
{
    auto* pBlock = AddBlock();
    // A type is found by category and name together, so the same name under another category gives
    // nothing. Giving an element a type of another category is refused on assignment and on
    // creation.
    const auto* pType = IGenericType::Create(&document, BICU_SLAB_REINF_TYPE, L"C8");
    EXPECT_EQ(IGenericType::Find(&document, BICU_SLAB_REINF_TYPE, L"C8"), pType);
    EXPECT_FALSE(IGenericType::Find(&document, BICU_RAFT_REINF_TYPE, L"C8"));
    EXPECT_FALSE(pBlock->SetTypeId(pType->GetElementId()));
    EXPECT_FALSE(IGenericElement::Create(&document, BICU_SLAB_REINF_REBAR, pBlock->GetTypeId(),
                                         std::make_unique<IExternalObject>()));
}

TEST_F(Document, RegenerationNeedsABodyWhereOneIsExpected)
{
    const auto regenerate = [&](ElementId id) { return document.GetRegenerator()->RegenerateElement(id); };
    auto* pBlock = AddBlock();
    // A level regenerates without a body, but an instance needs one: it fails while unplaced and
    // again once its type has a height of 0.
    EXPECT_TRUE(regenerate(levelId));
    EXPECT_TRUE(regenerate(pBlock->GetElementId()));
    EXPECT_FALSE(regenerate(pBlock->GetFamilyType()->CreateInstance(L"unplaced")->GetElementId()));
    pBlock->GetType()->GetParameters()->SetParameter({Id::ColumnHeight, 0.0});
    EXPECT_FALSE(regenerate(pBlock->GetElementId()));

    // The level regenerated above, so its failure now comes from the injected fault alone.
    document.GetFaults().refusesRegeneration = document.GetFaults().refusesCreation = [](auto&) { return true; };
    EXPECT_FALSE(regenerate(levelId));
    EXPECT_FALSE(pBlock->GetFamilyType()->CreateInstance(L"refused"));
}

TEST_F(Document, AnOpeningMovesWithItsCutterAndGoesWithEitherSide)
{
    const auto outline = Rectangle(0, 0, 1000, 1000);
    const FloorInput input{.typeName = L"B", .levelId = levelId, .pOutline = &outline, .thickness = 500};
    const auto* pFirst = CreateFloor(document, input);
    const auto* pSecond = CreateFloor(document, input);
    const auto cutterId = AddBlock()->GetElementId();

    const auto* pOpening = IElementOpening::Create(&document, cutterId, pFirst->GetElementId(), true);
    // Asking again for the same pair returns the existing opening, so nothing is cut twice.
    EXPECT_EQ(IElementOpening::Create(&document, cutterId, pFirst->GetElementId(), true), pOpening);
    // The floor holds 1000 * 1000 * 500 = 5e8 and the block takes out 400 * 200 * 500 = 4e7.
    EXPECT_DOUBLE_EQ(pFirst->GetVolume(), 5e8 - 4e7);

    // A cutter has one opening at a time, so cutting the second floor gives the first its full
    // volume back.
    IElementOpening::Create(&document, cutterId, pSecond->GetElementId(), true);
    EXPECT_DOUBLE_EQ(pFirst->GetVolume(), 5e8);
    EXPECT_DOUBLE_EQ(pSecond->GetVolume(), 5e8 - 4e7);

    document.DeleteElement(cutterId);
    EXPECT_DOUBLE_EQ(pSecond->GetVolume(), 5e8);

    const auto* pCutter = AddBlock();
    IElementOpening::Create(&document, pCutter->GetElementId(), pFirst->GetElementId(), true);
    // Deleting the floor removes the opening too, while the cutter itself lives on without one.
    document.DeleteElement(pFirst->GetElementId());
    EXPECT_FALSE(IElementOpening::GetOpeningOfCutter(*pCutter));
    EXPECT_TRUE(document.GetElementsByCategory(BuiltInCategoryUniIdentities::BICU_ELEMENT_OPENING).empty());
}

TEST_F(Position, MirrorAndTurnComposeUntilANewBehaviourForgetsThem)
{
    // The second round repeats everything at survey coordinates, where rounding in the composed
    // placement would show.
    for (const double x : {0.0, 3.5e9}) {
        const Vector3d point(x, 1000, 777);
        auto* pBlock = AddBlock(point);
        auto* pTransformation = pBlock->GetTransformationBehavior();
        EXPECT_TRUE(pTransformation->Transform(Matrix4d::MakeMirror(point, Vector3d::UnitX)));
        // The mirror plane runs through the insertion point, so the block flips from the right of
        // x to its left. The box still starts at 3000, whatever the z of the point.
        ExpectBox(pBlock, {x - 400, 1000, 3000}, {x, 1200, 3500});
        EXPECT_TRUE(pTransformation->Rotate(point, Vector3d::UnitZ, Constants::MATH_PI_2));
        // Turns about a horizontal axis and scaling are refused, and the box below shows that
        // neither left a trace.
        EXPECT_FALSE(pTransformation->Rotate(point, Vector3d::UnitX, 1));
        EXPECT_FALSE(pTransformation->Transform(Matrix4d::MakeScale(point, {2, 2, 1})));
        // The quarter turn takes the ranges x -400 to 0 and y 0 to 200 into x -200 to 0 and y -400
        // to 0 about the point.
        ExpectBox(pBlock, {x - 200, 600, 3000}, {x, 1000, 3500});
        EXPECT_TRUE((pBlock->GetPositionBehavior()->GetCoordinateSystems()[0].GetY() + Vector3d::UnitX).IsZero());

        // Placing the block anew drops the earlier mirror and turn. With the bottom 100 below the
        // plane, the top is 500 - 100 = 400 above it.
        Place(pBlock, point, -100);
        ExpectBox(pBlock, {x, 1000, 2900}, {x + 400, 1200, 3400});
        EXPECT_DOUBLE_EQ(pBlock->GetPositionBehavior()->GetTopAbovePlane(), 400);
    }
}

TEST_F(Position, APointOnACurveFollowsItsHost)
{
    auto* pWall = AddBlock();
    auto* pDoor = AddBlock();
    const auto placeDoor = [&] {
        return IElementPosition::CreatePointOnCurve2dOnBottomAssociatedPlanePositionBehavior(pDoor, levelId,
                                                                                             {0, 1010, 3900});
    };
    pDoor->SetHostId(pWall->GetElementId());
    // The host has no curve yet, so there is nothing to place the door on; the same call succeeds
    // once the wall has one.
    EXPECT_FALSE(placeDoor());

    // The points are start, end and a point on the arc, which make a half circle of radius 1000.
    ASSERT_TRUE(IElementPosition::CreateCurve2dOnTwoAssociatedPlanesPositionBehavior(
        pWall, levelId, {{1000, 0, 0}, {-1000, 0, 0}, {0, 1000, 0}}, {}));
    EXPECT_EQ(pWall->GetPositionBehavior()->GetControlPoints().size(), 3u);
    // A wall between two planes must not pass for one tied to a single plane.
    EXPECT_FALSE(pWall->GetPositionBehavior()->As<IPositionSingleAssociatedPlane>());
    ASSERT_TRUE(placeDoor());
    // The door is drawn from y = 1010 onto the arc at y = 1000. There the curve runs towards
    // negative x, so the block is turned by half and extends left and down, while its height of
    // 3900 is kept.
    ExpectBox(pDoor, {-400, 800, 3900}, {0, 1000, 4400});
    std::wstring reason;
    // The curve decides the direction of the door, so it cannot be turned on its own.
    EXPECT_FALSE(pDoor->GetTransformationBehavior()->CanRotate(reason));
}

TEST_F(Position, BadGeometryLeavesTheOldPosition)
{
    auto* pBlock = AddBlock();
    // These are no points, a single point, two points that differ only in height and so have no
    // length in plan, and an arc whose points coincide.
    const std::vector<Vector3d> paths[] = {{}, {{1, 1, 0}}, {{1, 1, 0}, {1, 1, 5}}, {{}, {}, {}}};
    for (const auto& path : paths)
        EXPECT_FALSE(IElementPosition::CreateCurve2dOnTopAssociatedPlanePositionBehavior(pBlock, levelId, path));
    // The path is sound here, but a type's id stands where a level is needed.
    EXPECT_FALSE(IElementPosition::CreateCurve2dOnTopAssociatedPlanePositionBehavior(pBlock, pBlock->GetTypeId(),
                                                                                     {{}, {1, 0, 0}}));
    // The old position survives, because a failed call must not replace it halfway.
    ExpectBox(pBlock, {0, 0, 3000}, {400, 200, 3500});
}

TEST_F(Parameters, AnInstanceStartsWithItsTypesDefaults)
{
    auto* pBlock = AddBlock();
    auto sign = pBlock->GetParameters()->GetParameter(GetParamDef_InstanceMirrorSignBuiltInParameter()->GetUid());
    ASSERT_TRUE(IParameter::IsValidParameter(sign));
    sign->SetValue(true);
    EXPECT_TRUE(pBlock->GetParameters()->SetParameter(*sign));
    // The sign flips the block about its insertion point, from 0 to 400 into -400 to 0. The next
    // block starts unflipped, so the change stayed on the instance and did not reach the shared
    // defaults.
    ExpectBox(pBlock, {-400, 0, 3000}, {0, 200, 3500});
    ExpectBox(AddBlock(), {0, 0, 3000}, {400, 200, 3500});

    // Setting works only for a parameter the element already has, and the value must fit its kind:
    // 1.5 is no truth value, and NaN is refused even when adding.
    EXPECT_FALSE(pBlock->GetParameters()->SetParameter({Id::PileLength, 1.0}));
    EXPECT_FALSE(pBlock->GetParameters()->SetParameter({Id::InstanceMirrorSign, 1.5}));
    EXPECT_FALSE(pBlock->GetParameters()->AddParameter({Id::Volume, std::nan("")}));
}

TEST_F(Parameters, EachIsListedOnceWithItsLastValue)
{
    auto& parameters = *AddBlock()->GetParameters();
    // The second pass adds the same parameters again with the value 2, which must replace the
    // first values and not add entries.
    for (const int value : {1, 2}) {
        parameters.AddParameter({Id::SumpPitSlopWidth, std::vector<double>(value)});
        for (const auto id : {Id::Volume, Id::KZGrade, Id::TopOffset, Id::PileLength})
            parameters.AddParameter({id, value});
        parameters.SetNamedParameter(L"宽度", value);
    }
    std::vector<std::pair<std::wstring, ParameterValue>> listed;
    parameters.ForEach([&](std::wstring_view name, const ParameterValue& value) { listed.emplace_back(name, value); });
    // The list is ordered by name. The integer 2 comes back as 2.0 where the definition holds a
    // real number, and stays an integer for KZGrade and for the named parameter.
    // InstanceMirrorSign was never added here; it comes from the defaults.
    EXPECT_EQ(listed, (decltype(listed){{L"InstanceMirrorSign", false},
                                        {L"KZGrade", 2},
                                        {L"PileLength", 2.0},
                                        {L"SumpPitSlopWidth", std::vector<double>(2)},
                                        {L"TopOffset", 2.0},
                                        {L"Volume", 2.0},
                                        {L"宽度", 2}}));
}

TEST_F(Parameters, AnOverriderReplacesTheOneOfItsUidOnThatElementOnly)
{
    const auto make = [](Id id, std::wstring_view label) {
        return *TecSimplifiedParameterOverrider::Create(IParameterDefinition::Get(id)->GetUid(), false, true, true,
                                                        false, false, label, false);
    };
    auto* pFirst = AddBlock()->GetParameters();
    auto* pSecond = AddBlock()->GetParameters();
    // The first element takes the same pair twice, yet must end up with two overriders and not
    // four.
    for (auto* pParameters : {pFirst, pSecond, pFirst}) {
        pParameters->AddOverrider(make(Id::ColumnAngle, L""));
        pParameters->AddOverrider(make(Id::TopOffset, L""));
    }
    pFirst->AddOverrider(make(Id::ColumnAngle, L"new"));
    // The new ColumnAngle takes the place of the old one without moving to the end, and the second
    // element keeps its own.
    EXPECT_THAT(pFirst->GetOverriders(), ElementsAre(make(Id::ColumnAngle, L"new"), make(Id::TopOffset, L"")));
    EXPECT_THAT(pSecond->GetOverriders(), ElementsAre(make(Id::ColumnAngle, L""), make(Id::TopOffset, L"")));
}

TEST_F(Parameters, ExternalDataIsReplacedByNameAndMovesItsElement)
{
    using Data = TecPointElementExternalData;
    auto* pBlock = AddBlock();
    auto& component = *pBlock->GetExternalDataComponent();
    // Plain data occupies the name first, so the typed lookup below must find an entry of the
    // wrong type and return null without casting it.
    component.SetExternalData(Data::Name, std::make_unique<IExternalData>());
    HxStructureDefaultElementParametersCustomizer::SetElementParametersCustomizer(
        pBlock, std::make_unique<TecStairBeamParametersCustomizer>());
    EXPECT_FALSE(component.GetExternalData<Data>(Data::Name));

    component.SetExternalData(Data::Name,
                              std::make_unique<Data>(&document, pBlock->GetElementId(), levelId, ElementId()));
    // Replacing the data under one name must leave the customizer in place.
    EXPECT_TRUE(HxStructureDefaultElementParametersCustomizer::Get(pBlock));
    auto* pData = component.GetExternalData<Data>(Data::Name);
    // The component owns the data, so it is fetched again before the change. The offset reaches
    // the element through UpdatePosition, which takes the bottom from 3000 to 2400.
    pData->SetBottomOffSet(-600);
    EXPECT_TRUE(pData->UpdatePosition(true));
    ExpectBox(pBlock, {0, 0, 2400}, {400, 200, 2900});
}

} // namespace
} // namespace tec::test
