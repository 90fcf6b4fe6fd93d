/*
 * Reads names, materials, heights and relations from exchange entities for the converters, and
 * records in the ImportContext which host elements and types belong to which ids. Relations to
 * instances and parents are asked of the RixRelationshipCenter, while children, hosts and
 * definitions are read from the entity itself. Recording a type and switching an instance to it
 * both choose through FindTypeFor, so they agree on types that were renamed.
 */
#include "importer/RixImportUtil.h"

#include "host/importer/ImportContext.h"
#include "host/product/Walls.h"
#include "importer/RixLevelsConverter.h"
#include "importer/RixRecords.h"
#include "importer/RixTypeRecords.h"
#include "product/ConcreteCodes.h"
#include "rix/Columns.h"
#include "rix/Elevation.h"
#include "vela/services/StringUtil.h"

namespace tec {
namespace {

// Keeps name and structure type in one row, so that GetColumnSubTypeName and
// GetColumnStructureType cannot drift apart.
struct ColumnKind
{
    const wchar_t* name;
    ColumnStructureType structureType;
};

// An unknown column type counts as the first.
const ColumnKind& GetColumnKind(int columnType)
{
    // The column type is the index, so the order of the rows matters. The first two rows share a
    // structure type and differ in name only.
    static constexpr ColumnKind kinds[] = {{L"框架柱", ColumnStructureType::Framed},
                                           {L"转换柱", ColumnStructureType::Framed},
                                           {L"暗柱", ColumnStructureType::Concealed},
                                           {L"端柱", ColumnStructureType::End}};
    // Type 2 gives the third row, while -1 and 4 lie outside and give the first.
    return kinds[columnType >= 0 && columnType < std::ssize(kinds) ? columnType : 0];
}

// A renamed type is preferred, but only if it belongs to this family and its name still derives
// from the wanted one. Otherwise the family is searched for the plain name.
const vela::IFamilyType* FindTypeFor(const vela::IFamily& family, const std::wstring& typeName, const RixIdSet& rixIds)
{
    const auto* pRenamed = ImportContext::Get().FindRenamedType(rixIds);
    if (pRenamed && pRenamed->GetFamily() == &family && IsNamedAfter(pRenamed->GetName(), typeName))
        return pRenamed;
    return family.GetFamilyType(typeName);
}

} // namespace

std::wstring RixImportUtil::ToWStringFromAnsiString(std::string_view text)
{
    return vela::StringUtil::ToWString(text);
}

std::wstring RixImportUtil::GetRix2EntityName(const Rix2Entity* pEntity)
{
    const Rix2String* pName = pEntity ? pEntity->getNamePtr() : nullptr;
    return pName ? ToWStringFromAnsiString(pName->getValue()) : std::wstring();
}

double RixImportUtil::GetAbHeightByElevStr(std::string_view elevation, const RixLevel* pLevel)
{
    // Text that cannot be parsed counts as a default Elevation. Without a level, both the level
    // height and the storey height are taken as 0.
    const auto parsed = rix::ParseElevation(elevation).value_or(rix::Elevation());
    return pLevel ? parsed.Resolve(pLevel->GetHeight(), pLevel->GetStoreyHeight()) : parsed.Resolve(0, 0);
}

bool RixImportUtil::IsConcrete(const Rix2Entity* pEntity)
{
    if (!pEntity)
        return false;
    // A stated material decides alone; grade and type count only when there is none. A material
    // text without either word for concrete therefore gives false even if a grade is set.
    const Rix2String* pMaterial = pEntity->getOriginalMaterialPtr();
    if (!pMaterial)
        return pEntity->hasConcreteGrade() || pEntity->hasConcreteType();
    const std::string_view material = pMaterial->getValue();
    return material.find("混凝土") != std::string_view::npos || material.find("砼") != std::string_view::npos;
}

RixInstanceParameters RixImportUtil::GetInstanceParameters(const Rix2Entity* pEntity)
{
    return pEntity ? ImportContext::Get().GetParameters(*pEntity) : RixInstanceParameters();
}

bool RixImportUtil::SetConcreateGrade(vela::IInstance* pInstance, int grade)
{
    // Both limits are allowed, and a grade outside them is refused before any parameter is
    // written.
    return pInstance && grade >= GradeC10 && grade <= GradeC80 &&
           pInstance->GetParameters()->AddParameter({vela::ParameterDefinitionId::ConcreteStrengthGrade, grade});
}

int RixImportUtil::GetColumnStructureType(const Rix2Column* pColumn)
{
    // A null column is treated as type 0.
    return static_cast<int>(GetColumnKind(pColumn ? pColumn->getColumnType() : 0).structureType);
}

std::wstring RixImportUtil::GetColumnSubTypeName(int columnType)
{
    return GetColumnKind(columnType).name;
}

int RixImportUtil::GetEntId(const RixRelationshipCenter*, const Rix2Entity* pEntity)
{
    if (!pEntity)
        return 0;
    const Rix2Entity* pDefinition = pEntity->getDefinitionPtr();
    // Entities that share a definition get the same id, that of the definition; others use their
    // own.
    return (pDefinition ? pDefinition : pEntity)->getID();
}

RixImportUtil::Entities RixImportUtil::GetAllEdo(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity)
{
    if (!pCenter || !pEntity)
        return {};
    const auto instances = pCenter->GetInstances(*pEntity);
    Entities edos(instances.begin(), instances.end());
    // The entity itself goes first, so that GetEdo, which returns one entity only, agrees with the
    // first one in this list.
    if (pCenter->IsOwnInstance(*pEntity))
        edos.insert(edos.begin(), pEntity);
    return edos;
}

const Rix2Entity* RixImportUtil::GetEdo(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity)
{
    if (!pCenter || !pEntity)
        return nullptr;
    // The same order as in GetAllEdo: the entity itself, then its first instance, then null.
    if (pCenter->IsOwnInstance(*pEntity))
        return pEntity;
    const auto instances = pCenter->GetInstances(*pEntity);
    return instances.empty() ? nullptr : instances.front();
}

RixImportUtil::Entities RixImportUtil::GetRelationSubEntityIds(const RixRelationshipCenter*, const Rix2Entity* pEntity)
{
    // A null entity has no children, so the loop below never touches it.
    Entities children(pEntity ? pEntity->getChildrenCount() : 0);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i] = pEntity->getChildrenPtr(i);
    return children;
}

