// Makes the family types and the elements of the split stairs.
#include "TecRixConverter/RixCombinedStairConverter.h"

#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/Storey.h"
#include "TecRixConverter/StairGeometry.h"
#include "importer/ImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "importer/StairTypeFactory.h"
#include "product/Assembly.h"
#include "product/ElementUtils.h"
#include "product/ParameterBehaviors.h"
#include "product/Stair.h"
#include "vela/model/ModelLine.h"
#include "vela/services/StringUtil.h"

namespace tec {
namespace {

using vela::ElementId;

// GetStepCount also falls back on this value when the riser is zero.
constexpr int FewestSteps = 3;
constexpr int MostSteps = 100;

// The first size met for a type name stays, as try_emplace leaves an existing entry alone. A beam
// whose section does not cast to a rectangular one adds nothing.
void AddBeamSize(const RixBeamType& beamType, std::map<std::wstring, vela::RectSize>& sizes)
{
    const auto* pRectSection = SectionCast<RixRectangularSection>(beamType.GetBeamSection());
    TEC_RETURN_IF_NULL(pRectSection);
    sizes.try_emplace(beamType.GetType(), vela::RectSize{pRectSection->GetWidth(), pRectSection->GetHeight()});
}

// Rounds height over riser to the nearest whole number and keeps it within 3 to 100. A height of
// 3000 with a riser of 160 gives 18.75 and so 19; a height of 200 with the same riser gives 1,
// which is raised to 3 with a message.
int GetStepCount(const TecRixCombinedStair& stair)
{
    if (vela::MathUtils::IsZero(stair.GetStepHeight()))
        return FewestSteps;
    const double count = std::round(stair.GetHeight() / stair.GetStepHeight());
    const auto describe = [&] { return L"踏步数的计算结果为：" + vela::StringUtil::ToWString(count, 0); };
    TEC_RETURN_IF(count > MostSteps, describe() + L"，踏步数不可以大于100", MostSteps);
    // The negated test also holds for NaN, which fails an ordinary comparison. Both limits are
    // checked on the double, so the cast below gets only values that fit an int.
    TEC_RETURN_IF(!(count >= FewestSteps), describe() + L"，踏步数不可以小于3", FewestSteps);
    return static_cast<int>(count);
}

// Stairs and their beams lie on one level, which is also their second.
void SetUpInput(StructureInstanceInput& input, const vela::IFamilyType& type, ElementId levelId)
{
    SetTypeAndLevel(input, type, levelId);
    input.topLevelId = levelId;
    input.firstCreationFlag = false;
}

// False means either that the document has no regenerator or that the regeneration failed.
// CreateStair gives up on it, while a beam is kept regardless.
bool Regenerate(const vela::IElement& element)
{
    const auto* pRegenerator = element.GetDocument()->GetRegenerator();
    TEC_RETURN_IF_NULL(pRegenerator, false);
    return pRegenerator->RegenerateElement(element.GetElementId());
}

// Makes the structural beam that a StairBeam then refers to by id. Its family type must exist by
// now: it is looked up by the same type name that AddBeamSize used as a key.
vela::IInstance* CreateBasicBeam(const RixBeam& beam, const RixBeamType& beamType, const CombindStair& owner)
{
    const auto* pCurve = beam.GetLocationCurve();
    TEC_RETURN_IF_NULL(pCurve, nullptr);
    const auto* pFamilyType = FindFamilyType(owner.GetDocument(), Tr(L"矩形梯梁"), beamType.GetType());
    if (!pFamilyType)
        return nullptr;
    double thickness = 0;
    // The thickness is read from the family type and not from the parsed section, so the path fits
    // the type that the beam is made with.
    TEC_RETURN_IF(
        !StructureInstanceUtils::GetBeamThickness(owner.GetDocument(), pFamilyType->GetElementId(), thickness),
        L"GetBeamThickness失败", nullptr);

    StructureBeamInput input;
    SetUpInput(input, *pFamilyType, owner.GetLevelId());
    input.category = TectonCategoryUniIdentities::BICU_NEW_STAIR_BEAM;
    input.concreteGrade = ImportUtil::GetConcreateGradeInteger(beam.GetParameters().GetConcreteGrade());
    // Only the two end points of the location curve go in, so whatever shape it has between them
    // does not reach the beam.
    input.pathPoints = StructureInstanceUtils::GetPositioningPoints({pCurve->GetStartPoint(), pCurve->GetEndPoint()},
                                                                    thickness, PositionCurveSide::Centre);
    TEC_RETURN_IF(input.pathPoints.empty(), L"GetPositioningPoints失败", nullptr);
    auto* pBasicBeam = IStructureBasicBeam::Create(input);
    TEC_RETURN_IF_NULL(pBasicBeam, nullptr);
    HxStructureDefaultElementParametersCustomizer::SetElementParametersCustomizer(
        pBasicBeam, std::make_unique<TecStairBeamParametersCustomizer>());
    return pBasicBeam;
}

// Each of the next three gives the element that has the part's body, or null after a warning.

const vela::IElement* CreateRixCombinedStairBeamInstances(const RixBeam& beam, const TecRixCombinedStair& stair,
                                                          const TecRixCombinedStairType& type,
                                                          const CombindStair& owner)
{
    // The beam carries the id of an entity. GetPartGuid turns it into the guid of the type that
    // was filed for it, which several entities may share.
    const auto* pBeamType = type.GetBeamType(type.GetPartGuid(beam.GetInstanceTypeId()));
    TEC_RETURN_IF_NULL(pBeamType, nullptr);
    const auto* pBasicBeam = CreateBasicBeam(beam, *pBeamType, owner);
    if (!pBasicBeam)
        return nullptr;

    StairBeamInput input;
    input.pDocument = owner.GetDocument();
    input.stairId = owner.GetOwnerElementId();
    input.beamId = pBasicBeam->GetElementId();
    // Both values are offsets from a level, so the difference is the height above the foot of the
    // stair: an end offset of 1450 and a bottom of -50 give 1500.
    input.relativeHeight = beam.GetEndLevelOffset() - stair.GetBottomElevation();
    const auto* pStairBeam = StairBeam::Create(input);
    TEC_RETURN_IF_NULL(pStairBeam, nullptr);
    const auto* pModelShape = pStairBeam->GetModelShape();
    TEC_RETURN_IF_NULL(pModelShape, nullptr);
    Regenerate(*pStairBeam);
    // The caller logs this id for the parsed beam, so it has to be the structural beam and not the
    // StairBeam that ties it to the stair.
    return pBasicBeam;
}

// The unnamed type parameter is there to keep the signature equal to that of the two neighbours,
// as CreateParts calls all three through one lambda.
const vela::IElement* CreateRixCombinedStairFaceSlabInstances(const RixFloor& floor, const TecRixCombinedStair& stair,
                                                              const TecRixCombinedStairType&, const CombindStair& owner)
{
    const auto* pPolygon = floor.GetPolygon();
    TEC_RETURN_IF_NULL(pPolygon, nullptr);
    std::vector<vela::OwnerPtr<vela::ICurve2d>> curves;
    for (const vela::IPolyCurve& loop : pPolygon->Loops())
        loop.GetAllCurves(curves);

    StairLandingInput input;
    input.pDocument = owner.GetDocument();
    input.stairId = owner.GetOwnerElementId();
    input.levelOffset = floor.GetLevelOffset() - stair.GetBottomElevation();
    input.flag = false;
    for (const auto& opCurve : curves) {
        // A missing curve costs only its own line; the remaining ones still go into the boundary.
        if (!opCurve) {
            Warn(L"opCurve为空");
        } else if (auto* pModelLine = vela::IModelLine::Create(input.pDocument, owner.GetLevelId(), *opCurve)) {
            // The landing is given the ids of these lines as its boundary, so they stay in the
            // document and are hidden instead of removed.
            ElementUtils::SetOwnerElementIsVisible(pModelLine, false);
            input.boundaryIds.push_back(ElementUtils::GetOwnerElementId(pModelLine));
        }
    }
    const auto* pStairLanding = StairLanding::Create(input);
    TEC_RETURN_IF_NULL(pStairLanding, nullptr);
    return pStairLanding;
}

const vela::IElement* CreateRixCombinedStairFaceFlightInstances(const TecFaceFlight& flight,
                                                                const TecRixCombinedStair& stair,
                                                                const TecRixCombinedStairType& type,
                                                                const CombindStair& owner)
{
    const auto& levels = *RixLevelsConverter::GetInstance();
    const double levelHeight = levels.GetHeightByRixLevelId(flight.GetLevelId());
    // The start point has an absolute height. With a start at 4650, a level at 3000 and a stair
    // bottom of 150 above that level, the flight begins 1500 above the foot of the stair.
    const double aboveBottom = flight.GetStartPoint().z - levelHeight - stair.GetBottomElevation();
    const double riser = stair.GetStepHeight();
    // Steps count from 1: a flight that begins 1500 up with a riser of 150 starts at step 11.
    // STEP_NOISE goes in before the cut, where a quotient just under a whole number would
    // otherwise lose a step. A zero riser gives 0, which the check for at least 1 turns away.
    const double bottomStep = vela::MathUtils::IsZero(riser) ? 0 : std::trunc(aboveBottom / riser + 1 + STEP_NOISE);
    TEC_RETURN_IF(bottomStep > owner.GetTotalRiserCount(), L"梯段底部踏步数大于所属组合楼梯的总踏步数", nullptr);
    // Written as a negation so that NaN is refused too. Both checks must come before the cast to
    // int further down.
    TEC_RETURN_IF(!(bottomStep >= 1), L"梯段底部踏步数必须 >= 1", nullptr);

    // In a copied stair the parts keep the level and the coordinates of their source.
    const vela::Vector3d toStairLevel(0, 0, levels.GetHeightByRixLevelId(stair.GetLevelId()) - levelHeight);
    // The points are shifted for the new element only. IsEndPointInStairBeam gets the unshifted
    // end, because it compares it with the parsed beams, which are still in the coordinates of the
    // source.
    auto* pFlight = StairFlights::Create({.startPoint = flight.GetStartPoint() + toStairLevel,
                                          .endPoint = flight.GetEndPoint() + toStairLevel,
                                          .bottomStep = static_cast<int>(bottomStep),
                                          .pDocument = owner.GetDocument(),
                                          .stairId = owner.GetElementId(),
                                          .width = flight.GetWidth(),
                                          .isEndInBeam = IsEndPointInStairBeam(flight.GetEndPoint(), stair, type)});
    TEC_RETURN_IF(!pFlight, L"创建StairFlights失败", nullptr);

    // Again the unshifted point, to match the parsed landings. A landing of thickness 120 at the
    // start gives -120, as the extension runs downwards; without one the value worked out from the
    // sloping slab is used, which is negative as well.
    const auto landingThickness = GetThicknessOfFaceSlabConnectedToStartPoint(flight.GetStartPoint(), stair, type);
    pFlight->SetFirstRiserExtendHeight(landingThickness ? -*landingThickness : flight.GetFirstRiserExtendHeight());
    return pFlight;
}

// The parts are elements of their own, so the flag is set on each of them besides the stair. An id
// without an element is warned about and does not stop the rest.
void SetStairVisible(CombindStair& stair, bool isVisible)
{
    ElementUtils::SetElementIsVisible(&stair, isVisible);
    for (const auto* pIds : {&stair.GetLandingIds(), &stair.GetFlightIds(), &stair.GetStairBeamIds()}) {
        for (const ElementId id : *pIds) {
            if (auto* pElement = ElementUtils::GetElement(stair.GetDocument(), id))
                ElementUtils::SetElementIsVisible(pElement, isVisible);
            else
                Warn(L"pElement为空");
        }
    }
}

// The parts are to take their sizes from their stair, not from a type that the user chose earlier.
void ClearPresetTypes(vela::IDocument* pDoc)
{
    using TecPresetParameterUtils::SetPresetType;
    // Has to run before the first part is created, since a preset still in force at that moment
    // could decide the part's type.
    SetPresetType(pDoc, StairBeam::GetCategory(), StairBeam::GetCategorySecondKey(), ElementId::InvalidID);
    SetPresetType(pDoc, StairLanding::GetCategory(), 0, ElementId::InvalidID);
    SetPresetType(pDoc, StairFlights::GetCategory(), StairFlights::GetCategorySecondKey(), ElementId::InvalidID);
}

/// The stair elements that were made of one parsed stair.
struct CreatedGroup
{
    // Id of the parsed stair as a number, not of a split one.
    int originId;
    ElementIds stairIds;
};

// Makes one assembly for each group and returns the ids of the assemblies, not of the stairs in
// them. A group whose assembly cannot be created is left out of the result.
ElementIds Assemble(vela::IDocument* pDoc, const std::vector<CreatedGroup>& groups)
{
    const auto* pBuilder = ITecAssemblyElementBuilderManager::GetInstance()->GetBuilder(
        vela::BuiltInCategoryUniIdentities::BICU_PARAMETRIC_STAIR);
    TEC_RETURN_IF_NULL(pBuilder, {});
    TecAssemblyElementInput input(pDoc);
    input.firstOption = 0;
    input.secondOption = 1;

    ElementIds assemblies;
    for (const CreatedGroup& group : groups) {
        // One input serves all groups, so its element list is replaced on every pass.
        input.elementIds = group.stairIds;
        if (const auto* pAssembly = pBuilder->Create(input)) {
            RixImportUtil::UpdateElementIdInJsonExchangeDataManager(pAssembly->GetElementId(), group.originId);
            assemblies.push_back(pAssembly->GetElementId());
        }
    }
    return assemblies;
}

} // namespace

// Must run before CreateRixCombinedStairInstances, which finds the family types made here by
// display name and type name. The result tells only whether the stair types were made; the outcome
// for the beam types is not part of it.
bool RixCombinedStairConverter::CreateRixCombinedStairTypes(vela::IDocument* pDoc)
{
    TEC_RETURN_IF(!pDoc, L"参数pDoc为空", false);
    const auto types = GetUsedTypes<StairType>();
    std::vector<RixCombineStairStructureData> stairs;
    stairs.reserve(types.size());
    std::map<std::wstring, vela::RectSize> beamSizes;
    for (const StairType* pType : types) {
        // A type known from an earlier run is passed over together with its beam sizes.
        if (FindEarlierType(pDoc, *pType).IsValid())
            continue;
        // The values are matched by position. Several neighbours are plain numbers, so a swapped
        // pair would still compile.
        stairs.push_back({pType->GetGuid(),
                          pType->GetType(),
                          pType->GetFlightThickness(),
                          pType->GetLandingThickness(),
                          pType->GetTypeValue3(),
                          pType->GetStepWidth(),
                          {RixInstanceType::NoSubType, pType->GetConcreGrade()}});
        // Sizes are gathered over all the new stair types, so a beam name that occurs in several
        // of them is asked for once.
        for (const auto& [guid, opBeamType] : pType->GetBeamTypes())
            AddBeamSize(*opBeamType, beamSizes);
    }
    if (!beamSizes.empty())
        RixTypeAndInstanceFactory::CreateRectStairBeamType(pDoc, beamSizes);

    const std::wstring familyName = GetDisplayName();
    const bool isCreated =
        RixTypeAndInstanceFactory::CreateCombinedStairType(pDoc, GetAllTecInstanceTypes(), familyName, stairs);
    // The family is updated even if the creation failed, which is why the result is stored first.
    TecFamilyUtils::UpdataFamily(pDoc, familyName);
    return isCreated;
}

// Returns the new stairs, or their assemblies when the parametric stair filter is on. A parsed
// stair that was merely updated adds nothing to either.
ElementIds RixCombinedStairConverter::CreateRixCombinedStairInstances(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, {});
    ClearPresetTypes(pDoc);

