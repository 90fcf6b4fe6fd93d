/*
 * Keeps the instance and type records of a converter from parsing until elements are created, and
 * holds the steps its subclasses share. A parser opens an entity and gets either a source with its
 * level and type guid, or a log entry or silence. Types go in through AddType or JoinType and
 * records through AddRecord, which marks their type as used, so types have to be filed before the
 * records that name them. Later steps move, copy or remove records; creation logs each finished
 * element and ends by disposing of all records.
 */
#include "TecRixConverter/Common/ConverterFrame.h"

#include "importer/ImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "vela/services/JournalUtils.h"
#include "vela/services/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace tec {
namespace {

// Drops the fraction, so 1234.9 gives 1234 and -1234.9 gives -1234. Casting a double that does not
// fit the integer is undefined behaviour, hence the checks before the cast.
std::int64_t TruncateForJournal(double coordinate)
{
    constexpr double limit = 0x1p63;
    // This has to come first: NaN fails the comparison below, passes through std::max unchanged
    // and would reach the cast.
    if (!std::isfinite(coordinate))
        return 0;
    // The test is >= because 2^63 itself is already one more than the largest 64-bit integer.
    if (coordinate >= limit)
        return std::numeric_limits<std::int64_t>::max();
    // The lower bound needs no case of its own, since -2^63 is exactly the smallest 64-bit
    // integer.
    return static_cast<std::int64_t>(std::max(coordinate, -limit));
}

// Compares within DOUBLE_EPS, so a vector of mere rounding noise counts as no move.
bool IsZero(const vela::Vector3d& vector)
{
    return vela::Vector3dUtils::IsEqual(vector, vela::Vector3d::Zero, vela::Constants::DOUBLE_EPS);
}

} // namespace

// Erasing destroys the records, so pointers taken from GetRecordsOnLevel must not be used for them
// afterwards. Null entries are passed over and stay.
bool RemoveInstancesById(InstanceRecords& instances, const std::vector<std::wstring>& ids)
{
    if (ids.empty())
        return false;
    // The set holds views into the strings of `ids` and copies none, so `ids` must stay unchanged
    // while the set is in use.
    const std::unordered_set<std::wstring_view> unwanted(ids.begin(), ids.end());
    const auto isUnwanted = [&](const auto& opRecord) {
        return opRecord && unwanted.contains(opRecord->GetInstanceId());
    };
    return std::erase_if(instances, isUnwanted) > 0;
}

// An empty list gives an empty set that matches no type, so it needs no early return.
bool RemoveInstanceTypesByGuid(RixTypeRecords& types, const std::vector<std::wstring>& guids)
{
    const std::unordered_set<std::wstring_view> unwanted(guids.begin(), guids.end());
    return types.RemoveIf([&](const RixInstanceType& type) { return unwanted.contains(type.GetGuid()); });
}

// Translates the record's level id into the element id of the level in the document. Without a
// levels converter, or for an id it does not know, the result is invalid, so callers have to test
// it.
vela::ElementId FindHostLevel(const RixInstance& record)
{
    const auto* pRixLevelsConverter = RixLevelsConverter::GetInstance();
    TEC_RETURN_IF_NULL(pRixLevelsConverter, vela::ElementId::InvalidID);
    const auto id = pRixLevelsConverter->GetLevelId(record.GetLevelId());
    TEC_RETURN_IF(!id.IsValid(), L"该levelId不存在：" + record.GetLevelId(), id);
    return id;
}

const IRixConverterConfig* GetConfigOrWarn()
{
    const auto* pConverterConfig = RixConverterConfigInterfaceManager::GetInstance()->GetRixConverterConfigInterface();
    TEC_RETURN_IF_NULL(pConverterConfig, nullptr);
    return pConverterConfig;
}

ConverterFrame::ConverterFrame(std::vector<int> entityTypes, int stage, TypeKind countedKind)
    : m_stage(stage), m_countedKind(countedKind)
{
    // The list is a member of the base class, which an initializer list cannot set, so it is
    // assigned here.
    m_supportedEntityTypes = std::move(entityTypes);
}

// More than a query: a count of zero throws away all records and types, those of other kinds
// included. Ask only after parsing, because a type counts as used only once AddRecord has seen a
// record of it.
int ConverterFrame::GetInterfaceEntityCount()
{
    const auto count = std::ranges::count_if(GetAllTecInstanceTypes(), [&](const auto& opType) {
        return opType->GetIsUsed() && opType->GetInstanceType() == m_countedKind;
    });
    if (count == 0)
        DisposeData();
    return static_cast<int>(count);
}

void ConverterFrame::MergeInstanceBoxes(vela::Box3d& box) const
{
    for (const auto& opRecord : m_instances)
        opRecord->MergeBox(box);
}

// Unlike MoveToOrigin, this writes nothing to the journal. Both end in the virtual MoveRecords, so
// a subclass changes the movement in one place.
void ConverterFrame::Translate(const vela::Vector3d& vector)
{
    if (!IsZero(vector))
        MoveRecords(vector);
}

