// How the reinforcement converter makes its types and its elements.
#include "TecRixConverter/RebarUpdate.h"
#include "TecRixConverter/RixReinforcementConverter.h"
#include "importer/RixRecords.h"
#include "product/Categories.h"
#include "product/Level.h"

namespace tec {
namespace {

using namespace TectonCategoryUniIdentities;

// The value of the bar type at which CreateSlabReinf marks bars as spanning even if they are not
// negative.
constexpr int TopBars = 1;

// What depends on the kind alone. The creator takes its input by value and so receives the curves
// with it.
struct KindInfo
{
    const wchar_t* familyName;
    vela::UniIdentity typeCategory;
    vela::IGenericElement* (*create)(TecReinforcementInput);
};

const KindInfo& GetInfo(RebarKind kind)
{
    // The kind's number is the index, so the rows must stand in the order of the RebarKind values,
    // and a new kind needs a row here.
    static constexpr KindInfo kinds[] = {
        {L"板受力筋", BICU_SLAB_REINF_TYPE, ISlabReinfRebar::Create},
        {L"板负筋", BICU_SLAB_NEGREINF_TYPE, ISlabNegReinfRebar::Create},
        {L"筏板主筋", BICU_RAFT_REINF_TYPE, IRaftReinfRebar::Create},
        {L"筏板负筋", BICU_RAFT_NEGREINF_TYPE, IRaftNegReinfRebar::Create},
    };
    return kinds[static_cast<int>(kind)];
}

// The bars over a face: what they are built as, and the texts for those without a host.
struct FaceBars
{
    RebarKind builtAs;
    const wchar_t* kindName;
    const wchar_t* instanceName;
    const wchar_t* noHostMessage;
};

const FaceBars& GetFaceBars(const TecReinforcement& record)
{
    static constexpr FaceBars ofSlab[] = {
        {RebarKind::SlabMain, L"板主筋", L"板受力筋", L"板主筋的主体板ids未找到"},
        {RebarKind::SlabNegative, L"跨板负筋", L"跨板负筋", L"跨板负筋的主体板ids未找到"},
    };
    static constexpr FaceBars ofRaft[] = {
        {RebarKind::RaftMain, L"筏板主筋", L"筏板主筋", L"筏板主筋的主体筏板ids未找到"},
        {RebarKind::RaftNegative, L"跨筏板负筋", L"跨筏板负筋", L"跨筏板负筋的主体筏板ids未找到"},
    };
    // The record's kind picks the table and the flag picks the row. A SlabMain record with the
    // flag set gives ofSlab[1] and is built as SlabNegative. Everything but SlabMain falls to the
    // raft table, so only records of faces may be passed in.
    return (record.GetRebarKind() == RebarKind::SlabMain ? ofSlab : ofRaft)[record.GetIsNegReinf() ? 1 : 0];
}

// What all kinds hand to their creator. The curves leave the record.
TecReinforcementInput TakeInput(vela::IDocument* pDoc, TecReinforcement& record, const TecReinforcementType& type)
{
    // Can be called only once for a record, and whatever reads its path or profile must run
    // before. Plane, elevation, hosts, range type and spanning are left to the callers, since the
    // two ways of placing bars differ in them.
    TecReinforcementInput input;
    input.pDocument = pDoc;
    input.familyName = type.GetFamilyName();
    input.familyTypeId = type.GetTypeElementId();
    input.levelId = GetRecordLevelId(record);
    input.opBarPath = record.TransferBarPath();
    input.barProfile = std::move(record.GetBarProfileFW());
    input.reinfType = record.GetReinfType();
    input.labelPositionType = LabelPositionType{record.GetLabelPositionType()};
    input.leftHook = record.GetLeftHook();
    input.rightHook = record.GetRightHook();
    input.leftLabel = record.GetLeftLabel();
    input.rightLabel = record.GetRightLabel();
    return input;
}

// Turns the top of the host into an offset from its plane: a top at 3.5 over a plane at 3.0 gives
// 0.5. No value means that the host has no such parameter.
std::optional<double> GetTopAbovePlane(const vela::IElement& host, vela::ElementId planeId)
{
    const auto pTopElevation =
        host.GetParameters()->GetParameter(vela::GetParamDef_TopElevationBuiltInParameter()->GetUid());
    TEC_RETURN_IF_NULL(pTopElevation, std::nullopt);
    double planeElevation = 0;
    LevelUtils::GetLevelElevation(host.GetDocument(), planeId, planeElevation);
    return pTopElevation->GetValueAsDouble() - planeElevation;
}

vela::ElementId CreateRebar(RebarKind kind, TecReinforcementInput input)
{
    // Tested before the creator is called, so that no element is made without a level.
    if (!input.levelId.IsValid())
        return {};
    const vela::IGenericElement* pRebar = GetInfo(kind).create(std::move(input));
    TEC_RETURN_IF_NULL(pRebar, {});
    TEC_RETURN_IF(!pRebar->GetElementId().IsValid(), L"rebarId无效", {});
    return pRebar->GetElementId();
}

} // namespace

// Must run before CreateInstance, which reads the family names and type element ids that are set
// here. The insert point is applied first, so the curves are in place when the elements are made.
bool RixReinforcementConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateReinfTypes(pDoc);
}

