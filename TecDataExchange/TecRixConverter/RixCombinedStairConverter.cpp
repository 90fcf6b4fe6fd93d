/*
 * Turns composite stairs, and face flights that belong to none, into stair type and instance
 * records. ParseEntity files a type by name and collects part types from the sub-entities;
 * ParseEdo then builds the stair from its aggregated children and measures its height. A lone
 * flight is finished within ParseEntity. CreateType places the records, splits stairs and creates
 * the types, so it has to run before CreateInstance, which makes the elements and then drops the
 * parsed data. An optional filter restricts the import to entities marked as parametric.
 */
#include "TecRixConverter/RixCombinedStairConverter.h"

#include "TecRixConverter/StairGeometry.h"
#include "importer/ImportUtil.h"
#include "importer/TecRixJsonExchangeDataManager.h"

namespace tec {
namespace {

constexpr int ImportStage = 3;
constexpr std::string_view ParametricStairMarker = "{D0A0EC35-636D-4A41-A298-9F79644DF42B}";

// An id gets an entry just when one of its records carries the marker, so the callers ask whether
// the id is present and ignore the value. Several marked records of one entity make a single
// entry.
IdMap<bool> FindMarked(const TecRixCustomInstanceData& data)
{
    IdMap<bool> marked;
    for (const customInstance_relation_data& record : data.GetAllCustomInstanceData()) {
        if (record.marker == ParametricStairMarker)
            marked[record.id] = true;
    }
    return marked;
}

// That of the first flight, landing or beam.
vela::Vector3d ChoosePosition(const TecRixCombinedStair& stair, const vela::Vector3d& origin)
{
    // First means first in the order of the container, which need not be the lowest part of the
    // stair.
    if (!stair.GetFaceFlights().empty())
        return stair.GetFaceFlights().begin()->second->GetPosition();
    if (!stair.GetFloors().empty())
        return stair.GetFloors().begin()->second->GetOrigin();
    // A beam has no position of its own here, so the end point of its location curve stands in.
    // With no parts at all, the origin of the stair's local system is used.
    if (!stair.GetBeams().empty())
        return stair.GetBeams().begin()->second->GetLocationCurve()->GetEndPoint();
    return origin;
}

} // namespace

bool IsWYNParametricStairFilterOn()
{
    // Without a configuration interface the filter counts as off, and stairs are imported whether
    // marked or not.
    const auto* pConfig = RixConverterConfigInterfaceManager::GetInstance()->GetRixConverterConfigInterface();
    return pConfig && pConfig->IsWYNParametricStairOnly();
}

// Type and stair are compared separately and neither is lowered. With 2800 in the type, 3000 in
// the stair and a height of 2900, the type goes up to 2900 and the stair stays at 3000. The method
// can be const because it changes the referenced records, not the struct.
void RixCombinedStairConverter::TypedStair::RaiseTo(double height) const
{
    if (height > type.GetHeight())
        type.SetHeight(height);
    if (height > stair.GetHeight())
        stair.SetHeight(height);
}

RixCombinedStairConverter::RixCombinedStairConverter()
    : ConverterFrame({EntityType::CompositeStair, EntityType::FaceFlight}, ImportStage, TypeKind::CombinedStair)
{}

std::wstring RixCombinedStairConverter::GetDisplayName() const
{
    return Tr(L"组合楼梯");
}

bool RixCombinedStairConverter::IsWYNParametricStair(const Rix2Entity& entity)
{
    // Scanned on the first question and kept until DisposeData. An empty map differs from an unset
    // optional, so an import without marks is not scanned again.
    if (!m_markedInstances)
        m_markedInstances = FindMarked(TecRixJsonExchangeDataManager::GetInstance()->GetCustomInstanceData());
    return m_markedInstances->Contains(entity.getID());
}

// Type marks come from a separate list, so an entity may be marked in one pass and not in the
// other.
bool RixCombinedStairConverter::IsWYNParametricStairType(const Rix2Entity& entity)
{
    if (!m_markedTypes)
        m_markedTypes = FindMarked(TecRixJsonExchangeDataManager::GetInstance()->GetCustomTypeData());
    return m_markedTypes->Contains(entity.getID());
}

bool RixCombinedStairConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    // Parts of a composite stair are reached through that stair; taking them here as well would
    // import a flight twice.
    if (RixImportUtil::IsSubEntityOfRix2CompositeStair(m_pRelationshipCenter, pEntity))
        return false;
    const auto source = OpenEntity<Rix2Entity>(pEntity, levelId);
    // An entity that already has a type is turned down, which keeps a repeated visit from filing a
    // second one.
    if (!source || (IsWYNParametricStairFilterOn() && !IsWYNParametricStairType(*pEntity)) ||
        FindTypeGuid(pEntity->getID()))
        return false;
    return pEntity->getTypeId() == EntityType::FaceFlight ? ParseStraightFaceFlight(*source)
                                                          : ParseCompositeStairEntity(*source);
}

