/*
 * Imports isolated foundations as groups of units, where each unit becomes one point-placed
 * instance. ParseEntity builds a foundation type and the unit types under it, and ParseEdo adds
 * the placed units with their outlines and offsets. CreateType centres the outlines and creates
 * unit types in three ways: rectangular and parametric ones are shared, customized ones are made
 * for each unit. CreateInstance then updates or creates the units. m_unitTypeEntityIds leads from
 * a placed unit to its type, and creation depends on it, so parsing and copying must both fill it.
 */
#include "TecRixConverter/RixIsolatedFDConverter.h"

#include "Constants.h"
#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/UnitShapes.h"
#include "TecRixConverter/IsolatedFDBuildParams.h"
#include "product/ElementUtils.h"
#include "product/ParametricFoundation.h"
#include "vela/services/StringUtil.h"

#include <utility>

namespace tec {
namespace {

using vela::Vector3d;
using vela::MathUtils::IsZero;

constexpr int ImportStage = 3;

constexpr wchar_t Label[] = L"独立基础";
constexpr wchar_t UnitLabel[] = L"独立基础单元";
// Same text as Label but another role: this is the base of the family name, while Label appears in
// the log and on the foundation types.
constexpr wchar_t RectangularFamily[] = L"独立基础";
constexpr wchar_t NoUnits[] = L"当前要导入的独立基础不包含子单元";
constexpr wchar_t ZeroSize[] = L"矩形独立基础的参数值为0";

// Given to both BeginUnit and UpdateInstance, so that new and updated units follow the same rules.
constexpr UnitRules Rules{&PointInstance::MirrorOwnY, L"独立基础高度值不能为0", MissingTypeWarning::WithTypeName,
                          L"生成独立基础失败"};

/// What came of reading the sizes of a unit.
struct Verdict
{
    bool isUsable = false;
    /// Set when the unit costs the whole foundation.
    const wchar_t* pRejection = nullptr;
};

constexpr Verdict Usable{true};
constexpr Verdict Skipped;

Verdict Rejected(const wchar_t* pMessage)
{
    return {false, pMessage};
}

// Reads the height alone. The alien section that ParseUnitType has set stays in place, which sends
// the unit down the customized route.
Verdict ReadSizes(const Rix2CustomIsolatedFDUnit& unit, TecRixIsolatedFDUnitType& type)
{
    type.SetHeight(unit.getHeight());
    return IsZero(unit.getHeight()) ? Rejected(ZeroSize) : Usable;
}

Verdict ReadSizes(const Rix2SectionIsolatedFDUnit& unit, TecRixIsolatedFDUnitType& type)
{
    type.SetHeight(unit.getHeight());
    const auto* pRectangle = rix_cast<Rix2RectangleSection>(unit.getSectionPtr());
    // A section of another shape also stays customized, and its outline is used in place of named
    // sizes.
    if (!pRectangle)
        return Usable;
    if (IsZero(pRectangle->getHeight()) || IsZero(pRectangle->getWidth()) || IsZero(unit.getHeight()))
        return Rejected(ZeroSize);
    type.SetFamilyName(ChooseFamilyName(RectangularFamily, {Tr(L"L1"), Tr(L"L2"), Tr(L"h")}));
    // Replaces the alien section, and this is what makes IsCustomized false for the type. The
    // constructor takes the width first.
    type.SetSection(std::make_unique<RixRectangularSection>(pRectangle->getWidth(), pRectangle->getHeight()));
    return Usable;
}

// Missing parameter objects skip the unit, while parameters that can't be used reject the whole
// foundation.
Verdict ReadSizes(const Rix2ParametricIsolatedFDUnit& unit, TecRixIsolatedFDUnitType& type)
{
    using namespace IsolatedFDBuildParams;
    const auto* pBuildParams = unit.getParamsPtr();
    TEC_RETURN_IF_NULL(pBuildParams, Skipped);
    const auto* pRixString = pBuildParams->getParamsPtr();
    TEC_RETURN_IF_NULL(pRixString, Skipped);

    const int kind = pBuildParams->getID();
    auto params = GetBuildParams(kind, vela::StringUtil::ToWString(pRixString->getValue()));
    // Tested before the empty check, so that this kind gets its own message even when its
    // parameters could not be read.
    if (kind == UnequalBrickFooting)
        return Rejected(L"不等高砖大放脚独立基础不支持导入");
    if (params.empty())
        return Rejected(L"参数化独立基础参数非法无法创建");

    const auto familyName =
        ParametricIsolatedFDUtils::GetParametricIsolatedFDUnitFamilyName(ParametricIsolatedFDUnitType{kind});
    type.SetIsParametric(true);
    type.SetParametricKind(kind);
    type.SetBuildParams(std::move(params));
    type.SetFamilyName(ChooseFamilyName(familyName, GetBuildParamNames(kind)));
    return Usable;
}

Verdict ReadUnitSizes(const Rix2Entity& unit, TecRixIsolatedFDUnitType& type)
{
    if (const auto* pSectionUnit = rix_cast<Rix2SectionIsolatedFDUnit>(&unit))
        return ReadSizes(*pSectionUnit, type);
    if (const auto* pCustomUnit = rix_cast<Rix2CustomIsolatedFDUnit>(&unit))
        return ReadSizes(*pCustomUnit, type);
    // Relies on ParseUnitType having checked that this is a foundation unit, and on the parametric
    // kind being the only one left after the two tests above. A further kind of unit would need
    // its own branch before this cast.
    return ReadSizes(static_cast<const Rix2ParametricIsolatedFDUnit&>(unit), type);
}

// True for types whose body comes from the outline of the unit. The answer decides how the type is
// created, which family it goes into and under which key its name is found, so all callers must
// use this one test.
bool IsCustomized(const TecRixIsolatedFDUnitType& type)
{
    return !type.GetIsParametric() && !SectionCast<RixRectangularSection>(type.GetSection());
}

// The insert point is the middle of the bounding box and not the centroid. An L-shape that spans 0
// to 4 in x and 0 to 2 in y gives (2, 1), wherever its notch is. Without an outline or with an
// empty box the result is the origin.
Vector3d CalcInsertPoint(vela::ElementId, const vela::IPolygon* pPolygon)
{
    TEC_RETURN_IF_NULL(pPolygon, Vector3d::Zero);
    const auto box = pPolygon->GetBox();
    TEC_RETURN_IF(box.IsEmpty(), L"pPolygon包围盒为空", Vector3d::Zero);
    return box.GetCenter();
}

} // namespace

RixIsolatedFDConverter::RixIsolatedFDConverter()
    : UnitConverter({EntityType::PointIsolatedFD, EntityType::FaceIsolatedFD, EntityType::SectionIsolatedFDUnit,
                     EntityType::CustomIsolatedFDUnit, EntityType::ParametricIsolatedFDUnit},
                    ImportStage, TypeKind::IsolatedFD)
{}

std::wstring RixIsolatedFDConverter::GetDisplayName() const
{
    return Label;
}

void RixIsolatedFDConverter::DisposeData()
{
    UnitConverter::DisposeData();
    // Both maps are keyed by entity ids, which can occur again in another import.
    m_foundationTypeGuids.Clear();
    m_unitTypeEntityIds.Clear();
}

// Builds a foundation type from its sub-entities. The type is added at the very end, so a unit
// that rejects the foundation leaves no foundation type behind.
bool RixIsolatedFDConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    if (!rix_cast<Rix2IsolatedFD>(pEntity) || !IsSupported(*pEntity) ||
        m_foundationTypeGuids.Contains(pEntity->getID()))
        return false;
    const auto units = RixImportUtil::GetRelationSubEntityIds(m_pRelationshipCenter, pEntity);
    TEC_RETURN_IF(units.empty(), NoUnits, false);
    auto name = RixImportUtil::GetRix2EntityName(pEntity);
    if (name.empty()) {
        // Only the log entry needs the level.
        const auto source = OpenOnLevel(*pEntity, levelId, m_pRelationshipCenter);
        return source && ReadName(*source);
    }