bool RixReinforcementConverter::CreateReinfTypes(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    const auto types = GetUsedTypes<TecReinforcementType>();
    // Grouped by kind because each kind has a category of its own, in which its types are looked
    // up and made.
    std::map<RebarKind, Guids> guidsByKind;
    for (TecReinforcementType* pType : types) {
        // Stored on the type, from where TakeInput passes it on to each element.
        pType->SetFamilyName(Tr(GetInfo(pType->GetReinforcementKind()).familyName));
        guidsByKind[pType->GetReinforcementKind()].insert(pType->GetGuid());
    }
    const bool areAllMade = CreateDefalutReinfType(pDoc, guidsByKind);

    // Done for every type in use, even if some of them could not be made.
    if (CheckUpdate()) {
        for (const TecReinforcementType* pType : types) {
            RixImportUtil::UpdateReinfTypeIdToJson(pDoc, GetInfo(pType->GetReinforcementKind()).typeCategory,
                                                   {{pType->GetType(), pType->GetRixId()}});
        }
    }
    return areAllMade;
}

bool RixReinforcementConverter::CreateDefalutReinfType(vela::IDocument* pDoc,
                                                       const std::map<RebarKind, Guids>& guidsByKind) const
{
    bool areAllMade = true;
    // The &= still calls the function after an earlier failure, so one kind that fails does not
    // keep the others from being made.
    for (const auto& [kind, guids] : guidsByKind)
        areAllMade &= CreateSingleReinfType(pDoc, guids, GetInfo(kind).typeCategory);
    return areAllMade;
}

// A type that cannot be made stops the rest of its kind.
bool RixReinforcementConverter::CreateSingleReinfType(vela::IDocument* pDoc, const Guids& guids,
                                                      vela::UniIdentity category) const
{
    for (const std::wstring& guid : guids) {
        // Dereferenced without a test because the guids were collected from the types in use just
        // before.
        TecReinforcementType& type = *FindType<TecReinforcementType>(guid);
        const vela::IGenericType* pHostType = FindOrCreateType(pDoc, type, category);
        if (!pHostType)
            return false;
        // The types made before a failure keep their element ids, so their instances can still be
        // created.
        type.SetTypeElementId(pHostType->GetElementId());
    }
    return true;
}