bool RixCombinedStairConverter::ParseCompositeStairEntity(const ParseSource& source)
{
    const auto subEntities = RixImportUtil::GetRelationSubEntityIds(m_pRelationshipCenter, source.pEntity);
    TEC_RETURN_IF(subEntities.empty(), L"subEntities为空", false);
    StairType& type = *FileStairType(source);

    // One part that fails does not stop the others, as the results of the part parsers are not
    // looked at. Parts without a name, and kinds other than flight, slab and beam, are passed
    // over.
    for (const Rix2Entity* pSubEntity : subEntities) {
        // Messages from here on name the part; for a null part they fall back to the stair.
        GetImportLog().SetSubject((pSubEntity ? pSubEntity : source.pEntity)->getID());
        if (!pSubEntity)
            Warn(L"pSubEntity为空");
        else if (!HasName(*pSubEntity))
            continue;
        else if (const auto* pFlight = rix_cast<Rix2FaceFlight>(pSubEntity))
            ParseFaceFlightEntity(*pFlight, type);
        else if (const auto* pSlab = rix_cast<Rix2FaceSlab>(pSubEntity))
            ParseFaceSlabEntity(*pSlab, type);
        else if (const auto* pBeam = rix_cast<Rix2LineBeam>(pSubEntity))
            ParseStairBeamEntity(*pBeam, type);
    }
    return true;
}

// Stairs of one name share a type record, whatever their sizes: the split tells them apart later.
TecRixCombinedStairType* RixCombinedStairConverter::FileStairType(const ParseSource& source)
{
    const std::wstring label = GetDisplayName();
    std::wstring typeName = ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(source.pEntity));
    // The plain name is tried first. If it finds nothing and the stair is of concrete, the name
    // with the grade is tried: ST1 with grade C30 is then looked up as ST1-C30, with the level
    // name added while CheckUpdate() holds.
    auto* pType = TypeCast<StairType>(GetRixInstanceTypeFW(label, typeName));

    const auto* pConcrete = NoteConcrete(*source.pEntity);
    if (pConcrete) {
        typeName += L"-" + pConcrete->GetConcreteGrade();
        if (CheckUpdate())
            typeName += L"_" + source.pLevel->GetName();
        if (!pType)
            pType = TypeCast<StairType>(GetRixInstanceTypeFW(label, typeName));
    }
    // With no type found this fails, and a new record is made under the name as extended above.
    if (JoinType(pType, source.id))
        return pType;

    auto opType = std::make_unique<StairType>(source.id, label, std::move(typeName));
    if (pConcrete)
        opType->SetConcreGrade(pConcrete->GetConcreteGrade());
    // Taken before the move, since `opType` is empty afterwards while the record lives on with the
    // other types.
    pType = opType.get();
    AddType(std::move(opType));
    return pType;
}

const RixInstanceParameters* RixCombinedStairConverter::NoteConcrete(const Rix2Entity& entity)
{
    if (!entity.getOriginalMaterialPtr() || !RixImportUtil::IsConcrete(&entity))
        return nullptr;
    // The result points into m_parameters, so it is for immediate use and must not be kept beyond
    // the entry.
    return &(m_parameters[entity.getID()] = RixImportUtil::GetInstanceParameters(&entity));
}

