/*
 * Links an element to its storey through a storey record, and writes its volume. Both storey
 * functions make the same checks first; creating hands over to setting when a record exists, so
 * the element does not get a second one.
 */
#include "TecRixConverter/Common/Storey.h"

#include "Diagnostics.h"
#include "product/ElementUtils.h"

namespace tec {
namespace {

bool CanTakeStorey(const vela::IInstance* pInstance, const ILevel* pStoreyLevel)
{
    TEC_RETURN_IF_NULL(pInstance, false);
    TEC_RETURN_IF_NULL(pStoreyLevel, false);
    // A level can exist without being a storey; it then has no valid storey id and is refused.
    TEC_RETURN_IF(!pStoreyLevel->GetStoreyId().IsValid(), L"pStoreyLevel不是楼层", false);
    return true;
}

} // namespace

bool CreateInstanceStoreyLevel(vela::IInstance* pInstance, const ILevel* pStoreyLevel)
{
    if (!CanTakeStorey(pInstance, pStoreyLevel))
        return false;
    if (ITecInstanceBuildingStoreyData::Get(pInstance))
        return SetInstanceStoreyLevel(pInstance, pStoreyLevel);
    return ITecInstanceBuildingStoreyData::Create(pInstance, pStoreyLevel->GetElementId()) != nullptr;
}

bool SetInstanceStoreyLevel(vela::IInstance* pInstance, const ILevel* pStoreyLevel)
{
    if (!CanTakeStorey(pInstance, pStoreyLevel))
        return false;
    auto* pStoreyData = ITecInstanceBuildingStoreyData::Get(pInstance);
    TEC_RETURN_IF(!pStoreyData, L"请先创建楼层数据", false);
    pStoreyData->SetStoreyId(pStoreyLevel->GetElementId());
    return true;
}

void UpdateInstanceVolume(vela::IInstance* pInstance)
{
    // The volume is read from the element as it is now, so call this after the last change to its
    // shape.
    const double volume = StructureInstanceUtils::GetInstanceVolume(pInstance);
    StructureInstanceUtils::SetInstanceOutputParamValueByParamUid(pInstance, volume,
                                                                  vela::GetParamDef_VolumeBuiltInParameter()->GetUid());
}

} // namespace tec
