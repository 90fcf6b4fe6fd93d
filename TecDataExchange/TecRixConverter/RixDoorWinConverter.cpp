/*
 * Splits each door-window entity into a door record and a window record, and later creates one
 * element for each. ParseEntity files a type for each part under a generated id, and ParseEdo
 * needs both ids to add the two openings, which start from the same insert point. CreateType then
 * runs the position checks before it makes the types, so it has to come before CreateInstance.
 * Those checks note the parts that miss their wall, and CreateInstance looks for another wall for
 * just these.
 */
#include "TecRixConverter/RixDoorWinConverter.h"

#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/ContinuingWall.h"
#include "importer/ImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"

namespace tec {
namespace {

bool IsDoor(const OpeningKind& kind)
{
    return kind.code == RixOpeningKind::Door;
}

// 1 for a part that lies towards the end of the wall and -1 towards its start; 0 when the file does not tell.
double GetSide(const RixWallOpening& part)
{
    // The stored position is that of the window, so the door takes the opposite sign. With
    // TowardsEnd the window gets 1 and the door -1; with TowardsStart it is the other way round.
    const double windowSide = part.GetKind() == RixOpeningKind::Window ? 1 : -1;
    switch (part.GetWinPosition()) {
    case RixWinPositionEnum::TowardsStart:
        return -windowSide;
    case RixWinPositionEnum::TowardsEnd:
        return windowSide;
    }
    return 0;
}

} // namespace

RixDoorWinConverter::RixDoorWinConverter() : OpeningConverter(EntityType::PointDoorWin, Verdict::Stays) {}

void RixDoorWinConverter::DisposeData()
{
    // The set holds bare pointers to the opening records, so it is emptied before the base
    // disposes of its data.
    m_partsWithoutHost = {};
    m_partIds.Clear();
    OpeningConverter::DisposeData();
}

bool RixDoorWinConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    const auto* pDoorWin = rix_cast<Rix2PointDoorWin>(pEntity);
    // An entity whose id is already filed is refused, so its parts do not get a second pair of
    // generated ids.
    if (!pDoorWin || m_partIds.Contains(pEntity->getID()))
        return false;

    // Door and window share the width, and the window loses the height below it. An opening 2400
    // wide and 2100 high with a window 1500 wide at 900 above the floor gives a door of 900 by
    // 2100 and a window of 1500 by 1200.
    const vela::RectSize door{pDoorWin->getOpeningWidth() - pDoorWin->getWinWidth(), pDoorWin->getHeight()};
    const vela::RectSize window{pDoorWin->getWinWidth(), pDoorWin->getHeight() - pDoorWin->getWinAboveFloorHeight()};
    // The entry exists before either part is parsed. When the door fails, the window is not tried
    // and its id stays 0, which makes ParseEdo turn the entity away.
    PartIds& ids = m_partIds[pEntity->getID()];
    return ParsePartType(DOOR_KIND, *pEntity, levelId, door, ids.door) &&
           ParsePartType(WINDOW_KIND, *pEntity, levelId, window, ids.window);
}

// The entity's id cannot be the guid of two type records, so each takes the id of its part.
bool RixDoorWinConverter::ParsePartType(const OpeningKind& kind, const Rix2Entity& entity, const std::wstring& levelId,
                                        const vela::RectSize& size, int& partId)
{
    std::wstring partKey = ImportUtil::GenInstanceId(static_cast<int>(kind.code));
    // The id is handed out before the size check, so ParseEdo has something to look up even for a
    // part that is refused here.
    partId = StringToInt(partKey);
    const std::wstring name = ReadValidName(entity, kind.defaultName);
    if (!CheckSize(kind, partKey, name, size))
        return false;

    // Both parts read their name from the same entity, so the letter and the size in the suffix
    // help to tell the two types apart.
    const std::wstring sizeSuffix = (IsDoor(kind) ? L"_M_" : L"_C_") + GetOpeningSizeText(size);
    const std::wstring levelSuffix =
        CheckUpdate() ? L"_" + RixLevelsConverter::GetInstance()->GetLevelNameById(levelId) : L"";
    std::wstring typeName =
        ImportUtil::CombineGenerateNewName(name, UnlessHeld(name, sizeSuffix), UnlessHeld(name, levelSuffix), {});
    // A type of this name may already be there from another entity. The part id is then pointed at
    // that type's guid, and no second record is added.
    if (const RixInstanceType* pExisting = GetRixInstanceType(kind.recordName, typeName))
        SetTypeGuid(partId, pExisting->GetGuid());
    else
        AddOpeningType(kind, std::move(partKey), std::move(typeName), size);
    return true;
}