TecRixCombinedStairType* RixCombinedStairConverter::FindStairType(IdKey typeId) const
{
    const std::wstring* pGuid = FindTypeGuid(typeId);
    return pGuid ? FindType<StairType>(*pGuid) : nullptr;
}

bool RixCombinedStairConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    if (RixImportUtil::IsSubEntityOfRix2CompositeStair(m_pRelationshipCenter, pEntity))
        return false;
    // The source is not const because FindInstanceType works on it, and *source->pTypeGuid is read
    // right after that succeeds. The filter comes before that lookup, so stairs it leaves out are
    // not searched for.
    auto source = OpenEntity<Rix2Entity>(pEntity, levelId);
    if (!source || (IsWYNParametricStairFilterOn() && !IsWYNParametricStair(*pEntity)) ||
        !FindInstanceType(*source, UnImportReason::BadData))
        return false;
    auto* pStairType = FindType<StairType>(*source->pTypeGuid);
    TEC_RETURN_IF_NULL(pStairType, false);
    const auto origin = ReadOrigin(*source, *pStairType);
    // ParseEntity has made the record of a lone flight already.
    if (!origin || pEntity->getTypeId() == EntityType::FaceFlight)
        return origin.has_value();

    auto opStair = std::make_unique<Stair>(source->id, IntToString(source->typeKey), levelId);
    opStair->SetParameters(m_parameters.Get(source->typeKey));
    // Relative to the level: an origin at 3100 on a level at 3000 gives 100.
    opStair->SetBottomElevation(origin->z - source->pLevel->GetHeight());
    const auto children = RixImportUtil::GetRelAggregatesEntityIds(m_pRelationshipCenter, pEntity);
    TEC_RETURN_IF(children.empty(), L"children为空", false);
    for (const Rix2Entity* pChild : children) {
        ParseChild(*source, pChild, {*opStair, *pStairType});
        // ParseChild points the log at the child, so it is set back to the stair for the messages
        // that follow.
        GetImportLog().SetSubject(pEntity->getID());
    }

    // Measured just when at least one flight was parsed. The span replaces the height in both
    // records, even where a part had raised it higher.
    if (double height = 0; !opStair->GetFaceFlights().empty() && CalculateCombinedStairHeight(*source, height)) {
        opStair->SetHeight(height);
        pStairType->SetHeight(height);
    }
    // Has to wait until the children are parsed, as it picks one of them, and to come before the
    // record is handed over.
    opStair->SetPosition(ChoosePosition(*opStair, *origin));
    AddRecord(std::move(opStair));
    return true;
}

// Gives nullopt when the shape, its local system or the origin is missing. Just the missing shape
// is recorded as a rejected instance.
std::optional<vela::Vector3d> RixCombinedStairConverter::ReadOrigin(const ParseSource& source, const StairType& type)
{
    const Rix2Shape* pShape = source.pEntity->getShapePtr();
    if (!pShape) {
        RejectEntity(source, type.GetType(), Tr(L"形体导入失败"), UnImportReason::BadGeometry);
        return std::nullopt;
    }
    const auto* pRix2Coord = pShape->getLocalCoordinatePtr();
    TEC_RETURN_IF_NULL(pRix2Coord, std::nullopt);
    const auto* pOrigin = pRix2Coord->getOriginPtr();
    TEC_RETURN_IF_NULL(pOrigin, std::nullopt);
    return RixImportUtil::Rix2Vec3dToOrlaVec3d(pOrigin);
}