    ElementIds created;
    std::vector<CreatedGroup> createdGroups;
    for (const Group& group : m_splitGroups) {
        ElementIds stairIds = CreateGroup(*pDoc, group);
        // The ids are copied here before the list is moved into its group below.
        created.insert(created.end(), stairIds.begin(), stairIds.end());
        if (!stairIds.empty())
            createdGroups.push_back({StringToInt(group.originId), std::move(stairIds)});
    }
    return IsWYNParametricStairFilterOn() ? Assemble(pDoc, createdGroups) : created;
}

// Split stairs get new ids in every run, so a later run can only know them by the id of the parsed stair.
ElementIds RixCombinedStairConverter::CreateGroup(vela::IDocument& document, const Group& group)
{
    // A bare stair that carries nothing but the parsed id. It serves as the key for finding an
    // earlier element and for recording the new ones.
    const Stair origin(group.originId, {}, {});
    if (const ElementId earlierId = FindElementToUpdate(&document, origin); earlierId.IsValid()) {
        // The empty result keeps the caller from counting the updated element as new or putting it
        // into another assembly.
        UpdateInstance(&document, earlierId, &origin);
        return {};
    }

    ElementIds created;
    GetImportLog().SetSubject(group.originId);
    for (const std::wstring& id : group.stairIds) {
        // Dereferenced without a check, so each id in a group must have its entry in
        // m_splitStairs.
        const Stair& stair = **m_splitStairs.Find(id);
        const ElementId elementId = stair.IsEmpty() ? ElementId::InvalidID : CreateStair(document, stair);
        if (!elementId.IsValid())
            continue;
        FinishElement(GetDisplayName(), stair, elementId, created);
        // Recorded under the parsed stair and not the split one; otherwise the lookup at the top
        // of this method would find nothing in the next run.
        RecordElement(origin, elementId);
    }
    return created;
}

