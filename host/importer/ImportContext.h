// The state behind the importer's static utilities: that of the run under way, and what outlives it.
#pragma once

#include "host/importer/RixRelationshipCenter.h"
#include "importer/ImportLog.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "importer/RixInstance.h"
#include "importer/RixInstanceType.h"
#include "vela/model/Family.h"

#include <array>
#include <map>

namespace tec {

/// What a document remembers of its imports; the JSON exchange data is a part of it.
struct ExchangeData
{
    IdMap<vela::ElementId> levelIds;
    IdMap<vela::ElementId> elementIds;
    IdMap<vela::ElementId> typeIds;
    RixIdToInstanceIdMap relationships;
    /// The id of every entity so far, with the entity type that it had last.
    std::vector<std::pair<int, int>> entityTypes;
    int generatedIdCount = 0;
};

/// Exactly one exists while a run is under way.
class ImportContext
{
public:
    ImportContext(vela::IDocument& target, ExchangeData& exchangeData, const morvane::objectbuf::Document& file);
    ImportContext(const ImportContext&) = delete;
    ImportContext& operator=(const ImportContext&) = delete;
    ~ImportContext();

    /// Only to be called during a run.
    static ImportContext& Get();
    /// Null between runs.
    static ImportContext* Find();

    /// Notes the family type that a factory made or found for a type record. False for null.
    bool NoteHostType(const RixInstanceType& record, const vela::IFamilyType* pHostType);
    /// The same for a unit that has a type to itself, which `FindHostType` then finds by the unit's id.
    bool NoteUnitType(IdKey unitId, const vela::IFamilyType* pHostType);
    /// The family type noted in this run for the record of that guid, or null.
    const vela::IFamilyType* FindHostType(IdKey guid) const { return m_hostTypes.Get(guid); }
    /// The same for the record that has these exchange ids, but only when the factory had to rename its type.
    const vela::IFamilyType* FindRenamedType(const RixIdSet& rixIds) const;
    /// Notes that a factory could make no type for the record, which then must not get another's type of its name.
    void NoteRefusedType(IdKey guid) { m_hostTypes[guid] = nullptr; }
    bool IsRefusedType(IdKey guid) const { return m_hostTypes.Contains(guid) && !FindHostType(guid); }

    /// Entities of equal materials share one block of texts.
    const RixInstanceParameters& GetParameters(const Rix2Entity& entity);

    vela::IDocument& document;
    ExchangeData& data;
    const RixRelationshipCenter relations;
    ImportLog log;
    /// The instance ids for whose earlier element a converter has asked in this run.
    IdMap<bool> revisitedIds;

private:
    IdMap<const vela::IFamilyType*> m_hostTypes;
    IdMap<const vela::IFamilyType*> m_renamedTypesByFirstId;
    std::map<std::array<std::string_view, 3>, RixInstanceParameters> m_parameters;
};

/// Whether `hostName` is `wantedName` itself or what a factory made of it to avoid a clash.
bool IsNamedAfter(std::wstring_view hostName, std::wstring_view wantedName);

/// The names of families and parameters come from the add-in's domain, so that the converters find them again.
std::wstring Translate(std::wstring_view text);

} // namespace tec