void RixCombinedStairConverter::ParseChild(const ParseSource& source, const Rix2Entity* pChild, TypedStair target)
{
    TEC_RETURN_IF_NULL(pChild);
    if (!HasName(*pChild))
        return;
    GetImportLog().SetSubject(pChild->getID());
    // Parts are opened on the level of the stair, so their elevations share its base.
    const auto open = [&](const auto* pPart) { return *OpenOnLevel(*pPart, source.levelId, m_pRelationshipCenter); };

    std::wstring message;
    // Stays true for a child that is no flight, slab or beam, so such a child is ignored without a
    // report.
    bool isParsed = true;
    if (const auto* pFlight = rix_cast<Rix2FaceFlight>(pChild))
        isParsed = ParseFaceFlightEdo(open(pFlight), target, message);
    else if (const auto* pSlab = rix_cast<Rix2FaceSlab>(pChild))
        isParsed = ParseFaceSlabEdo(open(pSlab), target, message);
    else if (const auto* pBeam = rix_cast<Rix2LineBeam>(pChild))
        isParsed = ParseStairBeamEdo(open(pBeam), target);

    // The entry carries the entity type, type label and level of the stair but the id of the
    // child. Beams get no message to fill, so a beam that fails is not reported at this point.
    if (!isParsed && !message.empty()) {
        GetImportLog().LogUnimportedInstanceForInvalidInstance(
            IntToString(source.pEntity->getTypeId()), target.type.GetType(), source.pLevel->GetName(),
            std::move(message), IntToString(pChild->getID()), UnImportReason::BadGeometry);
    }
}

// From the lowest foot of a flight to the highest head.
bool RixCombinedStairConverter::CalculateCombinedStairHeight(const ParseSource& source, double& height) const
{
    // Empty until the first span, so that a made-up zero cannot widen the range. Flights from 1000
    // to 2500 and from 2500 to 4000 give 1000 to 4000, a height of 3000.
    std::optional<vela::Interval> all;
    for (const Rix2Entity* pChild : RixImportUtil::GetRelAggregatesEntityIds(m_pRelationshipCenter, source.pEntity)) {
        if (const auto span = GetTopHeightAndBottomHeightOfFaceFlight(pChild, source.levelId))
            all = all ? vela::Interval{std::min(all->min, span->min), std::max(all->max, span->max)} : *span;
    }
    const auto [bottom, top] = all.value_or(vela::Interval());
    if (vela::MathUtils::IsLessThan(top, bottom))
        return false;
    height = top - bottom;
    return true;
}

void RixCombinedStairConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecordsOntoBottom<Stair>(sourceLevelId, targetLevelId);
}

// The order matters: insert points are applied to the parsed stairs, then these are split, and the
// types are created from the outcome. The return value is that of the last step alone.
bool RixCombinedStairConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess(pDoc);
    SplitCombinedStair(pDoc);
    return CreateRixCombinedStairTypes(pDoc);
}

void RixCombinedStairConverter::PostProcess(const vela::IDocument* pDoc)
{
    TEC_RETURN_IF(!pDoc, L"参数pDoc为空");
    ApplyInsertPoint();
}

ElementIds RixCombinedStairConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The argument is evaluated first, so the elements are built while the records still exist.
    return DisposeAndReturn(CreateRixCombinedStairInstances(pDoc));
}

void RixCombinedStairConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    m_splitStairs.Clear();
    // Assigning a new vector also gives up the storage, which clear() would keep.
    m_splitGroups = std::vector<Group>();
    m_parameters.Clear();
    m_beamSizes.Clear();
    m_childIdByPartId.Clear();
    // Unset rather than emptied, so the next import reads the marks from its own exchange data.
    m_markedTypes.reset();
    m_markedInstances.reset();
}

bool RixCombinedStairConverter::UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance)
{
    TEC_RETURN_IF(!pDoc, L"参数pDoc为空", false);
    return ConverterFrame::UpdateInstance(pDoc, id, pInstance);
}

bool RixCombinedStairConverter::UpdateFamilyType(vela::IDocument* pDoc, vela::ElementId typeId,
                                                 const RixInstanceType* pInstanceType)
{
    TEC_RETURN_IF(!pDoc, L"参数pDoc为空", false);
    return ConverterFrame::UpdateFamilyType(pDoc, typeId, pInstanceType);
}

} // namespace tec
