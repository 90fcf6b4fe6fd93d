/*
 * Rewrites an existing pit step by step from one TecSumpPitInput. UpdateSumpPit sets host and
 * position first, then storey and parameters, and after these what builds on them: thickness, cut,
 * overriders and rotation. The helpers return false to stop the sequence, so a later step can
 * count on the earlier ones.
 */
#include "TecRixConverter/SumpPitUpdate.h"

#include "Diagnostics.h"
#include "product/Level.h"
#include "vela/model/ElementOpening.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Vector3d;

// One row of the table in WriteParameters. A row that is not wanted is passed over without a
// lookup and does not count as a failure.
struct ParameterWrite
{
    const vela::IParameterDefinition* pDefinition;
    vela::ParameterValue value;
    const wchar_t* missingWarning; ///< Null for a parameter that a pit may lack.
    const wchar_t* failureWarning;
    bool isWanted = true;
};

bool Write(vela::IElementParameters& parameters, const ParameterWrite& write)
{
    auto parameter =
        parameters.GetParameter(vela::IParameterDefinitionLibrary::GetDefinitionId(write.pDefinition->GetUid()));
    if (!vela::IParameter::IsValidParameter(parameter)) {
        // Only a row with a missingWarning fails when the pit lacks the parameter; with a null one
        // the lack counts as success and the next row follows.
        TEC_RETURN_IF(write.missingWarning, write.missingWarning, false);
        return true;
    }
    parameter->SetValue(write.value);
    TEC_RETURN_IF(!parameters.SetParameter(*parameter), write.failureWarning, false);
    return true;
}

bool WriteParameters(vela::IElementParameters& parameters, const TecSumpPitInput& input)
{
    using namespace vela;
    // A depth that is not above zero is not written, so the pit keeps the one it has. Of the slope
    // values only the kind that SlopeType names is written: with SlopedByWidth the widths are set
    // and the angles stay untouched.
    const ParameterWrite writes[] = {
        {GetParamDef_SumpPitDepth(), input.Depth, L"pInstance无效", L"Depth设置失败",
         MathUtils::IsGreaterThan(input.Depth, 0, Constants::DOUBLE_EPS)},
        {GetParamDef_SumpPitBottomSlabThickness(), input.BottomSlabThickness, L"bottomSlabThicknessParam参数无效",
         L"SumpPitBottomSlabThickness设置失败"},
        {GetParamDef_SumpPitBottomSlabOutSide(), input.BottomSlabOutSides, L"bottomSlabOutSideParam参数无效",
         L"SumpPitBottomSlabOutSide设置失败"},
        {GetParamDef_KZGradeBuiltInParameter(), input.seismicGrade, nullptr, L"抗震等级设置失败"},
        {GetParamDef_SumpPitEngMaterialConcreteParameter(), input.materialType, nullptr, L"设置材质失败"},
        {GetParamDef_QuantityConcreteTypeParameter(), input.concreteType, nullptr, L"设置混凝土类型失败"},
        {GetParamDef_SumpPitSlopType(), static_cast<int>(input.SlopeType), L"isSlopedTypeParam参数无效",
         L"SumpPitIsSlopedByAngle设置失败"},
        {GetParamDef_SumpPitSlopAngle(), input.SlopeAngles, L"slopedAngleParam参数无效", L"SumpPitSlopAngle设置失败",
         input.SlopeType == SlopedByAngle},
        {GetParamDef_SumpPitSlopWidth(), input.SlopeWidths, L"slopedWidthParam参数无效", L"SumpPitSlopWidth设置失败",
         input.SlopeType == SlopedByWidth},
        {GetParamDef_ConcreteStrengthGradeBuiltInParameter(), input.ConcreteStrengthGrade, nullptr,
         L"混凝土等级设置失败"},
    };
    // Stops at the first row that fails; rows before it remain written and rows after it are not
    // tried.
    return std::ranges::all_of(writes, [&](const auto& write) { return !write.isWanted || Write(parameters, write); });
}

// A pit belongs to the storey of its raft, if that has one.
bool SetStorey(vela::IInstance& pit, vela::IInstance& raft, const TecSumpPitInput& input)
{
    using namespace StructureInstanceLevelUtils;
    // The raft must carry storey data even if the storey id in it is invalid; without the data
    // there is no fallback.
    const auto* pHostStoreyData = ITecInstanceBuildingStoreyData::Get(&raft);
    TEC_RETURN_IF_NULL(pHostStoreyData, false);
    auto storeyId = pHostStoreyData->GetStoreyId();
    // A raft without a storey leaves the choice to the input's level, whose storey level supplies
    // the id.
    if (!storeyId.IsValid()) {
        const auto* pStoreyLevel = GetColumnStoreyLevelFromPositioningLevel(input.pDocument, input.levelId);
        TEC_RETURN_IF_NULL(pStoreyLevel, false);
        storeyId = pStoreyLevel->GetStoreyId();
    }
    TEC_RETURN_IF(!CreateInstanceStoreyLevel(input.pDocument, pit.GetElementId(), storeyId), L"SetStoreyLevel失败",
                  false);
    return true;
}

// An angle within the tolerance of zero, or an element that refuses to turn, still counts as
// success. Only a missing transformation behavior fails.
bool Rotate(vela::IInstance& pit, const TecSumpPitInput& input)
{
    auto* pElementTransformationBehavior = pit.GetTransformationBehavior();
    TEC_RETURN_IF_NULL(pElementTransformationBehavior, false);
    std::wstring reason;
    if (!vela::MathUtils::IsEqual(input.Angle, 0, vela::Constants::ANGLE_EPS) &&
        pElementTransformationBehavior->CanRotate(reason))
        pElementTransformationBehavior->Rotate(input.Position, Vector3d::UnitZ, input.Angle);
    return true;
}

} // namespace

bool UpdateSumpPit(vela::IInstance* pInstance, vela::IInstance& raft, const TecSumpPitInput& input)
{
    TEC_RETURN_IF_NULL(pInstance, false);
    pInstance->SetHostId(input.HostId);
    // Places the pit along the plain X and Y axes. The input's angle is applied later by Rotate,
    // about this same position.
    const bool isPlaced = vela::IElementPosition::CreatePointRelativeHostPoint2dOnSingleAssociatedPlanePositionBehavior(
        pInstance, input.levelId, input.Position, Vector3d::UnitX, Vector3d::UnitY);
    TEC_RETURN_IF(!isPlaced, L"pInstance创建失败", false);
    auto& parameters = *pInstance->GetParameters();
    if (!SetStorey(*pInstance, raft, input) || !WriteParameters(parameters, input))
        return false;

    // Runs after WriteParameters, so that the new sizes are in place by then.
    TecSumpPitThicknessParameterCalculator::UpdateTecSumpPitThicknessParameters(pInstance, true);
    vela::IElementOpening::Create(input.pDocument, pInstance->GetElementId(), input.HostId, true);
    parameters.AddOverrider(TecSumpPitLevelOverride());
    parameters.AddOverrider(TecSumpPitBottomOffsetOverride());
    parameters.AddOverrider(TecRaftFoundationThicknessOverride());
    if (!Rotate(*pInstance, input))
        return false;
    // Set last, so a pit whose update stopped early does not get the flag.
    pInstance->GetStatus()->SetFlag(input.statusFlag);
    return true;
}

} // namespace tec