// Pointers from FindType, GetUsedTypes or GetRecordsOnLevel are dead after this call. Assigning a
// new vector gives back the storage too, where clear() would keep the capacity.
void ConverterFrame::DisposeData()
{
    ClearTypes();
    m_instances = InstanceRecords();
}

bool ConverterFrame::UpdateInstance(vela::IDocument*, vela::ElementId id, const RixInstance* pInstance)
{
    TEC_RETURN_IF(!pInstance, L"传入的pInstance为空", false);
    return id.IsValid();
}

bool ConverterFrame::UpdateFamilyType(vela::IDocument*, vela::ElementId typeId, const RixInstanceType* pInstanceType)
{
    TEC_RETURN_IF(!pInstanceType, L"传入的pInstanceType为空", false);
    return typeId.IsValid();
}

bool ConverterFrame::IsSupported(const Rix2Entity& entity) const
{
    return std::ranges::find(m_supportedEntityTypes, entity.getTypeId()) != m_supportedEntityTypes.end();
}

bool ConverterFrame::FindInstanceType(ParseSource& source, UnImportReason reason) const
{
    // The rejected type is asked for first, so that its entity gets a log entry. An entity whose
    // type is simply unknown is refused below without one.
    if (LogIfTypeRejected(source, reason))
        return false;
    source.pTypeGuid = FindTypeGuid(source.typeKey);
    return source.pTypeGuid != nullptr;
}

// True means rejected and logged, the reverse of the Reject functions, which answer false. The
// source must already have its entity and its level.
bool ConverterFrame::LogIfTypeRejected(const ParseSource& source, UnImportReason reason)
{
    if (!GetImportLog().HasSomethingInvalidInType(source.typeKey))
        return false;
    GetImportLog().LogUnimportedInstanceForInvalidType(IntToString(source.pEntity->getTypeId()),
                                                       IntToString(source.typeKey), source.pLevel->GetName(), source.id,
                                                       reason);
    return true;
}

std::optional<std::wstring> ConverterFrame::ReadName(const ParseSource& source)
{
    std::wstring name = RixImportUtil::GetRix2EntityName(source.pEntity);
    if (!name.empty())
        return name;
    RejectEntity(source, name, L"构件名称为空，RIX存在非法数据", UnImportReason::BadData);
    return std::nullopt;
}

// The key must be the one that entities of this type carry as their typeKey, since
// LogIfTypeRejected asks the log for it. Reject a type before its instances are opened, or they
// are not logged as belonging to a rejected type.
bool ConverterFrame::RejectType(const std::wstring& typeKey, std::wstring typeName, std::wstring message)
{
    GetImportLog().AddUnimportedType(typeKey, {std::move(typeName), std::move(message), UnImportReason::BadGeometry});
    return false;
}

bool ConverterFrame::RejectTypeOutline(const std::wstring& typeKey, std::wstring typeName, const std::wstring& error)
{
    return RejectType(typeKey, std::move(typeName), error.empty() ? L"截面轮廓有问题" : error);
}

bool ConverterFrame::RejectEntity(const ParseSource& source, std::wstring name, std::wstring message,
                                  UnImportReason reason)
{
    GetImportLog().LogUnimportedInstanceForInvalidInstance(IntToString(source.pEntity->getTypeId()), std::move(name),
                                                           source.pLevel->GetName(), std::move(message), source.id,
                                                           reason);
    return false;
}

bool ConverterFrame::RejectAs(std::wstring kind, const ParseSource& source, std::wstring name, std::wstring message,
                              UnImportReason reason)
{
    GetImportLog().AddUnimportedInstance(std::move(kind), std::move(name), source.pLevel->GetName(), std::move(message),
                                         source.id, reason);
    return false;
}

// Several entities can share one type record. If entity 12 joins the type with guid 11, the id 12
// leads to guid 11 as well, and the record's rix id becomes 12: the last one to join wins, and
// RecordTypeOnUpdate writes that one.
bool ConverterFrame::JoinType(RixInstanceType* pExisting, const std::wstring& rixId)
{
    if (!pExisting)
        return false;
    pExisting->SetRixId(rixId);
    SetTypeGuid(rixId, pExisting->GetGuid());
    return true;
}

void ConverterFrame::AddType(vela::OwnerPtr<RixInstanceType> opType)
{
    // The guid leads to itself, so the first entity is found in the same way as those that join
    // later. This must precede the move below, which empties opType.
    SetTypeGuid(opType->GetGuid(), opType->GetGuid());
    AddInstanceType(std::move(opType));
}

void ConverterFrame::AddRecord(vela::OwnerPtr<RixInstance> opRecord)
{
    // Dropping null here keeps the promise that m_instances has no null entry, and lets the copy
    // functions pass on a failed clone unchecked.
    if (!opRecord)
        return;
    if (auto* pType = GetInstanceTypeById(opRecord->GetInstanceTypeId()))
        pType->SetIsUsed(true);
    m_instances.push_back(std::move(opRecord));
}