bool RixDoorWinConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2PointDoorWin>(pEntity, levelId);
    if (!source || LogIfTypeRejected(*source, UnImportReason::BadData))
        return false;
    const PartIds ids = m_partIds.Get(source->typeKey);
    // An id of 0 means that ParseEntity did not get as far as that part. Both parts must have a
    // usable type, or neither is added.
    if (ids.door == 0 || ids.window == 0 || LogIfPartRejected(*source, ids))
        return false;

    const Rix2Shape* shape = pEntity->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pPointShape = rix_cast<Rix2SectionPointShape>(shape);
    TEC_RETURN_IF(!pPointShape, L"未知的窗的形体类型", false);
    const auto placement = ReadPointPlacement(*pPointShape);
    if (placement)
        AddParts(*source, ids, placement->insertPoint);
    return placement.has_value();
}

bool RixDoorWinConverter::LogIfPartRejected(ParseSource source, const PartIds& ids) const
{
    // The source is taken by value, so its type key can be swapped for each part without touching
    // the caller's. The loop stops at the first refused part, so an entity is logged at most once
    // here.
    for (const int partId : {ids.door, ids.window}) {
        source.typeKey = partId;
        if (LogIfTypeRejected(source, UnImportReason::BadData))
            return true;
    }
    return false;
}

// The parts lie where the sizes of their types put them, and those are the definition's.
void RixDoorWinConverter::AddParts(const Source<Rix2PointDoorWin>& source, const PartIds& ids,
                                   const vela::Vector2d& insertPoint)
{
    // An entity without a definition of this kind supplies the sizes itself.
    const auto* pDefinition = rix_cast<Rix2PointDoorWin>(source->getDefinitionPtr());
    const Rix2PointDoorWin& typeSide =
        pDefinition ? *pDefinition : static_cast<const Rix2PointDoorWin&>(*source.pEntity);
    // A window position set on the instance wins over that of the definition.
    const auto winPosition = static_cast<RixWinPositionEnum>(source->hasWinPosition() ? source->getWinPosition()
                                                                                      : typeSide.getWinPosition());
    // Both parts get the same insert point. Each also carries the width of the other part, which
    // is needed later to move it to its own middle.
    const auto addPart = [&](RixOpeningKind kind, int partId, double otherWidth, double levelOffset) {
        AddOpening(std::make_unique<RixWallOpening>(source.id, *FindTypeGuid(partId), source.levelId, kind, winPosition,
                                                    otherWidth),
                   source, insertPoint, levelOffset);
    };
    // The window's height above the floor is counted from the door sill. With a sill of 100 and a
    // window at 900, the door is offset by 100 and the window by 1000.
    const double doorSill = source->getDoorAboveFloorHeight();
    addPart(RixOpeningKind::Door, ids.door, typeSide.getWinWidth(), doorSill);
    addPart(RixOpeningKind::Window, ids.window, typeSide.getOpeningWidth() - typeSide.getWinWidth(),
            doorSill + typeSide.getWinAboveFloorHeight());
}

void RixDoorWinConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyOpenings(DOOR_KIND, sourceLevelId, targetLevelId);
    CopyOpenings(WINDOW_KIND, sourceLevelId, targetLevelId);
}

void RixDoorWinConverter::PostProcess()
{
    NormalizeDecimal();
    // The checks below work on the applied insert points, so they are skipped when these could not
    // be applied.
    if (!ApplyInsertPoint())
        return;
    CheckPositions(DOOR_KIND);
    CheckPositions(WINDOW_KIND);
}

bool RixDoorWinConverter::PrepareCheck(RixWallOpening& part, const RixWall& wall)
{
    // A door skips the base check, while a window has to pass it before it is moved.
    return (part.GetKind() == RixOpeningKind::Door || OpeningConverter::PrepareCheck(part, wall)) &&
           CalculateInsertPoint(part, wall);
}

// From the middle of the whole opening to the middle of the part, which is half the other part's width away.
bool RixDoorWinConverter::CalculateInsertPoint(RixWallOpening& part, const RixWall& wall)
{
    const vela::ICurve3d* pLocationCurve = wall.GetLocationCurve();
    TEC_RETURN_IF_NULL(pLocationCurve, false);
    const double side = GetSide(part);
    // With side 0 the part stays in the middle of the whole opening.
    if (side != 0 && vela::MathUtils::IsValid(pLocationCurve->GetLength())) {
        // Take a door of 900 and a window of 1500 towards the end of the wall. The door moves by
        // -1 * 1500 / 2 = -750 and the window by 900 / 2 = 450, so in an opening from -1200 to
        // 1200 they meet at -300.
        const double parameter =
            pLocationCurve->GetParameter(part.GetPosition()) + side * part.GetInsertPointOffset() / 2;
        // Only the plan point follows the wall curve; the height is kept.
        part.SetPosition({pLocationCurve->GetPoint(parameter).Vec2(), part.GetPosition().z});
    }
    return true;
}