    auto opType = std::make_unique<TECRixIsolatedFDType>(IntToString(pEntity->getID()), Label, std::move(name));
    // Registered before the units are read, and it stays after a rejection. A second call with the
    // same id then returns early and does not log the rejection again.
    m_foundationTypeGuids[pEntity->getID()] = opType->GetGuid();
    auto grade = GetDefaultConcreteGrade();
    for (const auto* pSubEntity : units) {
        // A null sub-entity or one that OpenUnitType can't open is passed over, and the foundation
        // goes on without it. Only a false from ParseUnitType ends the parse.
        if (!pSubEntity)
            Warn(L"pSubEntity为空");
        else if (const auto unit = OpenUnitType(*pSubEntity, grade); unit && !ParseUnitType(*unit, *opType, levelId))
            return false;
    }
    opType->SetConcreGrade(std::move(grade));
    AddInstanceType(std::move(opType));
    return true;
}

// False when the unit costs the whole foundation.
bool RixIsolatedFDConverter::ParseUnitType(const UnitTypeSource& unit, TECRixIsolatedFDType& foundationType,
                                           const std::wstring& levelId)
{
    // An unknown kind of unit is logged and returns true, because it costs the unit but not the
    // foundation.
    TEC_RETURN_IF(!rix_cast<Rix2IsolatedFDUnit>(&unit.entity), L"未知的独立基础单元类型", true);
    // When an existing unit type can be joined, its sizes are not read again.
    if (!JoinUnitType(unit, UnitLabel)) {
        auto opType = std::make_unique<UnitType>(unit.id, UnitLabel, unit.typeName, 0);
        // The default section, which ReadSizes replaces when the unit turns out to be a rectangle.
        opType->SetSection(std::make_unique<RixAlienSectionType>());
        opType->SetLevelId(levelId);
        const Verdict verdict = ReadUnitSizes(unit.entity, *opType);
        if (verdict.pRejection)
            return RejectType(foundationType.GetGuid(), foundationType.GetType(), verdict.pRejection);
        // The unit type is dropped here before it is registered, and the foundation type gets no
        // reference to it.
        if (!verdict.isUsable)
            return true;
        AddUnitType(std::move(opType), unit, foundationType.GetType());
    }
    // The guid is there on both ways to this line: a joined type has been linked to unit.id, and a
    // new one has just been added under it.
    foundationType.AddUnitType(unit.id, *FindTypeGuid(unit.id));
    return true;
}