// Creates the stair without parts first, because the parts need its document, level and id. An
// invalid id is returned if a step for the stair itself fails; a part that fails is only missing.
ElementId RixCombinedStairConverter::CreateStair(vela::IDocument& document, const Stair& stair)
{
    const auto* pStairType = FindStairType(stair.GetInstanceTypeId());
    TEC_RETURN_IF_NULL(pStairType, {});
    const auto* pFamilyType = FindFamilyType(&document, GetDisplayName(), GetFamilyTypeById(pStairType->GetGuid()));
    if (!pFamilyType)
        return {};

    CombindStairInput input;
    SetUpInput(input, *pFamilyType, RixLevelsConverter::GetInstance()->GetLevelId(stair.GetLevelId()));
    input.bottomOffset = stair.GetBottomElevation();
    input.stepCount = GetStepCount(stair);
    input.height = stair.GetHeight();
    input.concreteType = ImportUtil::GetConcreateTypeInteger(stair.GetParameters().GetConcreteType());
    input.concreteGrade = ImportUtil::GetConcreateGradeInteger(stair.GetParameters().GetConcreteGrade());
    auto* pCombinedStair = CombindStair::Create(input);
    TEC_RETURN_IF_NULL(pCombinedStair, {});

    // The order matters: the contour and the regeneration take in the parts, and the volume is
    // updated once the regeneration has succeeded.
    const PartElements parts = CreateParts(stair, *pStairType, *pCombinedStair);
    pCombinedStair->UpdateStairContourParameter();
    TEC_RETURN_IF(!Regenerate(*pCombinedStair), L"RegenerateElement失败", {});
    UpdateInstanceVolume(pCombinedStair);
    // The grade of the type is set last and so replaces the one that the input took from the
    // parameters of the instance.
    const auto grade = ImportUtil::GetConcreateGradeInteger(pStairType->GetConcreGrade());
    TEC_RETURN_IF(!RixImportUtil::SetConcreateGrade(pCombinedStair, grade), L"混凝土等级设置失败", {});
    SetStairVisible(*pCombinedStair, true);

    // Left to the end so that no parsed child is tied to an element of a stair that failed on the
    // way.
    for (const auto& [childId, elementId] : parts)
        RixIdToInstanceIdUtil::LogIdRelationship(childId, elementId);
    return pCombinedStair->GetOwnerElementId();
}

