/*
 * Imports pile caps, which are containers: the cap carries the name, type and level, while its
 * units carry the outline, the height and the element that is built. ParseEntity files a type for
 * the cap and one for each usable unit, and ParseEdo then files the units under their cap.
 * CreateType centres the outlines, removes caps with a unit that has none, applies the insert
 * point and creates the unit types from the remaining units. CreateInstance relies on the
 * customized data gathered there and disposes of everything at the end.
 */
#include "TecRixConverter/RixPileCapConverter.h"

#include "Constants.h"
#include "GeometricUtil.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/Common/UnitShapes.h"
#include "importer/FoundationTypeFactory.h"
#include "product/ElementUtils.h"
#include "product/ProfileLines.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Vector3d;
using vela::MathUtils::IsZero;

constexpr int ImportStage = 3;
constexpr int UnitSubType = 0;

constexpr wchar_t Label[] = L"桩承台";
constexpr wchar_t UnitLabel[] = L"桩承台单元";
constexpr wchar_t NoUnits[] = L"当前要导入的桩承台不包含子单元";
constexpr wchar_t UnknownUnit[] = L"未知的桩承台单元类型";
constexpr wchar_t BadOutline[] = L"截面轮廓有问题";
constexpr wchar_t FlatShape[] = L"桩承台的高度为0";

// Passed to creation and update alike, so both mirror a unit in the same way and report a failure
// in the same words.
constexpr UnitRules Rules{&PointInstance::MirrorWorldX, L"桩承台高度值不能为0", MissingTypeWarning::Plain,
                          L"生成桩承台失败"};

// Null for any section that is not a rectangle; ParseUnitType then files the unit type without an
// outline.
vela::OwnerPtr<vela::IPolygon> GetRectanglePolygon(const Rix2RectangleSection* pRectangle)
{
    if (!pRectangle)
        return nullptr;
    return GeometricUtil::ImportPolygonByInsAndSection(
        vela::Vector2d::Zero, RixRectangularSection(pRectangle->getWidth(), pRectangle->getHeight()));
}

// The box around all the lines. A curve that could not be made is reported and left out, so the
// box covers the remaining ones.
vela::Box3d MeasureLines(const std::vector<vela::IModelLine*>& lines)
{
    std::vector<vela::OwnerPtr<vela::IGraphicsCurve3d>> curves;
    for (const auto* pModelLine : lines)
        curves.push_back(vela::IGraphicsCurve3d::Create(vela::ICurve3d::Create(pModelLine->Edge())));
    TecGCurveOperator::Sort(curves);

    vela::Box3d box;
    for (const auto& pCurve : curves) {
        if (pCurve)
            box.MergeBox(pCurve->GetBox());
        else
            Warn(L"pCurve为空");
    }
    return box;
}

// The centre of the profile as the product draws it. The lines are only drawn to be measured.
Vector3d CalcInsertPoint(vela::IDocument* pDoc, vela::ElementId levelId, const vela::IPolygon* pPolygon)
{
    TEC_RETURN_IF_NULL(pDoc, Vector3d::Zero);
    TEC_RETURN_IF_NULL(pPolygon, Vector3d::Zero);
    // Works on a clone, so the outline of the unit is not touched by the measuring.
    const auto opSplit = GeometricUtil::SplitCircleByPolygon(pPolygon->Clone());
    std::vector<vela::IModelLine*> lines;
    TEC_RETURN_IF(!StructureProfileInstanceUtils::GenerateProfileCurvesFromPolygon(pDoc, opSplit.get(), levelId, lines),
                  L"ProfileCurves生成失败", Vector3d::Zero);

    // Measured before the loop below deletes the lines, since their edges are read from the
    // elements in the document.
    const auto center = MeasureLines(lines).GetCenter();
    for (const auto* pModelLine : lines)
        pDoc->DeleteElement(pModelLine->GetElementId());
    return center;
}

} // namespace

RixPileCapConverter::RixPileCapConverter()
    : UnitConverter({EntityType::PointPileCap, EntityType::FacePileCap, EntityType::SectionPileCapUnit,
                     EntityType::ParametricPileCapUnit, EntityType::CustomPileCapUnit},
                    ImportStage, TypeKind::PileCap)
{}