RixIsolatedFDConverter::Elevations
RixIsolatedFDConverter::GetIsolatedFDTopElevAndBottomElev(const Source<Rix2IsolatedFD>& source)
{
    return ReadElevations(source, source->getTopElevPtr(), source->getBottomElevPtr());
}

// Reads a placed foundation and hands its units to ParseUnit one by one. A unit that fails there
// does not stop the others.
bool RixIsolatedFDConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2IsolatedFD>(pEntity, levelId);
    const auto name = source ? ReadName(*source) : std::nullopt;
    // A foundation whose type was rejected is logged as bad data here, since the rejected type
    // itself was never added.
    if (!name || LogIfTypeRejected(*source, UnImportReason::BadData))
        return false;
    const auto* pTypeGuid = m_foundationTypeGuids.Find(source->typeKey);
    if (!pTypeGuid)
        return false;
    // Holds what all units of the foundation share: the name, the type and the bottom elevation
    // from which point units are placed.
    const ContainerSource foundation{*source, *name, *pTypeGuid, GetIsolatedFDTopElevAndBottomElev(*source).bottom};

    TEC_RETURN_IF(!FindType<TECRixIsolatedFDType>(*pTypeGuid), L"pInstanceType为空!", false);
    const auto units = RixImportUtil::GetRelationSubEntityIds(m_pRelationshipCenter, pEntity);
    TEC_RETURN_IF(units.empty(), NoUnits, false);
    for (const auto* pUnit : units) {
        if (pUnit)
            ParseUnit(foundation, *pUnit);
    }
    return true;
}

// Turns one placed unit into a record. Its type and name come from the entity that the
// relationship center links it to, its place and outline from its own shape.
void RixIsolatedFDConverter::ParseUnit(const ContainerSource& foundation, const Rix2Entity& entity)
{
    const auto* pParentEntity = RixImportUtil::GetEntity(m_pRelationshipCenter, &entity);
    TEC_RETURN_IF_NULL(pParentEntity);
    const int typeKey = RixImportUtil::GetEntId(m_pRelationshipCenter, &entity);
    auto* pUnitInsatnce = FindUnitType(typeKey);
    TEC_RETURN_IF_NULL(pUnitInsatnce);
    auto* pIsolatedFDUnitType = TypeCast<UnitType>(pUnitInsatnce);
    TEC_RETURN_IF_NULL(pIsolatedFDUnitType);
    // The record below gets the same entity id as its instance id, and that is the key
    // GetUnitTypeEntityId uses later.
    m_unitTypeEntityIds[entity.getID()] = typeKey;

    const auto* pUnit = rix_cast<Rix2IsolatedFDUnit>(&entity);
    if (!pUnit || !pUnit->hasShape())
        return;
    const auto* shape = pUnit->getShapePtr();
    TEC_RETURN_IF_NULL(shape);

    auto opUnit = std::make_unique<TecIsolatedFDUnit>(
        IntToString(entity.getID()), pIsolatedFDUnitType->GetGuid(),
        ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(pParentEntity)), foundation.source.levelId);
    const auto* pFace = rix_cast<Rix2FaceShape>(shape);
    // Whatever is not a face is read as a point shape, and ReadPointUnit returns false if it is
    // not one either.
    if (pFace ? !ReadFaceUnit(*opUnit, foundation, *pFace)
              : !ReadPointUnit(*opUnit, foundation, entity, *pIsolatedFDUnitType))
        return;
    LeaveOutline(*opUnit, *shape, pIsolatedFDUnitType->GetSection());
    SetOffsetAndParameters(*opUnit, foundation, pUnit->getBottomElev(), typeKey);
    AddIsolatedFD(foundation, std::move(opUnit));
}

