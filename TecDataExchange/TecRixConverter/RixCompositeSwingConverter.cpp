/*
 * Turns bay window entities into point instances that are hosted by walls and cut an opening in
 * them. Parsing first registers a type or rejects the entity, then stores a record with position,
 * angle, mirror flag and bottom elevation. CreateType settles the insert points and makes the
 * family types, and has to precede CreateInstance, which looks the family up by name.
 * CreateInstance goes through the same records, updates the element of an earlier import where
 * there is one, and otherwise picks a wall at the recorded position and places a new instance on
 * it.
 */
#include "TecRixConverter/RixCompositeSwingConverter.h"

#include "TecRixConverter/Common/OpeningConverter.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/Common/PointFamily.h"
#include "importer/TecArchitectureTypeFactory.h"
#include "product/Categories.h"
#include "rix/Openings.h"
#include "vela/model/ElementOpening.h"

namespace tec {
namespace {

using vela::Constants::MATH_2PI;

constexpr int ImportStage = 3;
constexpr wchar_t Label[] = L"飘窗";
constexpr int RectangularBayWindow = 179;
// In radians, a little more than half a degree.
constexpr double SameDirectionTolerance = 0.01;

// Into [0, 2 pi], give or take the noise. Of the whole turns, just one counts as none.
double NormalizeAngle(double angle)
{
    constexpr double Noise = 1e-9;
    if (std::abs(angle - MATH_2PI) < Noise)
        return 0;
    // The remainder keeps the sign of the angle: -pi/2 stays -pi/2 here and is lifted to 3 pi/2
    // below. An angle of 4 pi leaves 0 but lies above a full turn, so it comes back as 2 pi.
    const double rest = std::fmod(angle, MATH_2PI);
    return rest < -Noise || (angle > MATH_2PI && rest <= Noise) ? rest + MATH_2PI : rest;
}

// From the start of the wall to its end, also for an arc.
std::optional<double> GetWallAngle(const vela::IInstance* pHostInstance)
{
    TEC_RETURN_IF_NULL(pHostInstance, std::nullopt);
    const auto* posBehavior = pHostInstance->GetPositionBehavior();
    TEC_RETURN_IF(!posBehavior, L"无效posBehavior", std::nullopt);
    const vela::IPositionCurve2d* pPositionCurve = posBehavior->GetCurve();
    TEC_RETURN_IF_NULL(pPositionCurve, std::nullopt);
    const vela::Edge2d& axis = pPositionCurve->Edge();
    return vela::Vector2dUtils::GetAngle(vela::Vector2d::UnitX, (axis.end - axis.start).Normalized());
}

// True when the window already runs along the wall or its mirror sign could be set. False also
// when the wall has no readable direction, and the caller then gives up the window.
bool MirrorAgainstWall(const PointInstance& instance, const vela::IInstance* pWall, double angle)
{
    const auto wallAngle = GetWallAngle(pWall);
    if (!wallAngle)
        return false;
    // The difference is brought into [-pi, pi], so directions on either side of zero count as
    // close: 0.001 against a wall at 6.282 gives about 0.002 and not -6.281. Every turn beyond the
    // tolerance asks for the mirror sign, not just the opposite direction.
    const double turn = std::remainder(NormalizeAngle(angle) - *wallAngle, MATH_2PI);
    return vela::MathUtils::IsZero(turn, SameDirectionTolerance) || instance.SetMirrorSign();
}

} // namespace

RixCompositeSwingConverter::RixCompositeSwingConverter()
    : ConverterFrame({EntityType::CompositeSwingWin}, ImportStage, TypeKind::CompositeSwingWin)
{}

std::wstring RixCompositeSwingConverter::GetDisplayName() const
{
    return Label;
}

bool RixCompositeSwingConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    const auto* pBayWindow = rix_cast<Rix2CompositeSwingWin>(pEntity);
    // An entity that already has a type is not given a second one.
    if (!pBayWindow || FindTypeGuid(pEntity->getID()))
        return false;

    const std::wstring id = IntToString(pEntity->getID());
    std::wstring typeName = ReadValidName(*pEntity, L"无名飘窗");
    const Rix2BuildParams* pBuildParams = pBayWindow->getBuildParamsPtr();
    TEC_RETURN_IF_NULL(pBuildParams, false);
    if (pBuildParams->getID() != RectangularBayWindow)
        return RejectType(id, std::move(typeName), L"暂不支持除矩形飘窗外的其它飘窗");