RixCombinedStairConverter::PartElements
RixCombinedStairConverter::CreateParts(const Stair& stair, const StairType& type, const CombindStair& element) const
{
    PartElements elements;
    const auto stairSubject = GetImportLog().GetSubject();
    // Runs one creating function over one map of parts. A part that yields null is skipped, and
    // the others go on.
    const auto createAll = [&](const auto& parts, auto create) {
        for (const auto& [id, opPart] : parts) {
            // The parts of a copied stair have the ids of entities, but do not stand for them.
            const bool isCopy = opPart->GetLevelId() != stair.GetLevelId();
            // A part without an entry of its own stands under its own id.
            const IdKey childId = m_childIdByPartId.Get(id, IdKey(id).GetValue());
            GetImportLog().SetSubject(isCopy ? stairSubject : childId);
            // A copy is created like any other part but gets no pair, so the entity stays tied to
            // the element of its source alone.
            if (const auto* pElement = create(*opPart, stair, type, element); pElement && !isCopy)
                elements.emplace_back(childId, pElement->GetElementId());
        }
    };
    // The flights look for adjoining beams and landings in the parsed stair, not among the
    // elements made by these calls.
    createAll(stair.GetBeams(), CreateRixCombinedStairBeamInstances);
    createAll(stair.GetFloors(), CreateRixCombinedStairFaceSlabInstances);
    createAll(stair.GetFaceFlights(), CreateRixCombinedStairFaceFlightInstances);
    // CreateStair may still report failures of the stair, which must not be filed under its last
    // part.
    GetImportLog().SetSubject(stairSubject);
    return elements;
}

} // namespace tec
