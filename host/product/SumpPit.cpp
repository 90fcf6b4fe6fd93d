/*
 * Creates sump pits hosted by a raft foundation and cuts the matching opening into the raft.
 * Create first tries the pit body against the raft's thickness, then makes the instance and lets
 * SetUp place it, fill its parameters, regenerate it and add the opening. If a step that SetUp
 * checks fails, the pit is deleted. The raft's thickness is copied to the pit as a parameter, so
 * the calculator has to run again when the raft changes.
 */
#include "product/SumpPit.h"

#include "host/product/SumpPitForm.h"
#include "product/ElementUtils.h"
#include "product/Level.h"
#include "product/RaftFoundation.h"
#include "vela/model/ElementOpening.h"

namespace tec {
namespace {

using vela::Vector3d;
using Id = vela::ParameterDefinitionId;

// Empty when the id is not a raft or when the raft has no thickness, so callers treat both cases
// alike.
std::optional<double> FindRaftThickness(const vela::IDocument* pDocument, vela::ElementId raftId)
{
    const auto* pRaft = IStructureRaftFoundation::Get(ElementUtils::GetElement(pDocument, raftId));
    return pRaft ? pRaft->FindDouble(Id::RaftFoundationThickness) : std::nullopt;
}

// Pairs an override's own identity with the uid of the parameter it takes over. The three override
// classes below differ only in this pair.
vela::ParameterOverrider DescribeOverride(vela::UniIdentity kind, Id parameter)
{
    return {kind, vela::IParameterDefinition::Get(parameter)->GetUid()};
}

bool SetUp(vela::IInstance& pit, const TecSumpPitInput& input)
{
    auto* pDocument = input.pDocument;
    // The host comes first, because the thickness calculator further down finds the raft through
    // it.
    pit.SetHostId(input.HostId);
    if (!vela::IElementPosition::CreatePointRelativeHostPoint2dOnSingleAssociatedPlanePositionBehavior(
            &pit, input.levelId, input.Position, Vector3d::UnitX, Vector3d::UnitY))
        return false;
    // Angles within the tolerance of zero skip the rotation. Others turn the pit about the
    // vertical axis through its own position.
    if (!vela::MathUtils::IsZero(input.Angle, vela::Constants::ANGLE_EPS))
        pit.GetTransformationBehavior()->Rotate(input.Position, Vector3d::UnitZ, input.Angle);
    // The storey level follows from the raft's level, not from the input level used for placing.
    // The host is known to exist because CanBuild has found the raft.
    const auto raftLevelId = pDocument->GetElement(input.HostId)->GetLevelId();
    StructureInstanceLevelUtils::CreateInstanceStoreyLevel(
        &pit, StructureInstanceLevelUtils::GetColumnStoreyLevelFromPositioningLevel(pDocument, raftLevelId));

    auto& parameters = *pit.GetParameters();
    for (const auto& parameter : GetSumpPitParameters(input))
        parameters.AddParameter(parameter);
    parameters.SetNamedParameter(L"ProtectiveLayer", input.ProtectiveLayer);
    parameters.AddOverrider(TecSumpPitLevelOverride());
    parameters.AddOverrider(TecSumpPitBottomOffsetOverride());
    parameters.AddOverrider(TecRaftFoundationThicknessOverride());
    // Runs after the input parameters are in, so the thickness read from the raft is written last,
    // followed by the volume.
    TecSumpPitThicknessParameterCalculator::UpdateTecSumpPitThicknessParameters(&pit, true);

    const auto* pRegenerator = pDocument->GetRegenerator();
    // The pit is regenerated before the opening is made from it. A missing regenerator counts as
    // failure, and then Create removes the pit.
    return pRegenerator && pRegenerator->RegenerateElement(pit.GetElementId()) &&
           vela::IElementOpening::Create(pDocument, pit.GetElementId(), input.HostId, true);
}

} // namespace

bool ITecSumpPit::CanBuild(const TecSumpPitInput& input)
{
    const auto raftThickness = FindRaftThickness(input.pDocument, input.HostId);
    // The body is built only to see whether it is possible and is then dropped. The thickness is
    // tested first, so an empty optional is not dereferenced.
    return raftThickness && BuildSumpPitBody(input, *raftThickness);
}

vela::IInstance* ITecSumpPit::Create(const TecSumpPitInput* pInput)
{
    if (!pInput || !CanBuild(*pInput))
        return nullptr;
    const auto* pType = pInput->pDocument->GetElement<vela::IFamilyType>(pInput->familyTypeId);
    auto* pPit = pType ? pType->CreateInstance({}, pInput->statusFlag) : nullptr;
    // Returns either null, when no instance was made, or a pit that is fully set up.
    if (!pPit || SetUp(*pPit, *pInput))
        return pPit;
    pInput->pDocument->DeleteElement(pPit->GetElementId());
    return nullptr;
}

// Returns false and changes nothing when the pit is null or its host gives no raft thickness.
bool TecSumpPitThicknessParameterCalculator::UpdateTecSumpPitThicknessParameters(vela::IInstance* pSumpPit,
                                                                                 bool updatesVolume)
{
    const auto thickness = pSumpPit ? FindRaftThickness(pSumpPit->GetDocument(), pSumpPit->GetHostId()) : std::nullopt;
    if (!thickness)
        return false;
    pSumpPit->GetParameters()->AddParameter({Id::RaftFoundationThickness, *thickness});
    // The volume is asked for after the new thickness is stored. Callers that do not need it can
    // leave the old value in place.
    if (updatesVolume)
        pSumpPit->GetParameters()->AddParameter({Id::Volume, pSumpPit->GetVolume()});
    return true;
}

TecSumpPitLevelOverride::TecSumpPitLevelOverride()
    : ParameterOverrider(DescribeOverride(vela::UniIdentity("TecSumpPitLevelOverride"), Id::BottomAssociatedLevel))
{}

TecSumpPitBottomOffsetOverride::TecSumpPitBottomOffsetOverride()
    : ParameterOverrider(DescribeOverride(vela::UniIdentity("TecSumpPitBottomOffsetOverride"), Id::BottomOffset))
{}

TecRaftFoundationThicknessOverride::TecRaftFoundationThicknessOverride()
    : ParameterOverrider(
          DescribeOverride(vela::UniIdentity("TecRaftFoundationThicknessOverride"), Id::RaftFoundationThickness))
{}

} // namespace tec