    // On an update the level name becomes part of the type name, so that equal names on two levels
    // stay apart: A on level F2 becomes A_F2.
    if (CheckUpdate())
        typeName += UnlessHeld(typeName, L"_" + RixLevelsConverter::GetInstance()->GetLevelNameById(levelId));
    // Entities with the same label and type name share one type; a new one is added only when
    // there is none to join.
    if (!JoinType(GetRixInstanceTypeFW(Label, typeName), id))
        AddType(std::make_unique<TecRixCompositeSwingWinType>(id, Label, std::move(typeName)));
    return true;
}

bool RixCompositeSwingConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Rix2CompositeSwingWin>(pEntity, levelId);
    if (!source)
        return false;
    const Rix2Shape* shape = pEntity->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pPointShape = rix_cast<Rix2SectionPointShape>(shape);
    TEC_RETURN_IF(!pPointShape, L"未知的窗的形体类型", true);
    const auto placement = ReadPointPlacement(*pPointShape);
    // A placement that cannot be read leaves no record and makes the result false.
    if (placement)
        AddCompositeSwing(*source, *placement, (*source)->getAboveFloorHeight());
    return placement.has_value();
}

void RixCompositeSwingConverter::AddCompositeSwing(const ParseSource& source, const PointPlacement& placement,
                                                   double bottomElevation)
{
    auto opBay = std::make_unique<TecCompositeSwingWin>(source.id, *source.pTypeGuid, source.levelId);
    // The height here is that of the level alone. The bottom elevation is stored separately and
    // enters as the offset when the instance is created.
    opBay->SetPosition({placement.insertPoint, source.pLevel->GetHeight()});
    opBay->SetHostId(RixImportUtil::GetHostId(m_pRelationshipCenter, source.pEntity));
    opBay->SetAngle(placement.angle);
    opBay->SetIsMirror(placement.isMirror);
    opBay->SetBottomElevation(bottomElevation);
    AddRecord(std::move(opBay));
}

void RixCompositeSwingConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecordsOntoBottom<TecCompositeSwingWin>(sourceLevelId, targetLevelId);
}

void RixCompositeSwingConverter::PostProcess(const vela::IDocument* pDoc)
{
    // The walls are regenerated only if insert points were applied, and before any window picks
    // its wall.
    if (ApplyInsertPoint())
        RegenerateWalls(pDoc);
}

void RixCompositeSwingConverter::RegenerateWalls(const vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc);
    const auto* pRegenerator = pDoc->GetRegenerator();
    TEC_RETURN_IF_NULL(pRegenerator);
    for (const vela::IElement* pWall :
         TecCategoryUtils::GetElementsByCategory(pDoc, vela::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL))
        pRegenerator->RegenerateElement(pWall->GetElementId());
}

bool RixCompositeSwingConverter::CreateType(vela::IDocument* pDoc)
{
    // Has to come first, since it settles the records before anything is created from them.
    PostProcess(pDoc);
    return CreateCompositeSwingTypes(pDoc);
}

bool RixCompositeSwingConverter::CreateCompositeSwingTypes(vela::IDocument* pDoc)
{
    const auto types = GetUsedTypes<TecRixCompositeSwingWinType>();
    std::vector<std::wstring> typeNames;
    for (const auto* pType : types)
        typeNames.push_back(pType->GetType());
    // The result is kept until the end, so the types are recorded for an update even when the
    // factory reports a failure.
    const bool isCreated = TecArchitectureTypeFactory::Get()->CreateDefaultCompositeSwingWinType(pDoc, typeNames);

    const std::wstring familyName = Tr(Label);
    for (const auto* pType : types)
        RecordTypeOnUpdate(pDoc, familyName, *pType);
    return isCreated;
}

ElementIds RixCompositeSwingConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateCompositeSwingInstances(pDoc));
}