// Sets the two ids but no position; a copy that has to change its height gets that from its
// caller, as in CopyRecordsOntoBottom.
void ConverterFrame::MoveToLevel(RixInstance& clone, const std::wstring& levelId)
{
    clone.SetInstanceId(ImportUtil::GenInstanceId(-1));
    clone.SetLevelId(levelId);
}

void ConverterFrame::CopyRecords(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    // The loop runs over a separate list of pointers, because AddRecord grows m_instances and
    // would invalidate its iterators. The records themselves stay where they are when the vector
    // grows. With equal source and target levels, each record is therefore copied just once.
    for (const auto* pRecord : GetRecordsOnLevel<RixInstance>(sourceLevelId))
        AddRecord(CloneToLevel(*pRecord, targetLevelId));
}

void ConverterFrame::RemoveItemsByInstanceType(const IdMap<const RixInstanceType*>& rejectedTypes,
                                               const std::wstring& kind, const std::wstring& message)
{
    if (rejectedTypes.IsEmpty())
        return;
    std::vector<std::wstring> ids;
    ForEachRecord<RixInstance>([&](const RixInstance& record) {
        const auto* pType = rejectedTypes.Get(record.GetInstanceTypeId());
        if (!pType)
            return;
        // Noted before the level is looked up, so a record with an unknown level is removed too,
        // with a warning in place of the log entry.
        ids.push_back(record.GetInstanceId());
        const auto* level = RixLevelsConverter::GetInstance()->GetRixLevelById(record.GetLevelId());
        TEC_RETURN_IF_NULL(level);
        GetImportLog().AddUnimportedInstance(kind, pType->GetType(), level->GetName(), message, record.GetInstanceId(),
                                             UnImportReason::BadGeometry);
    });
    // Removal waits until the visit is over, since ForEachRecord is still iterating over
    // m_instances before that.
    RemoveInstancesById(m_instances, ids);
}

bool ConverterFrame::ApplyInsertPoint()
{
    const auto* pConfig = GetConfigOrWarn();
    if (pConfig && (pConfig->GetImportFlags() & IMPORT_FLAG_MOVE_TO_ORIGIN))
        MoveToOrigin(pConfig->GetInsertPoint());
    // True also when the flag is not set and nothing was moved; the answer speaks only of the
    // configuration.
    return pConfig != nullptr;
}

void ConverterFrame::MoveToOrigin(const vela::Vector3d& insertPoint)
{
    if (IsZero(insertPoint))
        return;
    const auto text =
        vela::StringUtil::FormatWString(L"%d$%d$%d", TruncateForJournal(insertPoint.x),
                                        TruncateForJournal(insertPoint.y), TruncateForJournal(insertPoint.z));
    vela::JournalUtils::RecordCommandExtraParameter(L"insertPoint", vela::CommandParameterValue(text));
    // The records move by the exact vector; the truncated numbers go to the journal only.
    MoveRecords(insertPoint);
}

// The vector is handed on with its sign unchanged, so the direction of the move is up to each
// record's Translate.
void ConverterFrame::MoveRecords(const vela::Vector3d& vector)
{
    for (const auto& opRecord : m_instances)
        opRecord->Translate(vector);
}

// An invalid id covers three cases: this run is no re-import, the record has no earlier element,
// or that element is gone from the document.
vela::ElementId ConverterFrame::FindElementToUpdate(const vela::IDocument* pDoc, const RixInstance& record) const
{
    if (!CheckUpdate())
        return {};
    const auto id = GetTectonIdByRixInstance(&record);
    return IsElementValidate(pDoc, id) ? id : vela::ElementId();
}

vela::ElementId ConverterFrame::FindEarlierType(const vela::IDocument* pDoc, const RixInstanceType& type) const
{
    if (!CheckUpdate())
        return {};
    const auto id = GetTectonIdByRixInstanceType(&type);
    return IsElementValidate(pDoc, id) ? id : vela::ElementId();
}

void ConverterFrame::RecordTypeOnUpdate(vela::IDocument* pDoc, const std::wstring& familyName,
                                        const RixInstanceType& type) const
{
    if (CheckUpdate())
        RixImportUtil::UpdateElementTypeIdToJson(pDoc, familyName, {{type.GetType(), type.GetRixId()}});
}

// The instance id must be the text of an integer, because the exchange data is keyed by the
// number.
void ConverterFrame::RecordElement(const RixInstance& record, vela::ElementId id)
{
    RixIdToInstanceIdUtil::LogIdRelationship(record.GetInstanceId(), id);
    RixImportUtil::UpdateElementIdInJsonExchangeDataManager(id, StringToInt64(record.GetInstanceId()));
}

void ConverterFrame::FinishElement(std::wstring_view kind, const RixInstance& record, vela::ElementId id,
                                   ElementIds& created)
{
    GetImportLog().LogSuccess(kind);
    RecordElement(record, id);
    created.push_back(id);
}

// The ids are taken by value and so outlive the disposal. DisposeData is virtual, so the
// containers of a subclass are emptied as well.
ElementIds ConverterFrame::DisposeAndReturn(ElementIds created)
{
    DisposeData();
    return created;
}

} // namespace tec