bool RixIsolatedFDConverter::ReadFaceUnit(TecIsolatedFDUnit& unit, const ContainerSource& foundation,
                                          const Rix2FaceShape& shape)
{
    auto outline = ReadFaceOutline(shape);
    if (!outline)
        return false;
    // An outline that was found but can't be read is reported under the foundation's id and name;
    // one that is missing altogether just returns false above.
    if (!outline->IsReadable())
        return RejectTypeOutline(foundation.source.id, foundation.name, outline->error);
    // The outline must be in the unit before PlaceOnFace, which is given the unit and the shape
    // but no outline.
    unit.SetPolygon(std::move(outline->opPolygon));
    return PlaceOnFace(unit, shape).has_value();
}

bool RixIsolatedFDConverter::ReadPointUnit(TecIsolatedFDUnit& unit, const ContainerSource& foundation,
                                           const Rix2Entity& entity, const UnitType& type)
{
    const auto* pShape = rix_cast<Rix2PointShape>(entity.getShapePtr());
    // Only a unit with a section passes one on for its outline; for custom and parametric units
    // this is null.
    const auto* pSection = rix_cast<Rix2SectionIsolatedFDUnit>(&entity) ? type.GetSection() : nullptr;
    auto outline = pShape ? ReadPointOutline(*pShape, unit.GetInstanceId(), pSection) : std::nullopt;
    if (!outline)
        return false;
    if (!outline->IsReadable())
        return RejectTypeOutline(foundation.source.id, foundation.name, outline->error);

    unit.SetPolygon(std::move(outline->opPolygon));
    const auto system = PlaceAtPoint(unit, *pShape, foundation.bottom);
    // PlaceAtPoint has to run first, as it supplies the axes and the mirror flag used here.
    if (system && pShape->hasLocalCoordinate() && unit.GetIsMirror()) {
        // The outline takes the mirroring; only a parametric body is not made from it.
        unit.GetPolygonFW()->Transform(vela::Matrix4d::MakeMirror(Vector3d::Zero, system->GetY()));
        // Cleared for bodies made from the outline, which would otherwise be mirrored a second
        // time when the instance is made. Parametric units keep the flag.
        unit.SetIsMirror(type.GetIsParametric());
    }
    return system.has_value();
}

void RixIsolatedFDConverter::AddIsolatedFD(const ContainerSource& foundation, vela::OwnerPtr<TecIsolatedFDUnit> opUnit)
{
    AddUnit(foundation.source.id, foundation.typeGuid, foundation.source.levelId, std::move(opUnit));
}

std::vector<const TecIsolatedFD*> RixIsolatedFDConverter::GetIsolatedFDsOnLevel(const std::wstring& levelId) const
{
    return GetRecordsOnLevel<TecIsolatedFD>(levelId);
}

int RixIsolatedFDConverter::GetUnitTypeEntityId(const TecIsolatedFDUnit& unit) const
{
    return m_unitTypeEntityIds.Get(unit.GetInstanceId());
}