ElementIds RixCompositeSwingConverter::CreateCompositeSwingInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    // Looked up once for all records. A missing family stops only the creation of new windows;
    // earlier elements are still updated.
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, Tr(Label));
    ForEachRecord<TecCompositeSwingWin>([&](const TecCompositeSwingWin& bay) {
        const RixInstanceType* pRixInstanceType = GetInstanceTypeById(bay.GetInstanceTypeId());
        TEC_RETURN_IF_NULL(pRixInstanceType);
        // Only windows without an earlier element are created, so updated ones do not enter the
        // returned ids.
        if (!UpdateEarlierElement(pDoc, bay, *pRixInstanceType))
            CreateBayWindow(pDoc, bay, pFamily, created);
    });
    return created;
}

// False when there is none.
bool RixCompositeSwingConverter::UpdateEarlierElement(vela::IDocument* pDoc, const TecCompositeSwingWin& bay,
                                                      const RixInstanceType& type) const
{
    vela::ElementId id = FindElementToUpdate(pDoc, bay);
    if (!id.IsValid())
        return false;
    RixImportUtil::UpdateInstanceTypeIdByName(pDoc, id, type.GetRixId(), type.GetType(), L"", true);
    UpdateInstance(pDoc, id, &bay);
    return true;
}

void RixCompositeSwingConverter::CreateBayWindow(vela::IDocument* pDoc, const TecCompositeSwingWin& bay,
                                                 const vela::IFamily* pFamily, ElementIds& created) const
{
    TEC_RETURN_IF_NULL(pFamily);
    const vela::ElementId levelId = RixLevelsConverter::GetInstance()->GetLevelId(bay.GetLevelId());
    std::wstring familyTypeName = GetFamilyTypeById(bay.GetInstanceTypeId());
    const vela::ElementId wallId = GetHostWallAtPoint(pDoc, bay.GetPosition());
    // Without a wall nothing is created. The level element is fetched only to name the level in
    // the log entry.
    if (!wallId.IsValid()) {
        const vela::IElement* pLevel = pDoc->GetElement(levelId);
        TEC_RETURN_IF_NULL(pLevel);
        GetImportLog().AddUnimportedInstance(Label, std::move(familyTypeName), pLevel->GetName(), L"飘窗的主体墙未找到",
                                             bay.GetInstanceId(), UnImportReason::BadData);
        return;
    }

    // The type name is moved here or into the log entry above, never both, as that branch returns.
    const auto opInput = CreatePointInput(pDoc, levelId, *pFamily, std::move(familyTypeName),
                                          {.position = bay.GetPosition(), .offset = bay.GetBottomElevation()});
    const vela::IInstance* pInstance = CreateOnePointInstance(opInput.get(), wallId, bay.GetAngle());
    TEC_RETURN_IF(!pInstance, L"生成飘窗失败");
    FinishElement(Label, bay, pInstance->GetElementId(), created);
}

vela::ElementId RixCompositeSwingConverter::GetHostWallAtPoint(const vela::IDocument* pDoc, const vela::Vector3d& point)
{
    vela::ElementId wallId;
    return RixImportUtil::GetPickResult(pDoc, point, wallId) ? wallId : vela::ElementId::InvalidID;
}

vela::IInstance* RixCompositeSwingConverter::CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput,
                                                                    vela::ElementId wallId, double angle)
{
    // Checked before the instance exists, so a bad angle leaves nothing behind in the document.
    TEC_RETURN_IF(!vela::MathUtils::IsValid(angle), L"飘窗的角度无效", nullptr);
    const auto instance = PointInstance::Create(pInput, FindInputType(pInput));
    if (!instance)
        return nullptr;
    vela::IInstance* pInstance = instance->Get();
    // The host must be known before the instance can be placed on the host's curve.
    pInstance->SetHostId(wallId);
    // Each step runs only if the one before it succeeded. The mirror test comes last and takes its
    // direction from the same wall.
    if (!instance->SetStorey() || !instance->PlaceOnHostCurve() ||
        !MirrorAgainstWall(*instance, pInput->pDocument->GetElement<vela::IInstance>(wallId), angle))
        return nullptr;
    // Cut only once the window is in place; the regeneration that follows then includes the
    // opening.
    vela::IElementOpening::Create(pInput->pDocument, pInstance->GetElementId(), wallId, true);
    return instance->FlagAndRegenerate() ? pInstance : nullptr;
}

} // namespace tec
