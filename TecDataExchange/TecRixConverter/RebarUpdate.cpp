/*
 * Writes an imported reinforcement record into an existing rebar element. UpdateReinfInstance
 * first puts the element on the plane of its first host, or of the record's level when no host is
 * found, and then picks a writer by the element's category. Hosts are found through the map from
 * exchange ids to element ids, so they must have been entered there beforehand. Writing moves the
 * bar curves out of the record, so a record serves for one element.
 */
#include "TecRixConverter/RebarUpdate.h"

#include "Diagnostics.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "importer/RixLevelsConverter.h"
#include "product/Categories.h"
#include "product/Level.h"

#include <algorithm>

namespace tec {
namespace {

using namespace TectonCategoryUniIdentities;

// Used for the main bars of slabs and rafts, which share their setters but are reached through
// their concrete class. An external object of another class ends in false before anything is
// written.
template <class RebarClass>
bool WriteMainRebar(vela::IExternalObject* pObject, TecReinforcement& record)
{
    auto* pRebar = dynamic_cast<RebarClass*>(pObject);
    TEC_RETURN_IF_NULL(pRebar, false);
    UpdateInstanceParameter(pRebar, &record);
    pRebar->SetRebarType(record.GetReinfType());
    return true;
}

// Negative bars take the common data and then their labels, where main bars take a rebar type.
template <class RebarClass>
bool WriteNegativeRebar(vela::IExternalObject* pObject, TecReinforcement& record)
{
    auto* pRebar = dynamic_cast<RebarClass*>(pObject);
    TEC_RETURN_IF_NULL(pRebar, false);
    UpdateInstanceParameter(pRebar, &record);
    UpdateNegReinfInstanceParameter(pRebar, &record);
    return true;
}

bool WriteRebar(vela::IElement& element, TecReinforcement& record)
{
    using Writer = bool (*)(vela::IExternalObject*, TecReinforcement&);
    // The category selects the class to cast to, so a further kind of rebar needs a row here whose
    // writer fits the external object of that category.
    static constexpr std::pair<vela::UniIdentity, Writer> writers[] = {
        {BICU_SLAB_REINF_REBAR, WriteMainRebar<SlabReinfRebar>},
        {BICU_RAFT_REINF_REBAR, WriteMainRebar<RaftReinfRebar>},
        {BICU_SLAB_NEGREINF_REBAR, WriteNegativeRebar<SlabNegReinfRebar>},
        {BICU_RAFT_NEGREINF_REBAR, WriteNegativeRebar<RaftNegReinfRebar>},
    };
    const auto* pGenericElement = vela::ElementCast<vela::IGenericElement>(&element);
    TEC_RETURN_IF_NULL(pGenericElement, false);
    for (const auto& [category, write] : writers) {
        if (category == element.GetBasicInformation()->GetCategory())
            return write(pGenericElement->GetExternalObject(), record);
    }
    // A category without a row is no failure: the element has its plane by now and takes nothing
    // more from the record.
    return true;
}

bool UpdatePlaneAndStorey(vela::IElement& element, const TecReinforcement& record)
{
    vela::IElementPosition* pPosition = element.GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPosition, false);
    vela::IPositionAssociatedPlane* pAssociatedPlane = pPosition->GetAssociatedPlane();
    TEC_RETURN_IF_NULL(pAssociatedPlane, false);
    // Needed even when a host supplies the plane, because an instance takes its storey from the
    // record's level further down.
    const vela::ElementId levelId = GetRecordLevelId(record);
    if (!levelId.IsValid())
        return false;

    const auto hosts = GetHostElements(record);
    // The first host decides when there are several. The level itself serves as the plane just
    // when no host has an element; a host without a valid plane ends the update instead.
    const vela::ElementId planeId = hosts.empty() ? levelId : GetHostPlaneId(element.GetDocument(), hosts.front());
    if (!planeId.IsValid())
        return false;
    pAssociatedPlane->SetTopAssociatedPlaneId(planeId);

    // An element that is not an instance gets its plane but no storey level, and the update still
    // succeeds.
    if (auto* pInstance = vela::ElementCast<vela::IInstance>(&element)) {
        const ILevel* pLevel = LevelUtils::GetLevelById(element.GetDocument(), levelId);
        TEC_RETURN_IF_NULL(pLevel, false);
        StructureInstanceLevelUtils::CreateInstanceStoreyLevel(pInstance, pLevel);
    }
    return true;
}

} // namespace