const vela::IGenericType* RixReinforcementConverter::FindOrCreateType(vela::IDocument* pDoc,
                                                                      const TecReinforcementType& type,
                                                                      vela::UniIdentity category) const
{
    std::wstring typeName = type.GetType();
    // Holds typeName by reference, so if the importer changes the name below, the lookup uses the
    // changed one.
    const auto find = [&] { return TecIReinforcementType::GetTypeIdByCategory(pDoc, category, typeName); };
    // On a re-import the importer decides: the type of an earlier run may have got another name since.
    if (CheckUpdate() ? RixImportUtil::GetReinforcementTypeName(pDoc, &type, category, typeName) : find() != nullptr)
        return find();

    // Create only tells whether it worked; the type itself comes from a second lookup. On a first
    // import this is reached when the name is not yet in the category, on a re-import when the
    // importer reports no type.
    vela::IGenericType* pHostType = TecIReinforcementType::Create(pDoc, typeName, category) ? find() : nullptr;
    // Only in update mode is the link between the original name and the one in the document
    // written down.
    if (pHostType && CheckUpdate())
        RixImportUtil::SetTypeNameAttributes(pHostType, type.GetOriginalType(), typeName);
    return pHostType;
}

ElementIds RixReinforcementConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The elements are made while the argument is evaluated, thus before the converter's data is
    // disposed of.
    return DisposeAndReturn(CreateRefinforcement(pDoc));
}

ElementIds RixReinforcementConverter::CreateRefinforcement(vela::IDocument* pDoc)
{
    if (m_instances.empty())
        return {};
    TEC_RETURN_IF_NULL(pDoc, {});
    // Built once for all records, as it goes through every instance to find the floors.
    const FloorsByLevel floors = IndexFloors();
    ElementIds created;
    ForEachRecord<TecReinforcement>([&](TecReinforcement& record) {
        // Leaves only the lambda: a record without a type is skipped and the others go on.
        const auto* pInstanceType = FindType<TecReinforcementType>(record.GetInstanceTypeId());
        TEC_RETURN_IF_NULL(pInstanceType);
        // An element from an earlier run is updated in place. Its id does not go into the result,
        // which lists only new elements.
        if (vela::ElementId id = FindElementToUpdate(pDoc, record); id.IsValid()) {
            RixImportUtil::UpdateReinfTypeIdByName(pDoc, id, pInstanceType->GetRixId(), pInstanceType->GetType(), true);
            UpdateReinfInstance(pDoc, id, &record);
            return;
        }

        // The record's kind decides, not the kind that is built. Negative bars over a face
        // therefore go through CreateSlabReinf with their hosts, and only bars along a line are
        // placed by the floor index.
        const RebarKind kind = record.GetRebarKind();
        const vela::ElementId id = kind == RebarKind::SlabMain || kind == RebarKind::RaftMain
                                       ? CreateSlabReinf(pDoc, record, *pInstanceType)
                                       : CreateSlabNegReinf(pDoc, record, *pInstanceType, floors);
        if (id.IsValid()) {
            RecordElement(record, id);
            created.push_back(id);
        }
    });
    return created;
}

// Places bars over a face at the top of their host. With several hosts the first alone gives plane
// and height, while all of them are handed to the element.
vela::ElementId RixReinforcementConverter::CreateSlabReinf(vela::IDocument* pDoc, TecReinforcement& record,
                                                           const TecReinforcementType& type)
{
    std::vector<vela::ElementId> hosts = GetHostElements(record);
    if (hosts.empty()) {
        LogMissingHosts(record);
        return {};
    }
    const vela::ElementId planeId = GetHostPlaneId(pDoc, hosts.front());
    const auto top = planeId.IsValid() ? GetTopAbovePlane(*pDoc->GetElement(hosts.front()), planeId) : std::nullopt;
    if (!top)
        return {};

    // Taken only after hosts and height are known, so a record given up above still has its
    // curves.
    TecReinforcementInput input = TakeInput(pDoc, record, type);
    input.hostIds = std::move(hosts);
    input.planeId = planeId;
    input.elevation = *top;
    input.rangeType = ReinfRangeType{record.GetReinfRangeType()};
    // Either condition is enough: main bars with type 1 span, and so do negative bars with any
    // other type.
    input.isSpanning = record.GetReinfType() == TopBars || record.GetIsNegReinf();
    // Here the flag takes effect: negative bars over a raft, whose record says RaftMain, are built
    // as RaftNegative.
    return CreateRebar(GetFaceBars(record).builtAs, std::move(input));
}