OpeningConverter::Verdict RixDoorWinConverter::DetectElevationLocation(const OpeningKind&, const RixWallOpening& part,
                                                                       const OpeningSite& site)
{
    // A part off its wall is only noted and not refused, because the search for another wall needs
    // the document and so waits for CreatePart.
    const auto fit = FindFit(part, site);
    if (fit == OpeningFit::OffStraightWall || fit == OpeningFit::OffArcWall)
        m_partsWithoutHost.insert(&part);
    return Verdict::Stays;
}

bool RixDoorWinConverter::CreateType(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    PostProcess();
    // Window types are not attempted when the door types fail.
    return CreateDoorTypes(pDoc) && CreateWindowTypes(pDoc);
}

bool RixDoorWinConverter::CreateDoorTypes(vela::IDocument* pDoc) const
{
    return TecArchitectureTypeFactory::Get()->CreateDefaultDoorType(pDoc, GetAllTecInstanceTypes(),
                                                                    GetTypeSizes(DOOR_KIND));
}

bool RixDoorWinConverter::CreateWindowTypes(vela::IDocument* pDoc) const
{
    return TecArchitectureTypeFactory::Get()->CreateDefaultWindowType(pDoc, GetAllTecInstanceTypes(),
                                                                      GetTypeSizes(WINDOW_KIND));
}

// Each family gets the types of both parts. Where the two bear one name, it takes the size of its own.
SizesByName RixDoorWinConverter::GetTypeSizes(const OpeningKind& kind) const
{
    SizesByName sizes;
    for (const auto* pType : GetUsedTypes<RixDoorOrWindowType>()) {
        // A type of the family's own kind overwrites whatever is there, while one of the other
        // kind only fills a gap, so the order of the types does not matter between kinds. If a
        // door of 900 by 2100 and a window of 1500 by 1200 share a name, the door family gets 900
        // by 2100.
        if (pType->GetIsDoor() == IsDoor(kind) || !sizes.contains(pType->GetType()))
            sizes[pType->GetType()] = pType->GetSize();
    }
    return sizes;
}

ElementIds RixDoorWinConverter::CreateInstance(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, {});
    ElementIds created;
    CreateDoorInstances(pDoc, created);
    CreateWindowInstances(pDoc, created);
    return DisposeAndReturn(std::move(created));
}

void RixDoorWinConverter::CreateDoorInstances(vela::IDocument* pDoc, ElementIds& created)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, Tr(DOOR_KIND.label));
    ForEachOpening(DOOR_KIND, [&](const RixWallOpening& door) {
        CreatePart<ITecDoor, TecDoorInput>(DOOR_KIND, door, pFamily, created);
    });
}

void RixDoorWinConverter::CreateWindowInstances(vela::IDocument* pDoc, ElementIds& created)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, Tr(WINDOW_KIND.label));
    // Without the window family no window is added, but the doors created before remain in the
    // list.
    TEC_RETURN_IF_NULL(pFamily);
    ForEachOpening(WINDOW_KIND, [&](const RixWallOpening& window) {
        CreatePart<ITecWindow, TecWindowInput>(WINDOW_KIND, window, pFamily, created);
    });
}

// One body serves both parts. Creator must offer a static Create that accepts a pointer to Input,
// so the two arguments have to be chosen as a matching pair.
template <class Creator, class Input>
void RixDoorWinConverter::CreatePart(const OpeningKind& kind, const RixWallOpening& part, const vela::IFamily* pFamily,
                                     ElementIds& created)
{
    TEC_RETURN_IF_NULL(pFamily);
    // This host is provisional: the call below may replace it for a part that misses its wall, so
    // the input must be filled afterwards.
    vela::ElementId hostId = FindHostElement(*pFamily->GetDocument(), part);
    Input input;
    if (!GetHostForOpeningWithoutHost(pFamily->GetDocument(), kind, part, hostId) ||
        !FillInput(input, kind, part, *pFamily, hostId))
        return;
    const auto* pElement = Creator::Create(&input);
    TEC_RETURN_IF(!pElement, kind.creationFailed);
    created.push_back(pElement->GetElementId());
    GetImportLog().LogSuccess(kind.label);
    RixIdToInstanceIdUtil::LogIdRelationship(part.GetInstanceId(), pElement->GetElementId());
}

// False, with a log entry, for a part that misses its own wall when no other takes it.
bool RixDoorWinConverter::GetHostForOpeningWithoutHost(const vela::IDocument* pDoc, const OpeningKind& kind,
                                                       const RixWallOpening& part, vela::ElementId& hostId) const
{
    // A part that was not noted keeps the host it came with, and no search is made.
    if (!m_partsWithoutHost.contains(&part) || FindHostWallByPoint(pDoc, part.GetPosition(), hostId, hostId))
        return true;
    Reject(kind, part, kind.beyondFace);
    return false;
}

} // namespace tec