std::vector<vela::ElementId> GetHostElements(const TecReinforcement& record)
{
    std::vector<std::wstring_view> hostIds(record.GetHostIds().begin(), record.GetHostIds().end());
    // UpdatePlaneAndStorey uses the first host, so sorting makes that choice independent of the
    // order in which the record holds the ids. The order is that of text: "12" comes before "9".
    std::ranges::sort(hostIds);
    std::vector<vela::ElementId> hosts;
    for (const std::wstring_view hostId : hostIds) {
        // A host without an element is left out, so the result can be shorter than the list of
        // ids, or empty.
        if (const auto elements = RixIdToInstanceIdUtil::GetRixIdToInstanceIdMap().Find(hostId); !elements.empty())
            hosts.push_back(elements.front());
    }
    return hosts;
}

vela::ElementId GetHostPlaneId(const vela::IDocument* pDoc, vela::ElementId hostId)
{
    TEC_RETURN_IF(!hostId.IsValid(), L"hostId无效", {});
    const vela::IElement* pHostElement = pDoc->GetElement(hostId);
    TEC_RETURN_IF_NULL(pHostElement, {});
    const vela::ElementId planeId = vela::IElementPosition::GetAssociatedPlaneId(pHostElement);
    TEC_RETURN_IF(!planeId.IsValid(), L"planeId无效", {});
    return planeId;
}

vela::ElementId GetRecordLevelId(const TecReinforcement& record)
{
    // The level must be known to the levels converter by this time, or the update stops here.
    const vela::ElementId levelId = RixLevelsConverter::GetInstance()->GetLevelId(record.GetLevelId());
    TEC_RETURN_IF(!levelId.IsValid(), L"levelId无效", {});
    return levelId;
}

void UpdateInstanceParameter(Rebar* pRebar, TecReinforcement* pRecord)
{
    TEC_RETURN_IF_NULL(pRebar);
    TEC_RETURN_IF_NULL(pRecord);
    pRebar->SetLeftHook(pRecord->GetLeftHook());
    pRebar->SetRightHook(pRecord->GetRightHook());

    TecReinforcementCommomData* pCommonData = pRebar->GetCommonDataFW();
    TEC_RETURN_IF_NULL(pCommonData);
    // The path and the profile are handed over and not copied, so this function must not run twice
    // for the same record.
    pCommonData->SetBarPath(pRecord->TransferBarPath());
    pCommonData->SetBarProfile(std::move(pRecord->GetBarProfileFW()));
    // The rebar stores element ids, so the exchange ids of the record are resolved here once more.
    pCommonData->SetHostIds(GetHostElements(*pRecord));
    pCommonData->SetReinfRangeType(ReinfRangeType{pRecord->GetReinfRangeType()});
}

void UpdateNegReinfInstanceParameter(NegativeRebar* pRebar, const TecReinforcement* pRecord)
{
    TEC_RETURN_IF_NULL(pRebar);
    TEC_RETURN_IF_NULL(pRecord);
    // For other bars the labels that the rebar already has stay untouched.
    if (!pRecord->GetIsNegReinf())
        return;
    pRebar->SetLeftLabel(pRecord->GetLeftLabel());
    pRebar->SetRightLabel(pRecord->GetRightLabel());
    pRebar->SetLabelPositionType(LabelPositionType{pRecord->GetLabelPositionType()});
}

bool UpdateReinfInstance(vela::IDocument* pDoc, vela::ElementId id, TecReinforcement* pRecord)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    TEC_RETURN_IF_NULL(pRecord, false);
    if (!id.IsValid())
        return false;
    // Comes before the element is looked up, so the pair of ids is logged even when the update
    // fails later.
    RixIdToInstanceIdUtil::LogIdRelationship(pRecord->GetInstanceId(), id);
    vela::IElement* pElement = pDoc->GetElement(id);
    TEC_RETURN_IF_NULL(pElement, false);
    // The plane goes first: if it cannot be set, the writer does not run and the curves are still
    // in the record.
    return UpdatePlaneAndStorey(*pElement, *pRecord) && WriteRebar(*pElement, *pRecord);
}

} // namespace tec
