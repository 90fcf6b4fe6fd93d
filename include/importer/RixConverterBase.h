// The importer's share of every converter: its type records, and what it may know of the run and of earlier runs.
#pragma once

#include "importer/IRixConverterInterface.h"
#include "importer/ImportLog.h"
#include "importer/RixTypeRecords.h"

namespace tec {

class RixConverterBase : public IRixConverterInterface
{
public:
    RixConverterBase();
    ~RixConverterBase() override;

    void SetRelationshipCenter(const RixRelationshipCenter* pCenter) override { m_pRelationshipCenter = pCenter; }
    void SetRixInstances(const std::vector<const RixInstance*>& instances) override;
    void SetRixInstanceTypes(const std::vector<const RixInstanceType*>& types) override;
    void SetCopyData(std::vector<vela::OwnerPtr<RixCopyData>>& copyData) override;
    void GetCopyData(std::vector<vela::OwnerPtr<RixCopyData>>& copyData) override;
    void SetNeedUpdate(bool needUpdate) override { m_needUpdate = needUpdate; }
    /// The name that the type factory used, else that of the type from an earlier run, else the record's own.
    std::wstring GetFamilyTypeById(const std::wstring& typeGuid) const override;

protected:
    /// True on a re-import.
    bool CheckUpdate() const { return m_needUpdate; }
    /// The log of the run that is under way.
    static ImportLog& GetImportLog();
    /// Logs a record under the name of its type and its level.
    void AddLogUnimportedInstance(std::wstring kind, const RixInstance* pInstance, std::wstring message) const;

    /// The record's exchange ids start with its guid.
    void AddInstanceType(vela::OwnerPtr<RixInstanceType> opType);
    const RixTypeRecords& GetAllTecInstanceTypes() const { return m_types; }
    RixTypeRecords& GetAllTecInstanceTypesFW() { return m_types; }
    RixInstanceType* GetInstanceTypeById(IdKey guid) const { return m_types.FindByGuid(guid); }
    const RixInstanceType* GetRixInstanceType(std::wstring_view label, const std::wstring& typeName) const;
    RixInstanceType* GetRixInstanceTypeFW(std::wstring_view label, const std::wstring& typeName);
    /// A record of these names whose first entity has the same sizes, section and material as the entity `rixId`.
    RixInstanceType* GetInstanceTypeByDiffrentPath(IdKey rixId, std::wstring_view label, std::wstring_view typeName);
    /// A record whose first entity has the same name, sizes, section and material as the entity `rixId`, whatever
    /// the type came to be called. An empty label accepts any.
    RixInstanceType* GetRixInstanceTypeInSameGroupFW(IdKey rixId, std::wstring_view label);

    /// Files the type of an entity under its exchange id, for `ParseEdo` to find.
    void SetTypeGuid(IdKey rixId, const std::wstring& guid);
    /// Null when nothing is filed under the id.
    const std::wstring* FindTypeGuid(IdKey rixId) const { return m_typeGuids.Get(rixId); }
    /// Drops the type records and what is filed about them.
    void ClearTypes();

    /// The importer's own records; null for an unknown id.
    const RixInstance* GetInstanceByRixId(IdKey rixId) const;
    const RixInstanceType* GetImporterTypeById(IdKey guid) const;
    const std::vector<const RixInstance*>& GetRixInstances() const { return m_importerInstances; }
    /// How an element of the importer's was copied between two levels; null when it was not.
    const RixCopyData* FindCopyData(IdKey sourceId, const std::wstring& sourceLevelId,
                                    const std::wstring& targetLevelId) const;

    /// The element last recorded for the record's instance id; invalid when there is none.
    static vela::ElementId GetTectonIdByRixInstance(const RixInstance* pInstance);
    /// The family type that an earlier run made for the record's first entity under the record's type name.
    static vela::ElementId GetTectonIdByRixInstanceType(const RixInstanceType* pType);
    static bool IsElementValidate(const vela::IDocument* pDoc, vela::ElementId id);

    const RixRelationshipCenter* m_pRelationshipCenter = nullptr;
    std::vector<int> m_supportedEntityTypes;

private:
    RixTypeRecords m_types;
    IdMap<std::wstring> m_guidTexts; // each once, however many entities share it
    IdMap<const std::wstring*> m_typeGuids;
    bool m_needUpdate = false;

    // Few converters ever ask for these, so they are indexed by the first question.
    std::vector<const RixInstance*> m_importerInstances;
    std::vector<const RixInstanceType*> m_importerTypes;
    std::vector<vela::OwnerPtr<RixCopyData>> m_copyData;
    mutable IdMap<const RixInstance*> m_importerInstanceIndex;
    mutable IdMap<const RixInstanceType*> m_importerTypeIndex;
    mutable IdMap<const RixCopyData*> m_copyDataIndex;
};

} // namespace tec
