/*
 * Small helpers that forward to the document, element and family interfaces and give a neutral
 * result, such as null, zero, false or an empty list, where there is nothing to ask. Two do more:
 * one lifts an element's plan curve to its height, the other searches for an unused family name.
 */
#include "product/ElementUtils.h"

#include "product/Categories.h"

#include <algorithm>
#include <limits>

namespace tec {

vela::IElement* ElementUtils::GetElement(const vela::IDocument* pDocument, vela::ElementId id)
{
    return pDocument ? pDocument->GetElement(id) : nullptr;
}

vela::OwnerPtr<vela::IBody> ElementUtils::GetElementIBody(const vela::IElement* pElement)
{
    return pElement ? pElement->BuildBody() : nullptr;
}

void ElementUtils::SetElementIsVisible(vela::IElement* pElement, bool isVisible)
{
    if (pElement)
        pElement->SetVisible(isVisible);
}

// An element counts as its own owner here, so the id returned is its own.
vela::ElementId ElementUtils::GetOwnerElementId(const vela::IElement* pElement)
{
    return pElement ? pElement->GetElementId() : vela::ElementId::InvalidID;
}

void ElementUtils::SetOwnerElementIsVisible(vela::IElement* pElement, bool isVisible)
{
    SetElementIsVisible(pElement, isVisible);
}

std::vector<vela::IElement*> TecCategoryUtils::GetElementsByCategory(const vela::IDocument* pDocument,
                                                                     vela::UniIdentity category)
{
    return pDocument ? pDocument->GetElementsByCategory(category) : std::vector<vela::IElement*>();
}

vela::OwnerPtr<vela::ICurve3d> TecInstanceUtils::GetPositionCurve(const vela::IElement* pElement)
{
    const auto* pPosition = pElement ? pElement->GetPositionBehavior() : nullptr;
    if (!pPosition || !pPosition->GetCurve())
        return nullptr;
    // The plan curve carries no height, so it is put together here: an elevation of 3.0 and a
    // plane offset of -0.1 give 2.9.
    const double z = pPosition->GetPlaneElevation() + pPosition->GetAssociatedPlane()->GetOffset();
    return vela::ICurve3d::Create(pPosition->GetCurve()->Edge(), z);
}

double StructureInstanceUtils::GetInstanceVolume(const vela::IElement* pInstance)
{
    return pInstance ? pInstance->GetVolume() : 0;
}

bool StructureInstanceUtils::SetInstanceOutputParamValueByParamUid(vela::IElement* pInstance, double value,
                                                                   vela::UniIdentity uid)
{
    return pInstance &&
           pInstance->GetParameters()->AddParameter({vela::IParameterDefinitionLibrary::GetDefinitionId(uid), value});
}

bool TecJoinUtils::CreateJoinsAndCuts(const vela::IDocument* pDocument, vela::ElementId id)
{
    auto* pElement = ElementUtils::GetElement(pDocument, id);
    if (pElement)
        pElement->SetJoined(true);
    // True says that the id was found.
    return pElement != nullptr;
}

bool TecFamilyUtils::UpdataFamily(const vela::IDocument* pDocument, std::wstring_view familyName)
{
    auto* pFamily = vela::IFamily::GetFamilyByName(pDocument, familyName);
    if (pFamily)
        pFamily->AdvanceRevision();
    return pFamily != nullptr;
}

std::wstring StructureCustomizedProfileInstanceUtils::GenerateUniqueFamilyName2(const vela::IDocument* pDocument,
                                                                                std::wstring_view baseName, int& index)
{
    if (!pDocument || baseName.empty())
        return {};
    // The index is both input and output. It starts at 1 or above and is left one past the number
    // last tried, so a further call goes on from there: with "A" and 1, if "A1" is taken, the
    // result is "A2" and the index 3. Stopping below the maximum keeps the increment from
    // overflowing; the result is then empty.
    for (index = std::max(index, 1); index < std::numeric_limits<int>::max();) {
        auto name = std::wstring(baseName) + std::to_wstring(index++);
        if (!vela::IFamily::GetFamilyByName(pDocument, name))
            return name;
    }
    return {};
}

} // namespace tec
