/*
 * Turns wall opening records into door elements. CreateInstance walks the records, and each one is
 * filled into a door input together with the door family. If an earlier element answers to the
 * record, it is retyped and updated in place; otherwise a new door is created and registered. The
 * remaining overrides supply the door's own type lookup and warnings to the shared point opening
 * code.
 */
#include "TecRixConverter/RixDoorConverter.h"

#include "TecRixConverter/Common/OpeningUpdate.h"

namespace tec {
namespace {

// The changed parameter has to be handed back through SetParameter, and the result of that call
// decides whether the flip counts as set.
bool SetExistingFlip(vela::IElementParameters& parameters, const vela::IParameterDefinition& definition, bool isFlipped)
{
    auto flipParameter = parameters.GetParameter(definition.GetId());
    TEC_RETURN_IF_NULL(flipParameter, false);
    flipParameter->SetValue(isFlipped);
    return parameters.SetParameter(*flipParameter);
}

} // namespace

RixDoorConverter::RixDoorConverter() : PointOpeningConverter(DOOR_KIND, EntityType::PointDoor, Verdict::Stays) {}

RixInstanceType* RixDoorConverter::FindRectangleType(const std::wstring& key, const std::wstring& typeName)
{
    return GetInstanceTypeByDiffrentPath(key, DOOR_KIND.recordName, typeName);
}

void RixDoorConverter::ReportMissingPolygon() const
{
    Warn(L"pPoly为空");
}

bool RixDoorConverter::ReportUnknownShape() const
{
    Warn(L"未知的门的形体类型");
    return false;
}

ElementIds RixDoorConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateDoorInstances(pDoc));
}

ElementIds RixDoorConverter::CreateDoorInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, Tr(DOOR_KIND.label));
    ForEachRecord<RixWallOpening>([&](const RixWallOpening& door) { CreateOrUpdateDoor(door, pFamily, created); });
    return created;
}

void RixDoorConverter::CreateOrUpdateDoor(const RixWallOpening& door, const vela::IFamily* pFamily, ElementIds& created)
{
    // Without the door family each record ends here, so the list of created ids stays empty.
    TEC_RETURN_IF_NULL(pFamily);
    TecDoorInput input;
    if (!PrepareInput(input, door, *pFamily))
        return;
    // An earlier element keeps its id and is listed along with the new ones. The return below
    // keeps a second door from being created for the same record.
    if (const auto id = RetypeEarlierElement(input.pDocument, door, L""); id.IsValid()) {
        UpdateDoorInstance(input.pDocument, &input, id);
        created.push_back(id);
        return;
    }
    const auto* pDoor = ITecDoor::Create(&input);
    TEC_RETURN_IF_NULL(pDoor);
    FinishElement(DOOR_KIND.label, door, pDoor->GetElementId(), created);
}

bool RixDoorConverter::UpdateDoorInstance(vela::IDocument* pDoc, const TecDoorInput* pInput, vela::ElementId id)
{
    // The flip setter is passed in as a callback, so the shared update code needs no knowledge of
    // how a door stores its flips.
    return UpdateOpening(pDoc, pInput, id, SetExistingFlip);
}

bool RixDoorConverter::UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance)
{
    // The hint towards UpdateDoorInstance is given only when the base call succeeds; the result is
    // false either way.
    if (ConverterFrame::UpdateInstance(pDoc, id, pInstance))
        Warn(L"请使用UpdateDoorInstance");
    return false;
}

} // namespace tec
