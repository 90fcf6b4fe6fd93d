// The elements that the importer makes itself, before any converter's: those in which the converters' elements sit.
#pragma once

#include "host/importer/ImportContext.h"
#include "importer/RixTypeRecords.h"
#include "importer/RixWallRecords.h"

#include <map>
#include <vector>

class Rix2LineWall;
class Rix2Plate;

namespace tec {

class StructureImporter
{
public:
    explicit StructureImporter(ImportContext& context) : m_context(context) {}

    /// The display name of an entity class that is the importer's own; null for any other.
    static const wchar_t* GetKindName(int entityTypeId);

    /// Passes over an entity of another class, and logs one that cannot be read.
    void Parse(const Rix2Entity& entity, const std::wstring& levelId);
    /// Gives every record of the source level a twin on the target level.
    std::vector<vela::OwnerPtr<RixCopyData>> Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId);
    /// By minus `vector`, like the converters' records.
    void Translate(const vela::Vector3d& vector);
    /// An element of an earlier run is rewritten in place.
    void CreateElements();

    std::vector<const RixInstance*> GetInstances() const;
    std::vector<const RixInstanceType*> GetTypes() const;

private:
    void ParseFloor(const Rix2Plate& plate, const std::wstring& levelId);
    vela::IElement* CreateOrUpdateFloor(const RixFloor& floor, const RixFloorType& type, vela::IElement* pEarlier);
    void ParseWall(const Rix2LineWall& wall, const std::wstring& levelId);
    void CreateOrUpdateWall(const RixWall& wall, const RixWallType& type);
    std::vector<vela::IElement*> GetEarlierWalls(IdKey id) const;
    void Add(vela::OwnerPtr<RixInstance> opRecord, vela::OwnerPtr<RixInstanceType> opType);
    void Reject(const RixInstance& record, const RixInstanceType& type, std::wstring message);

    ImportContext& m_context;
    std::vector<vela::OwnerPtr<RixInstance>> m_instances;
    RixTypeRecords m_types;
    std::map<std::pair<std::string_view, double>, const RixWallType*> m_wallTypes; // by name and thickness
    IdMap<const vela::IFamilyType*> m_hostWallTypes;                               // by guid
};

} // namespace tec
