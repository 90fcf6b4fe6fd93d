/*
 * Creates doors and windows in a wall. Both entry points share CreateOpening, which differs by the
 * category it accepts: it checks the input, makes an instance of the type, and lets SetUp tie it
 * to the wall. If that fails, the new instance is deleted, so a caller gets either a complete
 * opening or null.
 */
#include "product/Openings.h"

#include "product/Level.h"
#include "product/WallUtils.h"
#include "vela/model/BuiltInCategories.h"
#include "vela/model/ElementOpening.h"

namespace tec {
namespace {

using vela::ParameterDefinitionId;

bool SetUp(vela::IInstance& opening, const OpeningInput& input, const vela::IInstance& wall)
{
    opening.SetHostId(input.hostId);
    if (!vela::IElementPosition::CreatePointOnCurve2dOnBottomAssociatedPlanePositionBehavior(&opening, input.levelId,
                                                                                             input.position))
        return false;

    auto& parameters = *opening.GetParameters();
    // The thickness is copied from the wall's core at this moment, and OpeningForm later builds
    // the block from the copy. A wall without the parameter gives 0.
    const double thickness = wall.FindDouble(ParameterDefinitionId::CoreThickness).value_or(0);
    parameters.SetParameter({ParameterDefinitionId::WallThickness, thickness});
    // A flip is written when it is asked for, so an opening without one gets no such parameter
    // here.
    if (input.flipLeftRight)
        parameters.SetParameter({ParameterDefinitionId::FlipLeftRight, true});
    if (input.flipInnerOuter)
        parameters.SetParameter({ParameterDefinitionId::FlipInnerOuter, true});
    // The storey data comes from the wall's level, not from the level in the input that positions
    // the opening.
    ITecInstanceBuildingStoreyData::Create(&opening, wall.GetLevelId());
    // The element that cuts the host comes last, and its failure counts as failure of the whole
    // setup.
    return vela::IElementOpening::Create(input.pDocument, opening.GetElementId(), input.hostId, true) != nullptr;
}

vela::IInstance* CreateOpening(const OpeningInput* pInput, vela::UniIdentity category)
{
    if (!pInput || !LevelUtils::GetLevelById(pInput->pDocument, pInput->levelId))
        return nullptr;
    vela::IDocument& document = *pInput->pDocument;
    const auto* pType = document.GetElement<vela::IFamilyType>(pInput->familyTypeId);
    const auto* pWall = document.GetElement<vela::IInstance>(pInput->hostId);
    // The category keeps a window type from being placed as a door and the other way round. The
    // null tests stand first because the type is dereferenced after them.
    if (!pType || pType->GetFamily()->GetInstanceCategory() != category || !OrlaWallUtils::IsWall(pWall))
        return nullptr;

    auto* pOpening = pType->CreateInstance({}, pInput->statusFlag);
    // A null instance is returned as it is, so the deletion below has an element to work on.
    if (!pOpening || SetUp(*pOpening, *pInput, *pWall))
        return pOpening;
    document.DeleteElement(pOpening->GetElementId());
    return nullptr;
}

} // namespace

vela::IInstance* ITecDoor::Create(const TecDoorInput* pInput)
{
    return CreateOpening(pInput, vela::BuiltInCategoryUniIdentities::BICU_DOOR);
}

vela::IInstance* ITecWindow::Create(const TecWindowInput* pInput)
{
    return CreateOpening(pInput, vela::BuiltInCategoryUniIdentities::BICU_WINDOW);
}

} // namespace tec