// Finds the type of a placed unit through m_unitTypeEntityIds. The foundation's type takes no part
// in the lookup but must exist and be of the right kind; otherwise the result is null.
const TecRixIsolatedFDUnitType* RixIsolatedFDConverter::GetUnitType(const TecIsolatedFD& foundation,
                                                                    const TecIsolatedFDUnit& unit) const
{
    const auto* pType = GetInstanceTypeById(foundation.GetInstanceTypeId());
    TEC_RETURN_IF(!pType, L"instanceType为空,instanceTypeId:" + foundation.GetInstanceTypeId(), nullptr);
    TEC_RETURN_IF(!TypeCast<TECRixIsolatedFDType>(pType), L"动态转换为pIsolatedFDType为空", nullptr);

    const int typeId = GetUnitTypeEntityId(unit);
    // An id of 0 is treated as no entry, and the unit then has no type.
    TEC_RETURN_IF_NULL(typeId, nullptr);
    const auto* pUnitInsatnce = FindUnitType(typeId);
    TEC_RETURN_IF_NULL(pUnitInsatnce, nullptr);
    const auto* pUnitType = TypeCast<UnitType>(pUnitInsatnce);
    TEC_RETURN_IF(!pUnitType, L"动态转换为pIsolatedFDUnitType为空:" + unit.GetName(), nullptr);
    return pUnitType;
}

void RixIsolatedFDConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyUnits(GetIsolatedFDsOnLevel(sourceLevelId), targetLevelId,
              [&](const TecIsolatedFDUnit& copy, const TecIsolatedFDUnit& unit) {
                  // The copy has an instance id of its own. Without this entry GetUnitType would
                  // return null for it, and the copied unit would never be created.
                  m_unitTypeEntityIds[copy.GetInstanceId()] = GetUnitTypeEntityId(unit);
              });
}

void RixIsolatedFDConverter::PostProcess()
{
    // The outlines are checked and centred first, so that foundations without a usable outline are
    // gone before the rest is moved to the insert point.
    CheckProfileAndLocationCurve();
    ApplyInsertPoint();
}

void RixIsolatedFDConverter::CheckProfileAndLocationCurve()
{
    std::vector<std::wstring> ids;
    ForEachUnit([&](const TecIsolatedFD& foundation, TecIsolatedFDUnit& unit) {
        if (unit.GetPolygon()) {
            CenterOutline(unit, CalcInsertPoint);
            return;
        }
        // The id is that of the foundation, so one unit without an outline removes the whole
        // foundation. Ids are collected and removed after the loop, because removing them inside
        // it would change the records being walked.
        ids.push_back(foundation.GetInstanceId());
        AddLogUnimportedInstance(Label, &unit, L"独立基础截面轮廓有问题");
    });
    RemoveInstancesById(m_instances, ids);
}

bool RixIsolatedFDConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateIsolatedFDTypes(pDoc);
}

// The rectangular and parametric unit types of the used foundation types, each once.
std::vector<const TecRixIsolatedFDUnitType*> RixIsolatedFDConverter::GetSharedUnitTypes() const
{
    std::vector<const UnitType*> unitTypes;
    IdMap<bool> isSeen;
    for (const auto* pFoundationType : GetUsedTypes<TECRixIsolatedFDType>()) {
        for (const auto& guid : pFoundationType->GetUnitTypeGuids()) {
            const auto* pUnitType = FindType<UnitType>(guid);
            // The exchange marks the guid as seen and returns the old state. A unit type used by
            // two foundations gives false and is added the first time, then gives true and is left
            // out. Customized types are ruled out before they are marked.
            if (!pUnitType)
                Warn(L"pUnitInsatnce为空");
            else if (!IsCustomized(*pUnitType) && !std::exchange(isSeen[guid], true))
                unitTypes.push_back(pUnitType);
        }
    }
    return unitTypes;
}

bool RixIsolatedFDConverter::CreateIsolatedFDTypes(vela::IDocument* pDoc)
{
    const auto sharedTypes = GetSharedUnitTypes();
    std::vector<RixParametricFDStrutureData> parametric;
    std::vector<RixRectFDStrutureData> rectangular;
    for (const auto* pType : sharedTypes) {
        const RixTypeParameterInfo info{RixInstanceType::NoSubType, pType->GetConcreGrade()};
        // The list holds no customized types, so a type without a rectangular section must be
        // parametric. The data takes the section's height before its width, the reverse of the
        // RixRectangularSection constructor.
        if (const auto* pSection = SectionCast<RixRectangularSection>(pType->GetSection()))
            rectangular.push_back({pType->GetGuid(), pType->GetFamilyName(), pType->GetType(), pSection->GetHeight(),
                                   pSection->GetWidth(), pType->GetHeight(), info});
        else
            parametric.push_back({pType->GetGuid(), pType->GetParametricKind(), pType->GetFamilyName(),
                                  pType->GetType(), pType->GetBuildParams(), info});
    }

    FamilyNames names(pDoc, Tr(L"自定义截面独立基础"));
    // Customized types are collected per unit and not per type, because each unit brings its own
    // outline.
    ForEachUnit([&](const TecIsolatedFD& foundation, TecIsolatedFDUnit& unit) {
        if (const auto* pType = GetUnitType(foundation, unit); pType && IsCustomized(*pType)) {
            // The unit is renamed after its type before AddCustomizedData receives it.
            unit.SetName(pType->GetType());
            AddCustomizedData(names, unit, *pType, pType->GetHeight(), RixInstanceType::NoSubType);
        }
    });

    const bool isCreated = RixTypeAndInstanceFactory::CreateIsolatedFDTypes(
        pDoc, m_customizedData, parametric, rectangular, GetAllTecInstanceTypes(), CheckUpdate());
    // The families are updated after the factory has run, since some of them may not exist before.
    for (const auto& data : m_customizedData)
        TecFamilyUtils::UpdataFamily(pDoc, data.familyName);
    for (const auto* pType : sharedTypes) {
        TecFamilyUtils::UpdataFamily(pDoc, pType->GetFamilyName());
        RecordTypeOnUpdate(pDoc, pType->GetFamilyName(), *pType);
    }
    RecordCustomizedTypes(pDoc);
    return isCreated;
}

