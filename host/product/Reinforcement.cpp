/*
 * Creates slab and raft rebar elements from one common input and builds their flat bodies. Each
 * public Create passes its rebar class and its pair of categories to CreateRebar, which checks the
 * input, fills the rebar object, hands it to a generic element and places that element. Later the
 * rebar reads its stored path and profile, together with the element's placement, to build the
 * body. Reinforcement types are found and created by category and name.
 */
#include "product/Reinforcement.h"

#include "host/product/EdgeChains.h"
#include "product/Categories.h"
#include "product/Level.h"
#include "vela/geometry/Body.h"

namespace tec {
namespace {

using namespace TectonCategoryUniIdentities;
using vela::Vector3d;

// The two overloads carry the values that differ between main and negative bars. CreateRebar calls
// them by the same name, and the compiler picks one by the base of RebarClass.
void SetOwnValues(MainRebar& rebar, const TecReinforcementInput& input)
{
    rebar.SetRebarType(input.reinfType);
}

void SetOwnValues(NegativeRebar& rebar, const TecReinforcementInput& input)
{
    rebar.SetLeftLabel(input.leftLabel);
    rebar.SetRightLabel(input.rightLabel);
    rebar.SetLabelPositionType(input.labelPositionType);
    rebar.SetIsSpanning(input.isSpanning);
}

// Both the level and the plane must exist, and the family type must belong to the category that
// goes with the rebar class. This keeps, for example, a raft type from being used for a slab bar.
bool IsComplete(const TecReinforcementInput& input, vela::UniIdentity typeCategory)
{
    if (!LevelUtils::GetLevelById(input.pDocument, input.levelId) ||
        !LevelUtils::GetLevelById(input.pDocument, input.planeId))
        return false;
    const auto* pType = input.pDocument->GetElement(input.familyTypeId);
    return pType && pType->GetCategory() == typeCategory && input.opBarPath &&
           vela::MathUtils::IsValid(input.elevation);
}

// The input is used up here: the bar profile and host ids are moved out of it. The public Create
// methods take it by value, so what is emptied is their own parameter.
template <class RebarClass>
vela::IGenericElement* CreateRebar(TecReinforcementInput& input, vela::UniIdentity category,
                                   vela::UniIdentity typeCategory)
{
    if (!IsComplete(input, typeCategory))
        return nullptr;

    auto opRebar = std::make_unique<RebarClass>();
    opRebar->SetLeftHook(input.leftHook);
    opRebar->SetRightHook(input.rightHook);
    SetOwnValues(*opRebar, input);
    TecReinforcementCommomData& common = *opRebar->GetCommonDataFW();
    // The shared values go in before the element is created, because ownership of the rebar object
    // passes to the element and opRebar is empty afterwards.
    common.SetBarPath(input.opBarPath);
    common.SetBarProfile(std::move(input.barProfile));
    common.SetHostIds(std::move(input.hostIds));
    common.SetReinfRangeType(input.rangeType);

    auto* pElement = vela::IGenericElement::Create(input.pDocument, category, input.familyTypeId, std::move(opRebar));
    if (!pElement)
        return nullptr;
    pElement->SetName(input.familyName);
    // The element sits at the plan origin of the plane, so the path and profile keep their own
    // plan coordinates. Only the elevation comes from the placement.
    vela::IElementPosition::CreatePoint2dOnTopAssociatedPlanePositionBehavior(
        pElement, input.planeId, Vector3d::Zero, Vector3d::UnitX, Vector3d::UnitY, input.elevation);
    return pElement;
}

} // namespace

// The result lies flat at the height of the placement origin. Without a position behavior or a bar
// path there is nothing to draw and the result is null.
vela::OwnerPtr<vela::IBody> Rebar::BuildBody(const vela::IGenericElement& element) const
{
    const auto* pPosition = element.GetPositionBehavior();
    const auto* pPath = m_commonData.GetBarPath();
    if (!pPosition || !pPath)
        return nullptr;
    std::vector<vela::Edge2d> edges;
    // Null profile curves are skipped, and the remaining plan edges are joined by ChainEdges.
    for (const auto& opCurve : m_commonData.GetBarProfile()) {
        if (opCurve)
            edges.push_back(opCurve->InPlan());
    }
    return vela::IBody::CreateFlat(ChainEdges(edges), pPath->InPlan(), pPosition->GetPlacement().origin.z);
}

void Rebar::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    std::vector<double> hostIds;
    // Host ids are reported as one list of doubles, in their stored order, under a single
    // parameter name.
    for (const vela::ElementId id : m_commonData.GetHostIds())
        hostIds.push_back(id.GetValue());
    visit(L"HostIds", std::move(hostIds));
    visit(L"RangeType", static_cast<int>(m_commonData.GetReinfRangeType()));
    visit(L"LeftHook", m_leftHook);
    visit(L"RightHook", m_rightHook);
}

void MainRebar::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    Rebar::ForEachParameter(visit);
    visit(L"RebarType", m_rebarType);
}

void NegativeRebar::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    Rebar::ForEachParameter(visit);
    visit(L"LeftLabel", m_leftLabel);
    visit(L"RightLabel", m_rightLabel);
    visit(L"LabelPosition", static_cast<int>(m_labelPositionType));
    visit(L"Spanning", m_isSpanning);
}

vela::IGenericElement* ISlabReinfRebar::Create(TecReinforcementInput input)
{
    return CreateRebar<SlabReinfRebar>(input, BICU_SLAB_REINF_REBAR, BICU_SLAB_REINF_TYPE);
}

vela::IGenericElement* ISlabNegReinfRebar::Create(TecReinforcementInput input)
{
    return CreateRebar<SlabNegReinfRebar>(input, BICU_SLAB_NEGREINF_REBAR, BICU_SLAB_NEGREINF_TYPE);
}

vela::IGenericElement* IRaftReinfRebar::Create(TecReinforcementInput input)
{
    return CreateRebar<RaftReinfRebar>(input, BICU_RAFT_REINF_REBAR, BICU_RAFT_REINF_TYPE);
}

vela::IGenericElement* IRaftNegReinfRebar::Create(TecReinforcementInput input)
{
    return CreateRebar<RaftNegReinfRebar>(input, BICU_RAFT_NEGREINF_REBAR, BICU_RAFT_NEGREINF_TYPE);
}

vela::IGenericType* TecIReinforcementType::Create(vela::IDocument* pDocument, std::wstring_view name,
                                                  vela::UniIdentity category)
{
    // Names are unique within a category: a second request for the same name gives null, not the
    // existing type.
    if (GetTypeIdByCategory(pDocument, category, name))
        return nullptr;
    return vela::IGenericType::Create(pDocument, category, name);
}

// Returns the type itself, not an id, or what Find gives when there is no match. Create relies on
// that result being null for an unused name.
vela::IGenericType* TecIReinforcementType::GetTypeIdByCategory(const vela::IDocument* pDocument,
                                                               vela::UniIdentity category, std::wstring_view name)
{
    return vela::IGenericType::Find(pDocument, category, name);
}

vela::OwnerPtr<vela::ICurve3d> TecReinfValidityCheck::TurnCurve2dToCurve3d(const vela::ICurve2d* pCurve)
{
    // A null curve gives null; otherwise the new curve is made from the plan edge alone.
    return pCurve ? vela::ICurve3d::Create(pCurve->Edge()) : nullptr;
}

} // namespace tec
