// What all converters have in common: the list of instance records, the slots that only count, move or drop it, and
// the steps with which a parser opens and a creation ends. A converter calls the steps it needs, in its own order.
#pragma once

#include "Conversions.h"
#include "Diagnostics.h"
#include "TecRixConverter/Common/ParseSource.h"
#include "importer/DecimalProcessUtils.h"
#include "importer/RixConverterBase.h"
#include "importer/RixImportUtil.h"

#include <optional>

namespace tec {

using InstanceRecords = std::vector<vela::OwnerPtr<RixInstance>>;

/// Each removes the records with one of the ids, keeps the order of the rest and tells whether any was removed.
bool RemoveInstancesById(InstanceRecords& instances, const std::vector<std::wstring>& ids);
bool RemoveInstanceTypesByGuid(RixTypeRecords& types, const std::vector<std::wstring>& guids);

/// A number or a vector, rounded as the importer rounds.
template <class Value>
Value Normalized(Value value)
{
    DecimalProcessUtils::NormalizeDecimal(value);
    return value;
}

/// The level of a record in the document; invalid after a warning.
vela::ElementId FindHostLevel(const RixInstance& record);

/// The configuration, or null after a warning.
const IRixConverterConfig* GetConfigOrWarn();

class ConverterFrame : public RixConverterBase, public IRixConverterDataDispose
{
public:
    std::vector<int> GetSupportedEntityTypes() const override { return m_supportedEntityTypes; }
    int GetImportStage() const override { return m_stage; }
    /// Counts the used types of the converter's own kind.
    int GetInterfaceEntityCount() override;
    int GetInstanceCount() const override { return static_cast<int>(m_instances.size()); }
    void MergeInstanceBoxes(vela::Box3d& box) const override;
    void Translate(const vela::Vector3d& vector) override;
    /// A converter with containers of its own extends this.
    void DisposeData() override;

    /// For a converter whose re-import leaves the element or the type as it is: they only check their arguments.
    static bool UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance);
    static bool UpdateFamilyType(vela::IDocument* pDoc, vela::ElementId typeId, const RixInstanceType* pInstanceType);

protected:
    ConverterFrame(std::vector<int> entityTypes, int stage, TypeKind countedKind);

    bool IsSupported(const Rix2Entity& entity) const;

    /// The entity as an `Entity` with its level. Warns of a null entity and of an unknown level; an entity of another
    /// class, or of a type that the converter does not handle, is passed over in silence.
    template <class Entity>
    std::optional<Source<Entity>> OpenEntity(const Rix2Entity* pEntity, const std::wstring& levelId) const
    {
        TEC_RETURN_IF_NULL(pEntity, std::nullopt);
        const auto* pOwnEntity = rix_cast<Entity>(pEntity);
        if (!pOwnEntity || !IsSupported(*pEntity))
            return std::nullopt;
        return OpenOnLevel(*pOwnEntity, levelId, m_pRelationshipCenter);
    }

    /// `OpenEntity`, then `FindInstanceType`: the usual opening of `ParseEdo`.
    template <class Entity>
    std::optional<Source<Entity>> BeginInstance(const Rix2Entity* pEntity, const std::wstring& levelId) const
    {
        auto source = OpenEntity<Entity>(pEntity, levelId);
        if (source && !FindInstanceType(*source, UnImportReason::BadData))
            return std::nullopt;
        return source;
    }

    /// Notes the guid of the entity's type in `source`. False when there is none; an entity whose type was rejected
    /// is logged with `reason`.
    bool FindInstanceType(ParseSource& source, UnImportReason reason) const;
    /// Logs the entity with `reason` when its type was rejected.
    static bool LogIfTypeRejected(const ParseSource& source, UnImportReason reason);

    /// The entity's name as it stands; an entity without one is logged and gives nothing.
    static std::optional<std::wstring> ReadName(const ParseSource& source);

    // Each of these writes the import log and answers false, so that a parser can return it.
    static bool RejectType(const std::wstring& typeKey, std::wstring typeName, std::wstring message);
    /// For a polygon that cannot be read, with the importer's own words where it left any.
    static bool RejectTypeOutline(const std::wstring& typeKey, std::wstring typeName, const std::wstring& error);
    /// Under the entity's type id.
    static bool RejectEntity(const ParseSource& source, std::wstring name, std::wstring message, UnImportReason reason);
    /// Under the label of an element kind.
    static bool RejectAs(std::wstring kind, const ParseSource& source, std::wstring name, std::wstring message,
                         UnImportReason reason);

    /// Files an existing type record as the type of the entity `rixId`. False when there is no record to join.
    bool JoinType(RixInstanceType* pExisting, const std::wstring& rixId);
    /// Stores a new type record as the type of the entity that its guid names.
    void AddType(vela::OwnerPtr<RixInstanceType> opType);
    /// Appends a record and marks its type as used.
    void AddRecord(vela::OwnerPtr<RixInstance> opRecord);

