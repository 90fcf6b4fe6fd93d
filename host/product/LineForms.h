// What the families and the creators of members along a curve share.
#pragma once

#include "product/LineFamily.h"

namespace tec {

/// The type's profile swept along the instance's curve, from its start offset to its end offset. The profile's origin
/// is on the curve and its +x points to the right of travel, or to the left when the instance's mirror sign is set.
class SweepForm : public vela::IFamilyForm
{
public:
    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override;
};

/// Which point of a rectangular profile lies on the curve.
enum class RectangleAnchor
{
    BottomCentre,
    TopCentre
};

/// Null unless both sizes are positive.
vela::OwnerPtr<vela::IPolygon> CreateAnchoredRectangle(double width, double height, RectangleAnchor anchor);

/// The type that the input names; null when the input, its document, its level or its type is missing.
const vela::IFamilyType* FindInputType(const StructureInstanceInput* pInput);

/// Gives a new instance its path, its offsets, its status and its storey. When that leaves it without a body, it is
/// deleted and the result is false. One that can be mirrored needs a body for only one value of its mirror sign.
bool PlaceAlongPath(vela::IInstance& instance, const StructureLinearInstanceInput& input, double startOffset,
                    double endOffset);

/// A placed instance of `Class`, which is made from (document, type, input); null leaves nothing behind.
template <class Class>
Class* CreateAlongPath(const StructureLinearInstanceInput& input, double startOffset, double endOffset)
{
    const auto* pType = FindInputType(&input);
    auto* pInstance = pType ? input.pDocument->AddElement<Class>(*pType, input) : nullptr;
    return pInstance && PlaceAlongPath(*pInstance, input, startOffset, endOffset) ? pInstance : nullptr;
}

/// The same with all that a line-family input holds.
template <class Class>
Class* CreateLineFamilyInstance(const LineFamilyInstanceInput& input)
{
    auto* pInstance = CreateAlongPath<Class>(input, input.startTopOffset, input.endTopOffset);
    if (pInstance) {
        pInstance->SetConcreteStrengthGrade(ConcreteStrengthGradeType{input.concreteGrade});
        pInstance->SetProtectiveLayer(input.cover);
    }
    return pInstance;
}

} // namespace tec