ElementIds RixIsolatedFDConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateIsolatedFDInstances(pDoc));
}

ElementIds RixIsolatedFDConverter::CreateIsolatedFDInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    ForEachUnit([&](const TecIsolatedFD& foundation, const TecIsolatedFDUnit& unit) {
        CreateOrUpdateUnit(pDoc, foundation, unit, created);
    });
    return created;
}

// Places or updates one unit. A unit without a type or an input is left out, and the others go on.
void RixIsolatedFDConverter::CreateOrUpdateUnit(vela::IDocument* pDoc, const TecIsolatedFD& foundation,
                                                const TecIsolatedFDUnit& unit, ElementIds& created) const
{
    TEC_RETURN_IF(!GetInstanceTypeById(unit.GetInstanceTypeId()), L"pRixInstanceType是空指针");
    const auto* pType = GetUnitType(foundation, unit);
    const auto opInput = pType ? CreateInput(pDoc, unit, *pType) : nullptr;
    if (!opInput)
        return;

    if (const auto id = FindElementToUpdate(pDoc, unit); id.IsValid()) {
        // Joins are redone only after a successful update. An updated unit does not enter created.
        if (UpdateInstance(id, *opInput, unit, *pType, Rules))
            TecJoinUtils::CreateJoinsAndCuts(pDoc, id);
        return;
    }
    auto* pInstance = CreateOnePointInstance(*opInput, unit);
    TEC_RETURN_IF(!pInstance, Rules.failure);
    UpdateInstanceVolume(pInstance);
    TecJoinUtils::CreateJoinsAndCuts(pDoc, pInstance->GetElementId());
    FinishElement(Label, unit, pInstance->GetElementId(), created);
}

vela::OwnerPtr<vela::IOnePointInstanceInput>
RixIsolatedFDConverter::CreateInput(vela::IDocument* pDoc, const TecIsolatedFDUnit& unit, const UnitType& type) const
{
    // Shared types are named by the guid of the type. Customized ones are found by the instance id
    // of the unit, as each such unit has an entry of its own.
    if (!IsCustomized(type))
        return CreateUnitInput(pDoc, unit, type.GetFamilyName(), GetFamilyTypeById(type.GetGuid()), type.GetHeight());
    const auto* pFamilyName = FindCustomizedFamily(unit);
    // Null here means that CreateIsolatedFDTypes collected no family for this unit, and the caller
    // then skips it.
    TEC_RETURN_IF(!pFamilyName, L"该typeId不存在：" + unit.GetInstanceTypeId(), nullptr);
    return CreateUnitInput(pDoc, unit, *pFamilyName, GetFamilyTypeById(unit.GetInstanceId()), type.GetHeight());
}

vela::IInstance* RixIsolatedFDConverter::CreateOnePointInstance(const vela::IOnePointInstanceInput& input,
                                                                const TecIsolatedFDUnit& unit)
{
    const auto instance = BeginUnit(input, unit, Rules);
    // The material is set before regenerating, and a failure at either step gives null, which the
    // caller reports with Rules.failure.
    const bool isMade =
        instance && instance->SetTypeMaterial(ReadMaterialCodes(unit.GetParameters())) && instance->FlagAndRegenerate();
    return isMade ? instance->Get() : nullptr;
}

} // namespace tec
