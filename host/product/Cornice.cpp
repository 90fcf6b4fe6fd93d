/*
 * Creates cornices and pressure tops along a path and keeps their coordinate system angle in step
 * with that path. Both Create methods place the instance with CreateAlongPath, set its material
 * data and finish by storing the angle. A cornice also gets an editable offset and its own
 * parameter customizer. The two Update methods share one calculation and differ in whether a
 * mirrored instance turns the other way.
 */
#include "product/Cornice.h"

#include "host/product/LineForms.h"
#include "product/ParameterBehaviors.h"

namespace tec {
namespace {

using vela::ParameterDefinitionId;

bool SetCoordinateSystemAngle(vela::IElement* pInstance, bool followsMirrorSign)
{
    // Without a position or a curve there is no direction to measure, and the parameters stay
    // untouched.
    const auto* pPosition = pInstance ? pInstance->GetPositionBehavior() : nullptr;
    if (!pPosition || !pPosition->GetCurve())
        return false;
    auto& parameters = *pInstance->GetParameters();
    // A missing mirror sign counts as 0, that is, not mirrored.
    const bool isMirrored =
        followsMirrorSign && parameters.GetDouble(ParameterDefinitionId::InstanceMirrorSign).value_or(0) != 0;
    // Taken at the start of the curve, so on a curved path the angle describes the start alone. A
    // path along x has its left at (0, 1): the angle points to (0, -1), or to (0, 1) when
    // mirrored.
    const auto left = pPosition->GetCurve()->Edge().TangentAt(0).Left();
    const double angle = vela::Vector2dUtils::GetAngle(vela::Vector2d::UnitX, isMirrored ? left : -left);
    return parameters.AddParameter({ParameterDefinitionId::CoordinateSystemAngle, angle});
}

void MakeEditable(StructureCornice& cornice, double pathTopOffset)
{
    auto& position = *cornice.GetPositionBehavior();
    // The result of As is used unchecked, so the cornice must already have a position on a single
    // plane with two offsets.
    auto& plane = *position.As<vela::IPositionSingleAssociatedPlaneWithTwoOffsets>();
    plane.SetOffsetEditable(true);
    plane.BindOffsetParameter(vela::GetParamDef_TopOffsetBuiltInParameter()->GetUid());
    plane.SetOffset(pathTopOffset);
    position.SetParametersUpdater(BeamStartAndEndOffsetParameterUpdater());
    HxStructureDefaultElementParametersCustomizer::SetElementParametersCustomizer(
        &cornice, std::make_unique<TecStructureCorniceParametersCustomizer>());
}

} // namespace

StructureCornice* StructureCornice::Get(vela::IElement* pElement)
{
    // Gives null for an element of another class, and for null.
    return dynamic_cast<StructureCornice*>(pElement);
}

void StructureCornice::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    // The inherited parameters are visited first, then the cornice's own.
    IOrlaLineFamilyInstance::ForEachParameter(visit);
    visit(L"StartEndFaceSectionType", static_cast<int>(m_endType));
}

StructureCornice* IStructureCornice::Create(const StructureCorniceInput* pInput)
{
    if (!pInput)
        return nullptr;
    auto* pCornice = CreateAlongPath<StructureCornice>(*pInput, pInput->startTopElevation, pInput->endTopElevation);
    if (!pCornice)
        return nullptr;
    pCornice->SetConcreteStrengthGrade(ConcreteStrengthGradeType{pInput->concreteGrade});
    pCornice->SetProtectiveLayer(pInput->protectiveLayer);
    pCornice->SetStartEndFaceSectionType(pInput->startEndFaceSectionType);
    // Needs the position that CreateAlongPath has set up.
    MakeEditable(*pCornice, pInput->pathTopOffset);
    // Cornices ignore the mirror sign, unlike pressure tops.
    StructureInstanceUtils::UpdateCorniceCoordinateSystemParameter(pCornice);
    return pCornice;
}

IOrlaLineFamilyInstance* IStructurePressureTop::Create(const StructurePressureTopInput* pInput)
{
    if (!pInput)
        return nullptr;
    // A pressure top is a plain line instance without a class of its own, and it skips the
    // MakeEditable step.
    auto* pTop = CreateAlongPath<IOrlaLineFamilyInstance>(*pInput, pInput->startTopElevation, pInput->endTopElevation);
    if (!pTop)
        return nullptr;
    pTop->SetConcreteStrengthGrade(pInput->concreteGrade);
    pTop->SetEngMaterialType(pInput->engMaterialType);
    pTop->SetConcreteType(pInput->engConcreteType);
    pTop->SetProtectiveLayer(pInput->protectiveLayer);
    // Uses the beam rule, so a nonzero mirror sign reverses the direction.
    StructureInstanceUtils::UpdateBeamCoordinateSystemParameter(pTop);
    return pTop;
}

bool StructureInstanceUtils::UpdateCorniceCoordinateSystemParameter(vela::IElement* pInstance)
{
    return SetCoordinateSystemAngle(pInstance, false);
}

bool StructureInstanceUtils::UpdateBeamCoordinateSystemParameter(vela::IElement* pInstance)
{
    return SetCoordinateSystemAngle(pInstance, true);
}

} // namespace tec