    /// The type record of that guid; null when there is none or it is of another kind.
    template <class Type>
    Type* FindType(IdKey guid) const
    {
        return TypeCast<Type>(GetInstanceTypeById(guid));
    }

    /// The used type records of one kind, in their order.
    template <class Type>
    std::vector<Type*> GetUsedTypes() const
    {
        std::vector<Type*> types;
        for (const auto& opType : GetAllTecInstanceTypes()) {
            if (auto* pType = TypeCast<Type>(opType.get()); pType && pType->GetIsUsed())
                types.push_back(pType);
        }
        return types;
    }

    /// Visits the records, which must all be `Record`s, in their order. The warnings of a visit are shown with the
    /// record's entity.
    template <class Record, class Visit>
    void ForEachRecord(Visit visit)
    {
        for (const auto& opRecord : m_instances) {
            GetImportLog().SetSubject(opRecord->GetInstanceId());
            visit(static_cast<Record&>(*opRecord));
        }
        GetImportLog().SetSubject(std::nullopt);
    }

    /// A clone under a fresh instance id on the target level; null after a warning.
    template <class Record>
    static vela::OwnerPtr<Record> CloneToLevel(const Record& record, const std::wstring& targetLevelId)
    {
        auto instanceWillBeCopied = vela::OwnerCast<Record>(record.Clone());
        TEC_RETURN_IF_NULL(instanceWillBeCopied, nullptr);
        MoveToLevel(*instanceWillBeCopied, targetLevelId);
        return instanceWillBeCopied;
    }

    template <class Record>
    std::vector<const Record*> GetRecordsOnLevel(const std::wstring& levelId) const
    {
        std::vector<const Record*> records;
        for (const auto& opRecord : m_instances) {
            if (opRecord->GetLevelId() == levelId)
                records.push_back(static_cast<const Record*>(opRecord.get()));
        }
        return records;
    }

    /// The plain level copy: appends a clone of every record of the source level.
    void CopyRecords(const std::wstring& sourceLevelId, const std::wstring& targetLevelId);
    /// The same for records with a position and a bottom elevation: a copy's position goes to its new bottom.
    template <class Record>
    void CopyRecordsOntoBottom(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
    {
        const double elevation = RixLevelsConverter::GetInstance()->GetHeightByRixLevelId(targetLevelId);
        for (const Record* pRecord : GetRecordsOnLevel<Record>(sourceLevelId)) {
            auto opCopy = CloneToLevel(*pRecord, targetLevelId);
            if (opCopy)
                opCopy->SetPosition({opCopy->GetPosition().Vec2(), elevation + opCopy->GetBottomElevation()});
            AddRecord(std::move(opCopy));
        }
    }

    /// Logs and removes every record whose type is among `rejectedTypes`, which goes by guid. The types stay.
    void RemoveItemsByInstanceType(const IdMap<const RixInstanceType*>& rejectedTypes, const std::wstring& kind,
                                   const std::wstring& message);

    /// The configuration step of `PostProcess`: `MoveToOrigin` when the import flags ask for it. False, after a
    /// warning, when there is no configuration.
    bool ApplyInsertPoint();
    /// Journals the insert point and moves the records so that it comes to lie at the origin.
    void MoveToOrigin(const vela::Vector3d& insertPoint);
    /// How `MoveToOrigin` and `Translate` move the records: by minus `vector`.
    virtual void MoveRecords(const vela::Vector3d& vector);

    /// On a re-import, the record's element from an earlier run if it is still in the document; else invalid.
    vela::ElementId FindElementToUpdate(const vela::IDocument* pDoc, const RixInstance& record) const;
    /// The same for the family type of a type record.
    vela::ElementId FindEarlierType(const vela::IDocument* pDoc, const RixInstanceType& type) const;
    /// On a re-import, records the family type of a type record in the JSON exchange data.
    void RecordTypeOnUpdate(vela::IDocument* pDoc, const std::wstring& familyName, const RixInstanceType& type) const;

    /// Relates the record's id to its element, for the hosts of this run and for later runs.
    static void RecordElement(const RixInstance& record, vela::ElementId id);
    /// The tail of a creation: the success entry, `RecordElement`, and the id's place in the result.
    static void FinishElement(std::wstring_view kind, const RixInstance& record, vela::ElementId id,
                              ElementIds& created);
    /// Ends `CreateInstance`.
    ElementIds DisposeAndReturn(ElementIds created);

    /// No entry is null.
    InstanceRecords m_instances;

private:
    static void MoveToLevel(RixInstance& clone, const std::wstring& levelId);

    int m_stage;
    TypeKind m_countedKind;
};

} // namespace tec