// The entry names the level, so a record whose level is not found gets no entry.
void RixReinforcementConverter::LogMissingHosts(const TecReinforcement& record)
{
    const RixLevel* pLevel = RixLevelsConverter::GetInstance()->GetRixLevelById(record.GetLevelId());
    TEC_RETURN_IF_NULL(pLevel);
    const FaceBars& bars = GetFaceBars(record);
    GetImportLog().AddUnimportedInstance(bars.kindName, bars.instanceName, pLevel->GetName(), bars.noHostMessage,
                                         record.GetInstanceId(), UnImportReason::BadData);
}

vela::ElementId RixReinforcementConverter::CreateSlabNegReinf(vela::IDocument* pDoc, TecReinforcement& record,
                                                              const TecReinforcementType& type,
                                                              const FloorsByLevel& floors)
{
    // Must come before TakeInput, which moves away the profile line that the search for a floor
    // needs.
    CalNegReinfOffset(record, floors);
    TecReinforcementInput input = TakeInput(pDoc, record, type);
    // The level itself is the plane, so the offset of the floor from its level serves directly as
    // the elevation.
    input.planeId = input.levelId;
    input.elevation = record.GetLevelOffset();
    return CreateRebar(record.GetRebarKind(), std::move(input));
}

// Slabs and rafts are kept apart on each level, so that bars of a raft never take the height of a
// slab above it. Floors without a polygon have no box and are left out. The index borrows the
// floors and must not outlive them.
RixReinforcementConverter::FloorsByLevel RixReinforcementConverter::IndexFloors() const
{
    FloorsByLevel floors;
    const auto add = [&](const RixFloor& floor) {
        const vela::IPolygon* pPolygon = floor.GetPolygon();
        TEC_RETURN_IF_NULL(pPolygon);
        FloorsOfLevel& ofLevel = floors[floor.GetLevelId()];
        (floor.GetIsFloorFoundation() ? ofLevel.rafts : ofLevel.slabs).Insert(pPolygon->GetBox(), &floor);
    };
    for (const RixInstance* pInstance : GetRixInstances()) {
        if (const auto* pFloor = dynamic_cast<const RixFloor*>(pInstance))
            add(*pFloor);
    }
    return floors;
}

// Only boxes are compared: that of the line's ends with those of the floors. The first floor that it meets wins.
void RixReinforcementConverter::CalNegReinfOffset(TecReinforcement& record, const FloorsByLevel& floors)
{
    // Only floors filed under the record's own level are searched. With none there, or without a
    // profile line, the offset of the record stays as it was.
    const FloorsOfLevel* pFloors = floors.Find(record.GetLevelId());
    if (!pFloors || record.GetBarProfileFW().empty())
        return;
    const vela::ICurve3d& line = *record.GetBarProfileFW().front();
    const auto box = vela::Box3d::Create(line.GetStartPoint(), line.GetEndPoint());
    // The two searches pass different tolerances: MIN_MODEL_SIZE for slabs, DOUBLE_EPS for rafts.
    const auto met = record.GetRebarKind() == RebarKind::SlabNegative
                         ? pFloors->slabs.Query(box, vela::Constants::MIN_MODEL_SIZE)
                         : pFloors->rafts.Query(box, vela::Constants::DOUBLE_EPS);
    // The order of the query's result decides, not the height: if the floors met have the offsets
    // -0.05 and 0 in that order, the bars get -0.05.
    if (!met.empty())
        record.SetLevelOffset(met.front()->GetLevelOffset());
}

} // namespace tec