std::wstring RixPileCapConverter::GetDisplayName() const
{
    return Label;
}

bool RixPileCapConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2PileCap>(pEntity, levelId);
    if (!source || FindTypeGuid(source->id))
        return false;
    // A pile cap without units has nothing to build, so it does not even get a type.
    const auto units = RixImportUtil::GetRelationSubEntityIds(m_pRelationshipCenter, pEntity);
    TEC_RETURN_IF(units.empty(), NoUnits, false);
    const auto name = ReadName(*source);
    if (!name)
        return false;

    auto opType = std::make_unique<TECRixPileCapType>(source->id, Label, *name);
    // The guid is filed under the entity id before the units are parsed, while the type itself is
    // added only after all of them have passed.
    SetTypeGuid(source->id, opType->GetGuid());
    auto grade = GetDefaultConcreteGrade();
    for (const auto* pUnit : units) {
        // A unit that is null or cannot be opened is skipped and the pile cap goes on without it;
        // only a false from ParseUnitType ends the whole pile cap.
        const auto unit = pUnit ? OpenUnitType(*pUnit, grade) : std::nullopt;
        if (unit && !ParseUnitType(*unit, *opType))
            return false;
    }
    AddInstanceType(std::move(opType));
    return true;
}

// False when the unit costs the whole pile cap.
bool RixPileCapConverter::ParseUnitType(const UnitTypeSource& unit, const TECRixPileCapType& pileCapType)
{
    // An unknown kind of unit costs just that unit, hence true after the warning.
    TEC_RETURN_IF(!rix_cast<Rix2PileCapUnit>(&unit.entity), UnknownUnit, true);
    const auto* pSectionUnit = rix_cast<Rix2SectionPileCapUnit>(&unit.entity);
    const auto* pRectangle = pSectionUnit ? rix_cast<Rix2RectangleSection>(pSectionUnit->getSectionPtr()) : nullptr;
    // A rectangle with a side of 0, say 800 by 0, rejects the pile cap as a whole, not just the
    // unit.
    if (pRectangle && (IsZero(pRectangle->getWidth()) || IsZero(pRectangle->getHeight())))
        return RejectType(pileCapType.GetGuid(), pileCapType.GetType(), L"桩承台的长度或宽度为0");
    if (JoinUnitType(unit, UnitLabel))
        return true;

    auto opType = std::make_unique<TecRixPileCapUnitType>(unit.id, UnitLabel, unit.typeName);
    // Each new unit type gets this kind of section, even with a null outline, because ParseUnit
    // drops a unit whose type has no such section.
    opType->SetSection(std::make_unique<RixAlienSectionType>(GetRectanglePolygon(pRectangle)));
    // Custom means neither a rectangle nor a parametric unit, so a section unit with any other
    // section counts as custom too.
    opType->SetIsCustomSection(!pRectangle && !rix_cast<Rix2ParametricPileCapUnit>(&unit.entity));
    AddUnitType(std::move(opType), unit, pileCapType.GetType());
    return true;
}

RixPileCapConverter::Elevations RixPileCapConverter::GetPileCapTopElevAndBottomElev(const Source<Rix2PileCap>& source)
{
    return ReadElevations(source, source->getTopElevPtr(), source->getBottomElevPtr());
}

// Files the units of a pile cap that already has its type. One unit that cannot be read does not
// stop the others, and the result is still true.
bool RixPileCapConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenEntity<Rix2PileCap>(pEntity, levelId);
    const auto name = source ? ReadName(*source) : std::nullopt;
    // The name is empty when the source is, so the source is not dereferenced without a value. The
    // guid used below depends on FindInstanceType having succeeded.
    if (!name || !FindInstanceType(*source, UnImportReason::BadData))
        return false;
    const ContainerSource pileCap{*source, *name, *source->pTypeGuid, GetPileCapTopElevAndBottomElev(*source).bottom};

    const auto* pPileCapType = TypeCast<TECRixPileCapType>(GetRixInstanceTypeFW(Label, pileCap.name));
    TEC_RETURN_IF_NULL(pPileCapType, false);
    const auto units = RixImportUtil::GetRelationSubEntityIds(m_pRelationshipCenter, pEntity);
    TEC_RETURN_IF(units.empty(), NoUnits, false);
    for (const auto* pUnitEntity : units)
        ParseUnit(pileCap, pUnitEntity);
    return true;
}

