/*
 * Reads slabs, raft foundations and walls into records and later makes elements of them. Parse
 * puts a floor's instance in m_instances and its type in m_types, tied together by the type's
 * guid. Copy and Translate then work on the records alone, and CreateElements writes them to the
 * document. Levels must be known to RixLevelsConverter before Parse, and whatever should affect
 * the elements has to happen before CreateElements. Floors that cannot be read or built end up in
 * the import log.
 */
#include "host/importer/StructureImporter.h"

#include "host/product/Floors.h"
#include "importer/ImportUtil.h"
#include "importer/ProfileCurvesUtil.h"
#include "importer/RixImportUtil.h"
#include "importer/RixLevelsConverter.h"
#include "rix/Openings.h"
#include "rix/Structure.h"

namespace tec {
namespace {

// The outline in world coordinates, repaired; null when there is none to be had.
vela::OwnerPtr<vela::IPolygon> ReadOutline(const Rix2FaceShape* pShape)
{
    // A shape that claims a local coordinate system but cannot supply it is given up, since its
    // outline could not be placed.
    if (!pShape || (pShape->hasLocalCoordinate() && !pShape->getLocalCoordinatePtr()))
        return nullptr;
    std::wstring error;
    const auto opPolygon = RixImportUtil::ImportPolygon(pShape->getPolyPtr(), error, false);
    if (!opPolygon)
        return nullptr;
    // The points are still in the shape's own coordinates, so this must come before the loops are
    // repaired.
    opPolygon->Transform(RixImportUtil::Rix2Coord3dToOrlaCoord3d(pShape->getLocalCoordinatePtr()).GetWorldMatrix());

    // These pointers refer to loops inside opPolygon, which has to stay alive until FixProfiles is
    // done.
    std::vector<const vela::IPolyCurve*> loops;
    for (const auto& loop : opPolygon->Loops())
        loops.push_back(&loop);
    return ProfileCurvesUtil::FixProfiles(loops);
}

} // namespace

const wchar_t* StructureImporter::GetKindName(int entityTypeId)
{
    // Slab, raft foundation and wall. ParseFloor also uses these as the type's name, which is what
    // the log then shows.
    switch (entityTypeId) {
    case EntityType::FaceSlab:
        return L"板";
    case EntityType::FaceRaftFD:
        return L"筏板基础";
    case EntityType::LineWall:
        return L"墙";
    default:
        return nullptr;
    }
}

void StructureImporter::Parse(const Rix2Entity& entity, const std::wstring& levelId)
{
    // An entity on an unknown level is dropped without a log entry. ParseFloor relies on this
    // check when it uses the level's height.
    if (!RixLevelsConverter::GetInstance()->GetRixLevelById(levelId))
        return;
    if (const auto* pPlate = rix_cast<Rix2Plate>(&entity))
        ParseFloor(*pPlate, levelId);
    else if (const auto* pWall = rix_cast<Rix2LineWall>(&entity))
        ParseWall(*pWall, levelId);
}

void StructureImporter::ParseFloor(const Rix2Plate& plate, const std::wstring& levelId)
{
    const auto* pShape = rix_cast<Rix2FaceShape>(plate.getShapePtr());
    const auto* pDefinition = rix_cast<Rix2Plate>(plate.getDefinitionPtr());
    // A plate without a definition acts as its own type.
    const Rix2Plate& typeSide = pDefinition ? *pDefinition : plate;
    // The type side's thickness comes first, and the shape's is used only if the type side has
    // none. A definition without a thickness and a shape of 120 give 120.
    const double thickness = typeSide.hasThickness() || !pShape ? typeSide.getThickness() : pShape->getThickness();

    const std::wstring id = ToIdText(plate);
    // The plate's own id serves as the guid, so each plate has a type record of its own even where
    // several share a definition.
    auto opType = std::make_unique<RixFloorType>(id, GetKindName(plate.getTypeId()),
                                                 ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(&typeSide)),
                                                 thickness);
    auto opFloor = std::make_unique<RixFloor>(id, id, levelId, plate.getTypeId() == EntityType::FaceRaftFD);
    auto opOutline = ReadOutline(pShape);
    // The records are built before the checks because Reject takes the name, level and id from
    // them. This message says that the slab's outline is faulty.
    if (!opOutline)
        return Reject(*opFloor, *opType, L"板轮廓有问题");
    // The message says that a slab's thickness must be greater than 0.
    if (!vela::MathUtils::IsGreaterThan(thickness, 0))
        return Reject(*opFloor, *opType, L"板厚度必须大于0");

    const RixLevel* pLevel = RixLevelsConverter::GetInstance()->GetRixLevelById(levelId);
    const Rix2String* pTop = plate.getTopElevPtr();
    const double top = RixImportUtil::GetAbHeightByElevStr(pTop ? pTop->getValue() : "", pLevel);
    RixFloor::Profiles profiles;
    // The loops are cloned because the outline itself goes into the floor below, which then owns
    // both.
    for (const auto& loop : opOutline->Loops())
        profiles.push_back(loop.Clone());
    // The offset is relative to the level, while the origin keeps the absolute height. A top of
    // 2950 on a level at 3000 gives an offset of -50 and an origin at z = 2950.
    opFloor->SetLevelOffset(top - pLevel->GetHeight());
    opFloor->SetOrigin({0, 0, top});
    opFloor->SetProfiles(std::move(profiles));
    opFloor->SetPolygon(std::move(opOutline));
    Add(std::move(opFloor), std::move(opType));
}

