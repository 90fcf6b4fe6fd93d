/*
 * Builds and places members whose profile is swept along a curve. PlaceAlongPath gives a new
 * instance its path and offsets, then tests that a body can be built before it sets status and
 * storey. SweepForm builds the body from the type's profile and the instance's position, and the
 * test uses the same Sweep, so what passes the test can also be built later.
 */
#include "host/product/LineForms.h"

#include "product/Level.h"
#include "vela/geometry/Body.h"

namespace tec {
namespace {

using vela::IBody;
using vela::OwnerPtr;
using vela::ParameterDefinitionId;

// The position must have a curve and an associated plane, as both are dereferenced unchecked.
OwnerPtr<IBody> Sweep(const vela::IPolygon& profile, const vela::IElementPosition& position)
{
    const auto* pSloping = position.As<vela::IPositionSingleAssociatedPlaneWithTwoOffsets>();
    const double offset = position.GetAssociatedPlane()->GetOffset();
    const auto& edge = position.GetCurve()->Edge();
    // The curve is flat, so the height of each end is added here. A position without two offsets
    // puts both ends at the plane's offset.
    const vela::Vector3d start(edge.start, pSloping ? pSloping->GetStartOffset() : offset);
    const vela::Vector3d end(edge.end, pSloping ? pSloping->GetEndOffset() : offset);
    return edge.IsArc() ? IBody::CreateArcSweep(profile, start, end, {edge.MiddlePoint(), 0})
                        : IBody::CreateSweep(profile, start, end);
}

// The profile is taken by value, so the one that the type's instances share stays as it is. A
// corner at (100, -50) moves to (-100, -50).
vela::IPolygon Mirrored(vela::IPolygon profile)
{
    profile.Transform(vela::Matrix3d{-vela::Vector2d::UnitX, vela::Vector2d::UnitY, {}});
    return profile;
}

// A profile that is wider than a tight arc's radius fits on its outer side only, and the mirror sign is set later.
bool CanHaveBody(const vela::IInstance& instance)
{
    if (instance.BuildBody())
        return true;
    // The mirror sign is tested for being there, not for its value. An instance that holds a sign
    // of 0 can still be mirrored later, so a mirrored body is enough for it.
    const auto* pProfile = instance.GetFamilyType()->GetProfile();
    return pProfile && instance.GetParameters()->GetDouble(ParameterDefinitionId::InstanceMirrorSign) &&
           Sweep(Mirrored(*pProfile), *instance.GetPositionBehavior());
}

bool SetPath(vela::IInstance& instance, const StructureLinearInstanceInput& input, double startOffset, double endOffset)
{
    if (!vela::IElementPosition::CreateCurve2dOnTopAssociatedPlaneWithTwoOffsetsPositionBehavior(
            &instance, input.levelId, input.pathPoints))
        return false;
    // The offsets belong to the position behavior, so that has to be created first. The cast is
    // not checked, as the call above has just made this kind.
    auto* pPlane = instance.GetPositionBehavior()->As<vela::IPositionSingleAssociatedPlaneWithTwoOffsets>();
    pPlane->SetStartOffset(startOffset);
    pPlane->SetEndOffset(endOffset);
    return true;
}

} // namespace

OwnerPtr<IBody> SweepForm::BuildBody(const vela::IInstance& instance) const
{
    const auto* pProfile = instance.GetFamilyType()->GetProfile();
    const auto& position = *instance.GetPositionBehavior();
    if (!pProfile || !position.GetCurve())
        return nullptr;
    // Any value other than 0 mirrors, and a missing sign counts as 0.
    if (instance.GetParameters()->GetDouble(ParameterDefinitionId::InstanceMirrorSign).value_or(0) != 0)
        return Sweep(Mirrored(*pProfile), position);
    return Sweep(*pProfile, position);
}

OwnerPtr<vela::IPolygon> CreateAnchoredRectangle(double width, double height, RectangleAnchor anchor)
{
    // Written as a negation so that a NaN size is refused too.
    if (!(width > 0 && height > 0))
        return nullptr;
    // For 300 by 700, TopCentre gives y from -700 to 0 and BottomCentre gives 0 to 700. In both
    // cases x runs from -150 to 150.
    const double bottom = anchor == RectangleAnchor::BottomCentre ? 0 : -height;
    const double top = bottom + height;
    const double side = width / 2;
    return std::make_unique<vela::IPolygon>(
        vela::IPolyCurve::FromCorners({{-side, bottom}, {side, bottom}, {side, top}, {-side, top}}));
}

const vela::IFamilyType* FindInputType(const StructureInstanceInput* pInput)
{
    if (!pInput || !LevelUtils::GetLevelById(pInput->pDocument, pInput->levelId))
        return nullptr;
    // The level lookup above has also ruled out a null document.
    return pInput->pDocument->GetElement<vela::IFamilyType>(pInput->familyTypeId);
}

bool PlaceAlongPath(vela::IInstance& instance, const StructureLinearInstanceInput& input, double startOffset,
                    double endOffset)
{
    if (!SetPath(instance, input, startOffset, endOffset) || !CanHaveBody(instance)) {
        // After this the instance is gone, so a caller must not use its reference once the result
        // is false.
        input.pDocument->DeleteElement(instance.GetElementId());
        return false;
    }
    instance.GetStatus()->SetFlag(input.statusFlag);
    using namespace StructureInstanceLevelUtils;
    // The result is not looked at: an instance whose level leads to no storey stays placed.
    CreateInstanceStoreyLevel(&instance, GetCorniceStoreyLevelFromPositioningLevel(input.pDocument, input.levelId));
    return true;
}

} // namespace tec