// Turns one unit entity into a unit record under the pile cap. It reports no result, so a unit
// that is dropped leaves the rest of the pile cap as it is.
void RixPileCapConverter::ParseUnit(const ContainerSource& pileCap, const Rix2Entity* pUnitEntity)
{
    TEC_RETURN_IF_NULL(pUnitEntity);
    const auto name = RixImportUtil::GetRix2EntityName(pUnitEntity);
    if (name.empty())
        return;
    const auto* pUnit = rix_cast<Rix2PileCapUnit>(pUnitEntity);
    TEC_RETURN_IF(!pUnit, UnknownUnit);
    // The unit is opened on the level of its pile cap, so all the units of a cap share one level.
    const auto source = OpenOnLevel(*pUnit, pileCap.source.levelId, m_pRelationshipCenter);
    auto* pType = source ? TypeCast<TecRixPileCapUnitType>(FindUnitType(source->typeKey)) : nullptr;
    if (!pUnit->hasShape() || !pType)
        return;
    auto* pileCapUnitSection = SectionCast<RixAlienSectionType>(pType->GetSection());
    TEC_RETURN_IF_NULL(pileCapUnitSection);
    const auto* shape = pUnit->getShapePtr();
    TEC_RETURN_IF_NULL(shape);

    auto opUnit =
        std::make_unique<TecPileCapUnit>(source->id, pType->GetGuid(), ImportUtil::GetValidName(name), source->levelId);
    const auto* pFace = rix_cast<Rix2FaceShape>(shape);
    const auto* pPoint = rix_cast<Rix2PointShape>(shape);
    // A face shape is tried first, then a point shape; a unit with neither is not placed. Only the
    // point shape is given the bottom elevation of the pile cap.
    const bool isPlaced = pFace
                              ? ReadFaceUnit(*opUnit, *source, *pFace)
                              : pPoint && ReadPointUnit(*opUnit, *source, *pPoint, *pileCapUnitSection, pileCap.bottom);
    if (!isPlaced)
        return;
    LeaveOutline(*opUnit, *shape, pileCapUnitSection);
    SetOffsetAndParameters(*opUnit, pileCap, pUnit->getBottomElev(), source->typeKey);
    // The link to the unit type: AddTypeData finds the type again by this id.
    opUnit->SetUnitEntityId(IntToString(source->typeKey));
    AddPileCap(pileCap, std::move(opUnit));
}

// Fills the unit from a face shape, whose thickness becomes the height. An unreadable outline or a
// thickness of 0 is logged as bad data.
bool RixPileCapConverter::ReadFaceUnit(TecPileCapUnit& unit, const ParseSource& source, const Rix2FaceShape& shape)
{
    auto outline = ReadFaceOutline(shape);
    if (!outline)
        return false;
    if (!outline->IsReadable())
        return RejectEntity(source, unit.GetName(), BadOutline, UnImportReason::BadData);
    if (IsZero(shape.getThickness()))
        return RejectEntity(source, unit.GetName(), FlatShape, UnImportReason::BadData);

    unit.SetPolygon(std::move(outline->opPolygon));
    const auto system = PlaceOnFace(unit, shape);
    if (!system)
        return false;
    unit.SetBaseInsertPoint(system->GetZ());
    unit.SetHeight(shape.getThickness());
    return true;
}

