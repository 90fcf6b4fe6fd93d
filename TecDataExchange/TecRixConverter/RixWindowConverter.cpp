/*
 * Drives one TecWindowInput per window record from the exchange file to the document. PrepareInput
 * fills it, and RetypeEarlierElement then decides the path: a valid id leads to an update in
 * place, anything else to ITecWindow::Create. Both paths record the element's id in the same list,
 * which CreateInstance returns.
 */
#include "TecRixConverter/RixWindowConverter.h"

#include "TecRixConverter/Common/OpeningUpdate.h"

namespace tec {
namespace {

// Handed to UpdateOpening as its way of writing a flip. A parameter that the element lacks is
// built from the definition's uid, and AddParameter then takes the new and the existing one alike.
bool SetOrAddFlip(vela::IElementParameters& parameters, const vela::IParameterDefinition& definition, bool isFlipped)
{
    auto flipParameter = parameters.GetParameter(definition.GetId());
    if (!flipParameter)
        flipParameter = vela::IParameter::CreateParameter(definition.GetUid());
    TEC_RETURN_IF_NULL(flipParameter, false);
    flipParameter->SetValue(isFlipped);
    return parameters.AddParameter(*flipParameter);
}

} // namespace

RixWindowConverter::RixWindowConverter()
    : PointOpeningConverter(WINDOW_KIND, EntityType::PointWindow, Verdict::EndsCheck)
{}

// An update searches by key within the type's group, a first import by the type's name.
RixInstanceType* RixWindowConverter::FindRectangleType(const std::wstring& key, const std::wstring& typeName)
{
    return CheckUpdate() ? GetRixInstanceTypeInSameGroupFW(key, WINDOW_KIND.recordName)
                         : GetRixInstanceTypeFW(WINDOW_KIND.recordName, typeName);
}

bool RixWindowConverter::ReportUnknownShape() const
{
    Warn(L"未知的窗的形体类型");
    return true;
}

ElementIds RixWindowConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The argument is evaluated first, so the windows are made before DisposeAndReturn runs.
    return DisposeAndReturn(CreateWindowInstances(pDoc));
}

ElementIds RixWindowConverter::CreateWindowInstances(vela::IDocument* pDoc)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, Tr(WINDOW_KIND.label));
    TEC_RETURN_IF_NULL(pFamily, {});
    ElementIds created;
    ForEachRecord<RixWallOpening>(
        [&](const RixWallOpening& window) { CreateOrUpdateWindow(window, *pFamily, created); });
    return created;
}

void RixWindowConverter::CreateOrUpdateWindow(const RixWallOpening& window, const vela::IFamily& family,
                                              ElementIds& created)
{
    TecWindowInput input;
    if (!PrepareInput(input, window, family))
        return;
    // The element exists already, so the return below keeps a second window from being created for
    // this record.
    if (const auto id = RetypeEarlierElement(input.pDocument, window, family.GetName()); id.IsValid()) {
        UpdateWindowInstance(input.pDocument, &input, id);
        created.push_back(id);
        return;
    }
    const auto* pWindow = ITecWindow::Create(&input);
    TEC_RETURN_IF(!pWindow, WINDOW_KIND.creationFailed);
    FinishElement(WINDOW_KIND.label, window, pWindow->GetElementId(), created);
}

bool RixWindowConverter::UpdateWindowInstance(vela::IDocument* pDoc, const TecWindowInput* pInput, vela::ElementId id)
{
    return UpdateOpening(pDoc, pInput, id, SetOrAddFlip);
}

bool RixWindowConverter::UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance)
{
    if (ConverterFrame::UpdateInstance(pDoc, id, pInstance))
        Warn(L"请使用UpdateWindowInstance");
    return false;
}

} // namespace tec
