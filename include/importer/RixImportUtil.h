// Reads what converters need from exchange entities, and keeps the books on what was made of them.
#pragma once

#include "importer/IdMap.h"
#include "importer/RixInstance.h"
#include "importer/RixInstanceType.h"
#include "rix/Core.h"
#include "vela/geometry/Curve.h"
#include "vela/geometry/Polygon.h"
#include "vela/model/ElementId.h"

#include <map>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

class Rix2Column;

namespace vela {
class IDocument;
class IElement;
class IInstance;
} // namespace vela

namespace tec {

class RixLevel;
class RixRelationshipCenter;
class RixTypeRecords;

/// The exchange ids of each type of one family, by type name.
using RixIdsByTypeName = std::map<std::wstring, RixIdSet>;

class RixImportUtil
{
public:
    using Entities = std::vector<const Rix2Entity*>;
    using FamilyNameSet = std::unordered_set<std::wstring>;

    static std::wstring ToWStringFromAnsiString(std::string_view text);
    /// Empty for an entity without a name.
    static std::wstring GetRix2EntityName(const Rix2Entity* pEntity);
    /// The absolute elevation in millimetres that an elevation text stands for on that level.
    static double GetAbHeightByElevStr(std::string_view elevation, const RixLevel* pLevel);

    /// True when the entity's material names concrete, or it names no material but a concrete grade or type.
    static bool IsConcrete(const Rix2Entity* pEntity);
    static RixInstanceParameters GetInstanceParameters(const Rix2Entity* pEntity);

    /// Gives the instance a concrete grade of its own. False for null, and for a number that is no grade's code.
    static bool SetConcreateGrade(vela::IInstance* pInstance, int grade);

    /// A `ColumnStructureType` as a number.
    static int GetColumnStructureType(const Rix2Column* pColumn);
    static std::wstring GetColumnSubTypeName(int columnType);

    /// Null gives zero, or the world's system.
    static vela::Vector2d ImportVector2d(const Rix2Vector2d* pVector);
    static vela::Vector3d ImportVector3d(const Rix2Vector3d* pVector);
    static vela::Vector3d Rix2Vec3dToOrlaVec3d(const Rix2Vector3d* pVector);
    static vela::Coordinate3d Rix2Coord3dToOrlaCoord3d(const Rix2Coordinates3d* pCoordinates);

    /// Keeps the order and the start of the edges. What is wrong with the polygon goes into `error`, for the user.
    static vela::OwnerPtr<vela::IPolygon> ImportPolygon(const Rix2Polygon* pPolygon, std::wstring& error, bool);
    /// The same in world coordinates, except that a `Rix2LocalPolygon` is left to the caller.
    static vela::OwnerPtr<vela::IPolygon> ImportPolygon(const Rix2Polygon* pPolygon,
                                                        const vela::Coordinate3d& coordinates, std::wstring& error);
    /// The parallel curve at z 0, `offset` to the left; null when there is none.
    static vela::OwnerPtr<vela::ICurve3d> ImportCurve3d(const Rix2Curve2d* pCurve, double offset);

    /// The id of the type-side entity, under which the type of `pEntity` is filed.
    static int GetEntId(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    /// The instance-side entities of a type-side one, and the first of them.
    static Entities GetAllEdo(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    static const Rix2Entity* GetEdo(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    /// The entity's children in their order; a reference to nothing is a null entry.
    static Entities GetRelationSubEntityIds(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    /// The entity that has `pEntity` among its children, or null.
    static const Rix2Entity* GetEntity(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    /// Empty for an entity without a host.
    static std::wstring GetHostId(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);

    /// The ids of what the entity is attached to, in their order; a reference to nothing is an empty text.
    static std::vector<std::wstring> GetRelAttachEntityIds(const RixRelationshipCenter* pCenter,
                                                           const Rix2Entity* pEntity);
    /// The entity's own property set or, when it names none, that of its first instance; null when there is none.
    static const Rix2PropertySet* GetRelDefinesPropertySetEntity(const RixRelationshipCenter* pCenter,
                                                                 const Rix2Entity* pEntity);

    /// Whether the document has a reinforcement type for the record already; `typeName` then becomes its name.
    static bool GetReinforcementTypeName(const vela::IDocument* pDoc, const RixInstanceType* pType,
                                         vela::UniIdentity category, std::wstring& typeName);
    /// Notes on a type what the file called it and which valid name was made of that.
    static void SetTypeNameAttributes(vela::IElement* pHostType, const std::wstring& originalType,
                                      const std::wstring& typeName);
    /// `UpdateElementTypeIdToJson` for the reinforcement types of one category.
    static bool UpdateReinfTypeIdToJson(vela::IDocument* pDoc, vela::UniIdentity category,
                                        const RixIdsByTypeName& types);
    /// Gives a rebar the type of that name in the category of its present type. False, and no change, without one.
    static bool UpdateReinfTypeIdByName(vela::IDocument* pDoc, vela::ElementId& elementId, const RixIdSet& rixIds,
                                        const std::wstring& typeName, bool regenerate);

    /// The parts of an instance-side entity, as `GetRelationSubEntityIds` gives those of a type-side one.
    static Entities GetRelAggregatesEntityIds(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    /// The entity in which `pEntity` is nested, or null.
    static const Rix2Entity* GetRelNestsEntity(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    static bool IsSubEntityOfRix2CompositeStair(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    /// Empty for an entity on no level.
    static std::wstring GetEntityLevelId(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity);
    /// A beam's name without the span count that ends it: "TL1(2A)" gives "TL1".
    static std::string EliminateBeamSpan(std::string_view name);

    static const RixInstanceType* GetRixInstanceTypeByGuid(IdKey guid, const RixTypeRecords& types);
    /// The family in which an earlier run made a type of this name for one of the record's entities; else empty.
    static std::wstring GetSingleGroupFamilyName(const vela::IDocument* pDoc, const RixInstanceType* pType);
    /// `familyName` when that family was made for this very profile and no other unit has taken it, else empty.
    static std::wstring GetCustomizedFDFamilyName(const std::wstring& familyName, const vela::IPolygon& profile,
                                                  const FamilyNameSet& taken, bool& isFound);

    /// Gives the family a type for each used door or window record. True when any of them has a type now.
    static bool CreateDoorOrWindowTypes(vela::IDocument* pDoc, const RixTypeRecords& types, bool isUpdate,
                                        const std::wstring& familyName);
    /// The wall at a point. At the elevation of a level it is that level's wall, not the top of the one below.
    static bool GetPickResult(const vela::IDocument* pDoc, const vela::Vector3d& point, vela::ElementId& wallId);

    /// Notes for later runs which element stands for an exchange id; the last one noted wins.
    static void UpdateElementIdInJsonExchangeDataManager(vela::ElementId elementId, std::int64_t instanceId);
    /// The same for the types of one family. False when the family or one of the types is not in the document.
    static bool UpdateElementTypeIdToJson(vela::IDocument* pDoc, const std::wstring& familyName,
                                          const RixIdsByTypeName& types);
    /// Gives the element the type that was made for `rixIds` under that name. An empty family name means the
    /// element's own family. False, and no change, when the family has no such type.
    static bool UpdateInstanceTypeIdByName(vela::IDocument* pDoc, vela::ElementId& elementId, const RixIdSet& rixIds,
                                           const std::wstring& typeName, const std::wstring& familyName,
                                           bool regenerate);
};

} // namespace tec