// Fills the unit from a point shape. The section of the type is used only for a section unit; for
// other kinds the outline is read without it.
bool RixPileCapConverter::ReadPointUnit(TecPileCapUnit& unit, const ParseSource& source, const Rix2PointShape& shape,
                                        const RixSection& section, double bottom)
{
    if (IsZero(shape.getHeight()))
        return RejectEntity(source, unit.GetName(), FlatShape, UnImportReason::BadData);
    auto outline =
        ReadPointOutline(shape, source.id, rix_cast<Rix2SectionPileCapUnit>(source.pEntity) ? &section : nullptr);
    if (!outline)
        return false;
    // An outline without a polygon is logged as a rejection, whereas a missing outline above ends
    // without a further entry here.
    if (!outline->opPolygon)
        return RejectEntity(source, unit.GetName(), BadOutline, UnImportReason::BadData);

    unit.SetPolygon(std::move(outline->opPolygon));
    const auto system = PlaceAtPoint(unit, shape, bottom);
    if (!system)
        return false;
    unit.SetBaseInsertPoint(system->GetZ());
    unit.SetHeight(shape.getHeight());
    // Mirroring turns the sense of rotation, so the angle is taken off the plan angle: 2.0 and 0.5
    // give 1.5. It has to follow PlaceAtPoint, which supplies the coordinate system and is given
    // the unit to place.
    if (shape.hasLocalCoordinate() && unit.GetIsMirror())
        unit.SetAngle(GetPlanAngle(*system) - unit.GetAngle());
    return true;
}

void RixPileCapConverter::AddPileCap(const ContainerSource& pileCap, vela::OwnerPtr<TecPileCapUnit> opUnit)
{
    // Filed under the id, type and level of the pile cap, not those of the unit, so that its units
    // stay together.
    AddUnit(pileCap.source.id, pileCap.typeGuid, pileCap.source.levelId, std::move(opUnit));
}

std::vector<const TecPileCap*> RixPileCapConverter::GetPileCapsOnLevel(const std::wstring& levelId) const
{
    return GetRecordsOnLevel<TecPileCap>(levelId);
}

void RixPileCapConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    // The copy needs the unit entity id as well, or AddTypeData would find no unit type for it and
    // the copied unit would get no customized data.
    CopyUnits(GetPileCapsOnLevel(sourceLevelId), targetLevelId,
              [](TecPileCapUnit& copy, const TecPileCapUnit& unit) { copy.SetUnitEntityId(unit.GetUnitEntityId()); });
}

void RixPileCapConverter::PostProcess(vela::IDocument* pDoc)
{
    // The outlines are checked first, so that pile caps about to be removed are gone before the
    // insert point is applied.
    CheckProfileAndLocationCurve(pDoc);
    ApplyInsertPoint();
}

// Centres each usable outline and collects the pile caps that have a unit without one. A single
// such unit is enough to remove the whole pile cap.
void RixPileCapConverter::CheckProfileAndLocationCurve(vela::IDocument* pDoc)
{
    std::vector<std::wstring> ids;
    std::vector<std::wstring> typeGuids;
    ForEachUnit([&](const TecPileCap& pileCap, TecPileCapUnit& unit) {
        if (unit.GetPolygon() && !unit.GetPolygon()->IsEmpty()) {
            CenterOutline(unit, [&](vela::ElementId levelId, const vela::IPolygon* pPolygon) {
                return CalcInsertPoint(pDoc, levelId, pPolygon);
            });
            return;
        }
        ids.push_back(pileCap.GetInstanceId());
        typeGuids.push_back(pileCap.GetInstanceTypeId());
        AddLogUnimportedInstance(Label, &pileCap, L"桩承台截面轮廓有问题");
    });
    // Removed only after the walk, because this erases from the very records the walk goes
    // through.
    if (!ids.empty())
        RemovePileCaps(ids, std::move(typeGuids));
}

// A type stays for as long as another pile cap uses it.
void RixPileCapConverter::RemovePileCaps(const std::vector<std::wstring>& ids, std::vector<std::wstring> typeGuids)
{
    // The records have to go first, so that those left over show which types are still needed.
    RemoveInstancesById(m_instances, ids);
    IdMap<bool> isInUse;
    for (const auto& opRecord : m_instances)
        isInUse[opRecord->GetInstanceTypeId()] = true;
    // Takes the types still in use off the list of removals. If caps A and B share a type and only
    // A goes, B keeps the guid in isInUse and the type stays.
    std::erase_if(typeGuids, [&](const std::wstring& guid) { return isInUse.Contains(guid); });
    RemoveInstanceTypesByGuid(GetAllTecInstanceTypesFW(), typeGuids);
}

bool RixPileCapConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess(pDoc);
    return CreatePileCapTypes(pDoc);
}

