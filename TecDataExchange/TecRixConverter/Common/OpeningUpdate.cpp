/*
 * Moves an existing door or window to where a new input puts it. The host id picks the path: if it
 * resolves to an instance, the opening is tied to that wall's curve and takes over its core
 * thickness, otherwise it stands free on its level at an offset. Flips, storey, regeneration and
 * the hole follow in that order, and a refused position or flip ends the run before them without
 * undoing what came earlier.
 */
#include "TecRixConverter/Common/OpeningUpdate.h"

#include "Diagnostics.h"
#include "product/Level.h"
#include "vela/model/ElementOpening.h"

namespace tec {
namespace {

using vela::IElementPosition;

// A refused position is the one failure here. The answer of the thickness step is dropped, so a
// wall whose type has no core thickness still gets its opening.
bool PlaceInWall(vela::IInstance& instance, const OpeningInput& input)
{
    if (!IElementPosition::CreatePointOnCurve2dOnBottomAssociatedPlanePositionBehavior(&instance, input.levelId,
                                                                                       input.position))
        return false;
    UpdateWallHoleThicknessParameters(&instance);
    return true;
}

// The input's z is a world height, but the offset counts from the level.
bool PlaceFreely(vela::IInstance& instance, const OpeningInput& input)
{
    double elevation = 0;
    // The elevation is filled in before the second operand reads it. With z at 3900 and the level
    // at 3000, the offset is 900.
    const bool isPlaced = LevelUtils::GetLevelElevation(instance.GetDocument(), input.levelId, elevation) &&
                          IElementPosition::CreatePoint2dOnBottomAssociatedPlanePositionBehavior(
                              &instance, input.levelId, input.position, vela::Vector3d::UnitX, vela::Vector3d::UnitY,
                              input.position.z - elevation);
    TEC_RETURN_IF(!isPlaced, L"创建定位失败", false);
    return true;
}

} // namespace

bool UpdateOpening(vela::IDocument* pDoc, const OpeningInput* pInput, vela::ElementId id, SetFlip setFlip)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    TEC_RETURN_IF_NULL(pInput, false);
    auto* pInstance = pDoc->GetElement<vela::IInstance>(id);
    TEC_RETURN_IF_NULL(pInstance, false);

    const auto* pHost = pDoc->GetElement<vela::IInstance>(pInput->hostId);
    // Set before placing, because the thickness step finds the wall through the instance's own
    // host id.
    pInstance->SetHostId(pInput->hostId);
    if (!(pHost ? PlaceInWall(*pInstance, *pInput) : PlaceFreely(*pInstance, *pInput)) ||
        !setFlip(*pInstance->GetParameters(), *vela::GetParamDef_FlipLeftRight(), pInput->flipLeftRight) ||
        !setFlip(*pInstance->GetParameters(), *vela::GetParamDef_FlipInnerOuter(), pInput->flipInnerOuter))
        return false;
    // The storey comes from the wall's associated plane, not from the input's level; a free
    // opening keeps the storey it had.
    if (auto* pStoreyData = ITecInstanceBuildingStoreyData::Get(pInstance); pStoreyData && pHost)
        pStoreyData->SetStoreyId(IElementPosition::GetAssociatedPlaneId(pHost));

    const auto* pRegenerator = pDoc->GetRegenerator();
    TEC_RETURN_IF_NULL(pRegenerator, false);
    pRegenerator->RegenerateElement(id);
    if (pHost)
        vela::IElementOpening::Create(pDoc, id, pInput->hostId, true);
    return true;
}

bool UpdateWallHoleThicknessParameters(vela::IElement* pElement)
{
    auto* pInstance = vela::ElementCast<vela::IInstance>(pElement);
    TEC_RETURN_IF_NULL(pInstance, false);
    const auto* pHost = pInstance->GetDocument()->GetElement<vela::IInstance>(pInstance->GetHostId());
    TEC_RETURN_IF_NULL(pHost, false);
    const vela::IElement* pHostType = pHost->GetBasicInformation()->GetType();
    TEC_RETURN_IF_NULL(pHostType, false);

    // The core thickness is a parameter of the wall's type, while the hole thickness belongs to
    // the opening itself.
    const auto coreThickness =
        pHostType->GetParameters()->GetParameter(vela::GetParamDef_CoreThicknessBuiltInParameter()->GetId());
    TEC_RETURN_IF_NULL(coreThickness, false);
    auto holeThickness =
        pInstance->GetParameters()->GetParameter(vela::GetParamDef_WallThicknessBuiltInParameter()->GetId());
    TEC_RETURN_IF_NULL(holeThickness, false);
    holeThickness->SetValue(coreThickness->GetValueAsDouble());
    return pInstance->GetParameters()->SetParameter(*holeThickness);
}

} // namespace tec
