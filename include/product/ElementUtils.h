// The product's small operations on elements and families. All of them accept null.
#pragma once

#include "vela/geometry/Body.h"
#include "vela/model/Family.h"

namespace tec {

namespace ElementUtils {

vela::IElement* GetElement(const vela::IDocument* pDocument, vela::ElementId id);
vela::OwnerPtr<vela::IBody> GetElementIBody(const vela::IElement* pElement);
void SetElementIsVisible(vela::IElement* pElement, bool isVisible);

/// The "owner element" of an interface such as a model line is the element behind it: here, the object itself.
vela::ElementId GetOwnerElementId(const vela::IElement* pElement);
void SetOwnerElementIsVisible(vela::IElement* pElement, bool isVisible);

} // namespace ElementUtils

namespace TecInstanceUtils {

/// The element's curve at the height of its offset; empty for an element that is not placed along a curve.
vela::OwnerPtr<vela::ICurve3d> GetPositionCurve(const vela::IElement* pElement);

} // namespace TecInstanceUtils

namespace StructureInstanceUtils {

/// The body's volume less the openings; 0 without a body.
double GetInstanceVolume(const vela::IElement* pInstance);

/// Gives the instance the parameter if need be.
bool SetInstanceOutputParamValueByParamUid(vela::IElement* pInstance, double value, vela::UniIdentity uid);

} // namespace StructureInstanceUtils

namespace TecJoinUtils {

/// Marks the element as joined. This host does not trim bodies against each other.
bool CreateJoinsAndCuts(const vela::IDocument* pDocument, vela::ElementId id);

} // namespace TecJoinUtils

namespace OrlaJoinUtils {
using TecJoinUtils::CreateJoinsAndCuts;
}

namespace TecFamilyUtils {

/// Announces that the family's types have changed; false when there is no such family.
bool UpdataFamily(const vela::IDocument* pDocument, std::wstring_view familyName);

} // namespace TecFamilyUtils

namespace StructureCustomizedProfileInstanceUtils {

/// The base name followed by the first number from `index` on, and at least 1, that no family has. `index` moves past
/// that number, so names differ even before their families exist. Empty without a document or a base name.
std::wstring GenerateUniqueFamilyName2(const vela::IDocument* pDocument, std::wstring_view baseName, int& index);

} // namespace StructureCustomizedProfileInstanceUtils

} // namespace tec