const Rix2Entity* RixImportUtil::GetEntity(const RixRelationshipCenter* pCenter, const Rix2Entity* pEntity)
{
    return pCenter && pEntity ? pCenter->GetParent(*pEntity) : nullptr;
}

std::wstring RixImportUtil::GetHostId(const RixRelationshipCenter*, const Rix2Entity* pEntity)
{
    const Rix2Entity* pHost = pEntity ? pEntity->getHostPtr() : nullptr;
    return pHost ? ToIdText(*pHost) : std::wstring();
}

const RixInstanceType* RixImportUtil::GetRixInstanceTypeByGuid(IdKey guid, const RixTypeRecords& types)
{
    return types.FindByGuid(guid);
}

bool RixImportUtil::GetPickResult(const vela::IDocument* pDoc, const vela::Vector3d& point, vela::ElementId& wallId)
{
    const auto* pWall = pDoc ? PickWall(*pDoc, point) : nullptr;
    // Without a wall at the point wallId keeps its old value, so callers have to check the result
    // first.
    if (pWall)
        wallId = pWall->GetElementId();
    return pWall != nullptr;
}

void RixImportUtil::UpdateElementIdInJsonExchangeDataManager(vela::ElementId elementId, std::int64_t instanceId)
{
    // A second element for the same instance id replaces the first.
    ImportContext::Get().data.elementIds[instanceId] = elementId;
}

bool RixImportUtil::UpdateElementTypeIdToJson(vela::IDocument* pDoc, const std::wstring& familyName,
                                              const RixIdsByTypeName& types)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, familyName);
    // Without the family nothing is recorded at all.
    if (!pFamily)
        return false;
    bool areAllFound = true;
    for (const auto& [typeName, rixIds] : types) {
        const auto* pType = FindTypeFor(*pFamily, typeName, rixIds);
        // A missing type turns the result to false but does not keep the remaining names from
        // being recorded.
        if (!pType) {
            areAllFound = false;
            continue;
        }
        for (const std::wstring& rixId : rixIds)
            ImportContext::Get().data.typeIds[rixId] = pType->GetElementId();
    }
    return areAllFound;
}

// Switches an instance to the named type, in the named family or, if that name is empty, in its
// present one. elementId is only read here.
bool RixImportUtil::UpdateInstanceTypeIdByName(vela::IDocument* pDoc, vela::ElementId& elementId,
                                               const RixIdSet& rixIds, const std::wstring& typeName,
                                               const std::wstring& familyName, bool regenerate)
{
    auto* pInstance = pDoc ? pDoc->GetElement<vela::IInstance>(elementId) : nullptr;
    if (!pInstance)
        return false;
    const auto* pFamily =
        familyName.empty() ? pInstance->GetFamilyType()->GetFamily() : vela::IFamily::GetFamilyByName(pDoc, familyName);
    const auto* pType = pFamily ? FindTypeFor(*pFamily, typeName, rixIds) : nullptr;
    if (!pType)
        return false;
    // The type is right already, so neither the change nor a regeneration takes place.
    if (pType == pInstance->GetFamilyType())
        return true;
    if (!pInstance->SetTypeId(pType->GetElementId()))
        return false;
    // The new type is already set at this point and is not taken back if regeneration fails.
    // Without a regenerator in the document the result is false when one was asked for.
    return !regenerate || (pDoc->GetRegenerator() && pDoc->GetRegenerator()->RegenerateElement(elementId));
}

} // namespace tec
