/*
 * Creates and rewrites slabs and rafts as instances that hold their own outline, while the
 * thickness sits in a shared family type. CreateFloor and UpdateFloor both pass the input through
 * FindOrCreateType first, which is where it is checked, and only then let SetUp write the outline,
 * position, top elevation and storey. The body hangs below the local origin, so the position fixes
 * the top of the floor.
 */
#include "host/product/Floors.h"

#include "host/product/FamilyTypes.h"
#include "product/Categories.h"
#include "product/Level.h"
#include "product/RaftFoundation.h"
#include "vela/geometry/Body.h"

namespace tec {
namespace {

using vela::ParameterDefinitionId;
using vela::Vector3d;

class Floor final : public vela::IInstance
{
public:
    Floor(vela::IDocument& document, const vela::IFamilyType& type)
        : IInstance(document, type, vela::UniIdentity::InvalidUid, {})
    {}

    void SetOutline(const vela::IPolygon& outline) { m_outline = outline; }
    bool ExpectsBody() const override { return true; }

private:
    vela::OwnerPtr<vela::IBody> BuildLocalBody() const override
    {
        // The type carries one of the two thicknesses, depending on its kind, so the second is
        // asked only when the first is missing.
        auto thickness = FindDouble(ParameterDefinitionId::RaftFoundationThickness);
        if (!thickness)
            thickness = FindDouble(ParameterDefinitionId::CoreThickness);
        return vela::IBody::CreatePrism(m_outline, -thickness.value_or(0), 0);
    }

    vela::IPolygon m_outline;
};

vela::UniIdentity GetCategory(const FloorInput& input)
{
    return input.isRaft ? TectonCategoryUniIdentities::BICU_RAFT_FOUNDATION
                        : vela::BuiltInCategoryUniIdentities::BICU_STRUCTURE_SLAB;
}

/// Null when the input gives no floor.
const vela::IFamilyType* FindOrCreateType(vela::IDocument& document, const FloorInput& input)
{
    // The prism is a trial: it is dropped at once and only shows whether the outline gives a body.
    // Doing this before the type is made keeps bad input from leaving a type behind. The negated
    // comparison also refuses a thickness that is NaN.
    if (!LevelUtils::GetLevelById(&document, input.levelId) || !input.pOutline || !(input.thickness > 0) ||
        !vela::MathUtils::IsValid(input.topOffset) || !vela::IBody::CreatePrism(*input.pOutline, 0, input.thickness))
        return nullptr;
    const auto thicknessId =
        input.isRaft ? ParameterDefinitionId::RaftFoundationThickness : ParameterDefinitionId::CoreThickness;
    // The outline is not part of the description, so floors of different shapes share a type if
    // name and thickness agree.
    return FindOrCreateFamilyType(document, {.familyName = input.isRaft ? L"筏板基础" : L"结构板",
                                             .category = GetCategory(input),
                                             .typeName = input.typeName,
                                             .typeParameters = {{thicknessId, input.thickness}}});
}

void SetUp(Floor& floor, const FloorInput& input)
{
    // The outline and the level are used unchecked from here on, so the input must have passed
    // FindOrCreateType.
    floor.SetOutline(*input.pOutline);
    vela::IElementPosition::CreatePoint2dOnTopAssociatedPlanePositionBehavior(
        &floor, input.levelId, Vector3d::Zero, Vector3d::UnitX, Vector3d::UnitY, input.topOffset);
    // This reads the position set just above, so the order matters. A level at 3.0 with an offset
    // of -0.05 gives 2.95.
    const double top = floor.GetPositionBehavior()->GetPlaneElevation() + input.topOffset;
    floor.GetParameters()->AddParameter({ParameterDefinitionId::TopElevation, top});
    ITecInstanceBuildingStoreyData::Create(&floor,
                                           LevelUtils::GetLevelById(floor.GetDocument(), input.levelId)->GetStoreyId());
}

} // namespace

vela::IInstance* CreateFloor(vela::IDocument& document, const FloorInput& input)
{
    const auto* pType = FindOrCreateType(document, input);
    auto* pFloor = pType ? document.AddElement<Floor>(*pType) : nullptr;
    if (pFloor)
        SetUp(*pFloor, input);
    return pFloor;
}

bool UpdateFloor(vela::IElement* pElement, const FloorInput& input)
{
    auto* pFloor = dynamic_cast<Floor*>(pElement);
    // A slab cannot be turned into a raft or back.
    if (!pFloor || pFloor->GetCategory() != GetCategory(input))
        return false;
    const auto* pType = FindOrCreateType(*pFloor->GetDocument(), input);
    if (!pType)
        return false;
    pFloor->SetTypeId(pType->GetElementId());
    SetUp(*pFloor, input);
    return true;
}

vela::IInstance* IStructureRaftFoundation::Get(vela::IElement* pElement)
{
    auto* pInstance = vela::ElementCast<vela::IInstance>(pElement);
    // Decided by category and not by class, so instances other than Floor can qualify.
    const bool isRaft = pInstance && pInstance->GetCategory() == TectonCategoryUniIdentities::BICU_RAFT_FOUNDATION;
    return isRaft ? pInstance : nullptr;
}

} // namespace tec