bool RixPileCapConverter::CreatePileCapTypes(vela::IDocument* pDoc)
{
    FamilyNames names(pDoc, Tr(L"自定义截面承台"));
    ForEachUnit([&](const TecPileCap& pileCap, TecPileCapUnit& unit) { AddTypeData(names, pileCap, unit); });
    // Sorting by instance id makes the order in which types are created independent of the order
    // in which the units were read.
    std::ranges::sort(m_customizedData, {}, &RixCustomizedFDStrutureData::instanceId);

    const bool isCreated = RixTypeAndInstanceFactory::CreateCustomizedSectionlPileType(
        pDoc, m_customizedData, GetAllTecInstanceTypes(), CheckUpdate(), false);
    for (const auto& data : m_customizedData)
        TecFamilyUtils::UpdataFamily(pDoc, data.familyName);
    RecordCustomizedTypes(pDoc);
    return isCreated;
}

void RixPileCapConverter::AddTypeData(FamilyNames& names, const TecPileCap& pileCap, TecPileCapUnit& unit)
{
    TEC_RETURN_IF(!FindType<TECRixPileCapType>(pileCap.GetInstanceTypeId()), L"pPileCapType是空指针");
    auto* pType = FindUnitType(unit.GetUnitEntityId());
    if (!pType)
        return;
    auto* pPileCapUnitType = TypeCast<TecRixPileCapUnitType>(pType);
    TEC_RETURN_IF_NULL(pPileCapUnitType);

    // The grade becomes part of the unit name, so equal names with different concrete grades stay
    // apart. The name is changed in place, so a second run would start from the longer name.
    unit.SetName(ImportUtil::CombineGenerateNewName(unit.GetName(), L"-" + pType->GetConcreGrade(), L"", L""));
    pPileCapUnitType->SetType(unit.GetName());
    // Comes after the renaming, as it is given the unit and the type with their final names.
    AddCustomizedData(names, unit, *pPileCapUnitType, unit.GetHeight(), UnitSubType);
}

ElementIds RixPileCapConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreatePileCapInstances(pDoc));
}

ElementIds RixPileCapConverter::CreatePileCapInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    ForEachUnit([&](const TecPileCap&, const TecPileCapUnit& unit) { CreateOrUpdateUnit(pDoc, unit, created); });
    return created;
}

// Brings one unit into the document. The input is made once and serves both the update of an
// earlier element and the creation of a new one.
void RixPileCapConverter::CreateOrUpdateUnit(vela::IDocument* pDoc, const TecPileCapUnit& unit,
                                             ElementIds& created) const
{
    const auto* pType = GetInstanceTypeById(unit.GetInstanceTypeId());
    TEC_RETURN_IF(!pType, L"该instanceType为空");
    // Known only after CreateType, which gathers the customized data with the family names.
    const auto* pFamilyName = FindCustomizedFamily(unit);
    TEC_RETURN_IF(!pFamilyName, L"该typeId不存在：" + unit.GetInstanceTypeId());
    // The family type is found by the id of the unit and not by that of its type, since each unit
    // has its own entry in the customized data.
    const auto opInput =
        CreateUnitInput(pDoc, unit, *pFamilyName, GetFamilyTypeById(unit.GetInstanceId()), unit.GetHeight());
    if (!opInput)
        return;

    // An existing element is updated with the same rules and never reaches the creation below, so
    // no second element appears for the unit.
    if (const auto id = FindElementToUpdate(pDoc, unit); id.IsValid()) {
        UpdateInstance(id, *opInput, unit, *pType, Rules);
        return;
    }
    auto* pInstance = CreateOnePointInstance(*opInput, unit);
    TEC_RETURN_IF(!pInstance, Rules.failure);
    UpdateInstanceVolume(pInstance);
    FinishElement(Label, unit, pInstance->GetElementId(), created);
}

// BeginUnit sets up the instance from the input and the unit, and the regeneration follows as the
// last step. Null when either fails.
vela::IInstance* RixPileCapConverter::CreateOnePointInstance(const vela::IOnePointInstanceInput& input,
                                                             const TecPileCapUnit& unit)
{
    const auto instance = BeginUnit(input, unit, Rules);
    return instance && instance->FlagAndRegenerate() ? instance->Get() : nullptr;
}

} // namespace tec