void StructureImporter::Add(vela::OwnerPtr<RixInstance> opRecord, vela::OwnerPtr<RixInstanceType> opType)
{
    // Record and type go in together; CreateElements uses the type it looks up without a null
    // check.
    m_instances.push_back(std::move(opRecord));
    m_types.Add(std::move(opType));
}

void StructureImporter::Reject(const RixInstance& record, const RixInstanceType& type, std::wstring message)
{
    // This only writes to the log. A record turned down while parsing is simply never added, and
    // one that fails later stays in the list.
    m_context.log.AddUnimportedInstance(type.GetName(), type.GetType(),
                                        RixLevelsConverter::GetInstance()->GetLevelNameById(record.GetLevelId()),
                                        std::move(message), record.GetInstanceId(), UnImportReason::BadGeometry);
}

std::vector<vela::OwnerPtr<RixCopyData>> StructureImporter::Copy(const std::wstring& sourceLevelId,
                                                                 const std::wstring& targetLevelId)
{
    std::vector<vela::OwnerPtr<RixCopyData>> copyData;
    // GetInstances returns a list of its own, so adding twins to m_instances neither upsets the
    // loop nor leads to copies of copies.
    for (const RixInstance* pRecord : GetInstances()) {
        if (pRecord->GetLevelId() != sourceLevelId)
            continue;
        auto opCopy = pRecord->Clone();
        // Instance and level ids are replaced, but the type id is not, so a twin uses its source's
        // type record. A floor's level offset also stays, which puts the twin at the same offset
        // from its new level.
        opCopy->SetInstanceId(ImportUtil::GenInstanceId(-1));
        opCopy->SetLevelId(targetLevelId);
        // Has to be filled before opCopy is moved away, since it reads the twin's new id.
        copyData.push_back(std::make_unique<RixCopyData>(
            RixCopyData{pRecord->GetInstanceId(), opCopy->GetInstanceId(), sourceLevelId, targetLevelId}));
        m_instances.push_back(std::move(opCopy));
    }
    return copyData;
}

void StructureImporter::Translate(const vela::Vector3d& vector)
{
    // The returned bool is ignored: a record without geometry has nothing to move, and the others
    // go on.
    for (const auto& opRecord : m_instances)
        opRecord->Translate(vector);
}

void StructureImporter::CreateElements()
{
    for (const auto& opRecord : m_instances) {
        const RixInstanceType& type = *m_types.FindByGuid(opRecord->GetInstanceTypeId());
        // The class of the type decides how the record is cast, so Add must be given matching
        // pairs. Walls leave the loop here, and the logging below is for floors.
        if (const auto* pWallType = TypeCast<RixWallType>(&type)) {
            CreateOrUpdateWall(static_cast<const RixWall&>(*opRecord), *pWallType);
            continue;
        }
        const IdKey id(opRecord->GetInstanceId());
        // The element made for this id in an earlier run, if the stored ids lead to one.
        vela::IElement* pEarlier = m_context.document.GetElement(m_context.data.elementIds.Get(id));
        const vela::IElement* pElement =
            CreateOrUpdateFloor(static_cast<const RixFloor&>(*opRecord), *TypeCast<RixFloorType>(&type), pEarlier);
        if (!pElement) {
            // The message says that creating the element failed.
            Reject(*opRecord, type, L"构件创建失败");
        } else if (pElement != pEarlier) {
            // Reached only for a new element. One updated in place is the earlier pointer itself,
            // whose id is already stored.
            m_context.log.LogSuccess(type.GetName());
            m_context.data.elementIds[id] = pElement->GetElementId();
            RixIdToInstanceIdUtil::LogIdRelationship(id, pElement->GetElementId());
        }
    }
}

vela::IElement* StructureImporter::CreateOrUpdateFloor(const RixFloor& floor, const RixFloorType& type,
                                                       vela::IElement* pEarlier)
{
    // The input only borrows the outline from the record, so it must not be kept beyond this call.
    const FloorInput input{.isRaft = floor.GetIsFloorFoundation(),
                           .typeName = type.GetType(),
                           .levelId = RixLevelsConverter::GetInstance()->GetLevelId(floor.GetLevelId()),
                           .pOutline = floor.GetPolygon(),
                           .topOffset = floor.GetLevelOffset(),
                           .thickness = type.GetThickness()};
    // A successful update returns the earlier element, which tells the caller that nothing new was
    // made. Otherwise a new floor is created.
    return UpdateFloor(pEarlier, input) ? pEarlier : CreateFloor(m_context.document, input);
}

std::vector<const RixInstance*> StructureImporter::GetInstances() const
{
    // The pointers are borrowed from m_instances and are good only as long as the records are held
    // there.
    std::vector<const RixInstance*> instances;
    instances.reserve(m_instances.size());
    for (const auto& opRecord : m_instances)
        instances.push_back(opRecord.get());
    return instances;
}

std::vector<const RixInstanceType*> StructureImporter::GetTypes() const
{
    std::vector<const RixInstanceType*> types;
    types.reserve(m_types.size());
    for (const auto& opType : m_types)
        types.push_back(opType.get());
    return types;
}

} // namespace tec
