// The reading of rebar entities. RixReinforcementElements.cpp makes the types and the elements.
#include "TecRixConverter/RixReinforcementConverter.h"

#include "TecRixConverter/Common/Placement.h"
#include "importer/ImportUtil.h"
#include "vela/services/StringUtil.h"

#include <algorithm>

namespace tec {
namespace {

constexpr int Stage = 2;
// The value of getNegReinf that marks the bars of a face as negative; any other value counts as
// main bars.
constexpr int NegativeBars = 1;

// Ties an entity type id to the label its types are filed under and to the kinds of its record and
// its type.
struct EntityClass
{
    int typeId;
    const wchar_t* label;
    RebarKind kind;
    /// The kind of the type of a face with negative bars, whose record keeps `kind`.
    RebarKind negativeKind;
};

// The single list of supported entities: the constructor registers its ids and GetClassOf looks
// them up, so a new row is registered and classified at once. The two kinds differ only in the
// face rows. A FaceReinforcement with negative bars, for instance, gets a type of kind
// SlabNegative while its record stays SlabMain.
constexpr EntityClass EntityClasses[] = {
    {EntityType::LineNegReinforcement, L"板负筋", RebarKind::SlabNegative, RebarKind::SlabNegative},
    {EntityType::FaceReinforcement, L"板受力筋", RebarKind::SlabMain, RebarKind::SlabNegative},
    {EntityType::LineRaftFDNegReinf, L"筏板负筋", RebarKind::RaftNegative, RebarKind::RaftNegative},
    {EntityType::FaceRaftFDReinf, L"筏板主筋", RebarKind::RaftMain, RebarKind::RaftNegative},
};

std::vector<int> GetEntityTypes()
{
    std::vector<int> typeIds;
    for (const EntityClass& entityClass : EntityClasses)
        typeIds.push_back(entityClass.typeId);
    return typeIds;
}

// The entity must be a supported one.
const EntityClass& GetClassOf(const Rix2Entity& entity)
{
    // There is no test for the end of the table, because the frame is given only the ids that
    // stand in it.
    return *std::ranges::find(EntityClasses, entity.getTypeId(), &EntityClass::typeId);
}

// A missing text counts as 0, which is how a hook that was left out reaches the record.
int ToLength(const Rix2String* pText)
{
    return pText ? StringToInt(vela::StringUtil::ToWString(pText->getValue())) : 0;
}

// Only the negative bars of a slab may leave their hooks out.
bool ReadHooks(const Rix2Reinforcement& rebar, TecReinforcement& record)
{
    const Rix2String* pLeftHook = rebar.getLeftHookPtr();
    const Rix2String* pRightHook = rebar.getRightHookPtr();
    // ParseEdo must have set the kind before this. Negative bars over a slab face have the record
    // kind SlabMain, so their hooks are required; only the line entity of a slab is exempt.
    const bool areRequired = record.GetRebarKind() != RebarKind::SlabNegative;
    // A hook that is announced but has no text fails even where hooks are optional.
    if (areRequired || rebar.hasLeftHook())
        TEC_RETURN_IF_NULL(pLeftHook, false);
    if (areRequired || rebar.hasRightHook())
        TEC_RETURN_IF_NULL(pRightHook, false);
    record.SetLeftHook(ToLength(pLeftHook));
    record.SetRightHook(ToLength(pRightHook));
    return true;
}

// Both labels are required. Main bars over a face never come here, since ParseFaceEdo asks for
// labels only when the bars are negative.
bool ReadLabels(const Rix2Reinforcement& rebar, TecReinforcement& record)
{
    const Rix2String* pLeftLabel = rebar.getLeftLabelPtr();
    TEC_RETURN_IF_NULL(pLeftLabel, false);
    const Rix2String* pRightLabel = rebar.getRightLabelPtr();
    TEC_RETURN_IF_NULL(pRightLabel, false);
    record.SetLeftLabel(ToLength(pLeftLabel));
    record.SetRightLabel(ToLength(pRightLabel));
    return true;
}

// Every kind needs a bar path; without one the whole record is given up.
bool ReadBarPath(const Rix2Reinforcement& rebar, TecReinforcement& record)
{
    auto opBarPath = RixImportUtil::ImportCurve3d(rebar.getCurveDataPtr(), 0);
    TEC_RETURN_IF_NULL(opBarPath, false);
    record.SetBarPath(std::move(opBarPath));
    return true;
}

// Appends to the profile. After a failure the curves already added stay in it, which does no harm
// because ParseEdo then discards the record.
bool AddLoopCurves(const vela::IPolyCurve& loop, RebarCurves& profile)
{
    for (int i = 0; i < loop.GetCurveCount(); ++i) {
        const auto opCurve = loop.GetCurve(i);
        TEC_RETURN_IF_NULL(opCurve, false);
        auto opCurve3d = TecReinfValidityCheck::TurnCurve2dToCurve3d(opCurve.get());
        TEC_RETURN_IF_NULL(opCurve3d, false);
        profile.push_back(std::move(opCurve3d));
    }
    return true;
}

// Bars with a shape of another class, or with none, have no profile.
bool ReadFaceProfile(const Rix2Shape* pAnyShape, RebarCurves& profile)
{
    const auto* pShape = rix_cast<Rix2FaceShape2d>(pAnyShape);
    if (!pShape)
        return true;
    const auto system = ReadLocalSystem(*pShape);
    if (!system)
        return false;
    const Rix2Polygon* pPoly = pShape->getPolyPtr();
    TEC_RETURN_IF_NULL(pPoly, false);
    std::wstring error;
    const auto opPolygon = RixImportUtil::ImportPolygon(pPoly, *system, error);
    TEC_RETURN_IF_NULL(opPolygon, false);
    // An error text rejects the polygon even if one was returned.
    TEC_RETURN_IF(!error.empty(), error, false);

    // The curves of all loops go one after another into a single list, so the bounds between loops
    // are not kept. The first loop that fails ends the reading.
    if (!std::ranges::all_of(opPolygon->Loops(), [&](const auto& loop) { return AddLoopCurves(loop, profile); }))
        return false;
    // Only the curves of a LocalPolygon still have to be brought into world coordinates here. The
    // loop covers the whole profile, so the profile must be empty on entry, as that of a new
    // record is.
    if (pPoly->getTypeId() == EntityType::LocalPolygon) {
        for (const auto& opCurve : profile)
            opCurve->Transform(system->GetWorldMatrix());
    }
    return true;
}

bool ReadLineProfile(const Rix2Shape* pAnyShape, TecReinforcement& record)
{
    const auto* pShape = rix_cast<Rix2LineShape2d>(pAnyShape);
    if (!pShape)
        return true;
    auto opLine = RixImportUtil::ImportCurve3d(pShape->getLinePtr(), 0);
    TEC_RETURN_IF_NULL(opLine, false);
    // The line is imported before this, so raft bars with an unreadable line still fail. Without a
    // local system the line cannot be placed, and slab bars are rejected.
    const auto system = ReadLocalSystem(*pShape);
    // The bars of a raft go on without a profile.
    if (!system)
        return record.GetRebarKind() == RebarKind::RaftNegative;
    opLine->Transform(system->GetWorldMatrix());
    // This one curve is what CalNegReinfOffset later uses to find the floor under the bars.
    record.GetBarProfileFW().push_back(std::move(opLine));
    return true;
}

// The steps run from left to right and the first that fails ends the reading. Hosts are not asked
// for, since the height comes from the floor that the line meets.
bool ParseLineEdo(const Rix2Reinforcement& rebar, TecReinforcement& record)
{
    record.SetReinfRangeType(static_cast<int>(ReinfRangeType::AlongLine));
    return ReadHooks(rebar, record) && ReadLabels(rebar, record) && ReadBarPath(rebar, record) &&
           ReadLineProfile(rebar.getShapePtr(), record);
}

} // namespace

RixReinforcementConverter::RixReinforcementConverter()
    : ConverterFrame(GetEntityTypes(), Stage, TypeKind::Reinforcement)
{}

// The flags are keyed by entity ids, so they must go together with the types and records they
// belong to.
void RixReinforcementConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    m_isNegReinf.Clear();
}

// The first pass: it files the type of an entity and notes whether its bars are negative. ParseEdo
// relies on both.
bool RixReinforcementConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2Reinforcement>(pEntity, levelId);
    // An id that already has a type is not read a second time.
    if (!source || FindTypeGuid(source->id))
        return false;
    const auto* pFace = rix_cast<Rix2FaceRebar>(pEntity);
    const bool isNegReinf = pFace && pFace->getNegReinf() == NegativeBars;
    // Only negative bars are entered; an id without an entry stands for bars that are not
    // negative.
    if (isNegReinf)
        m_isNegReinf[source->id] = true;
    auto name = ReadName(*source);
    if (!name)
        return false;

    const EntityClass& entityClass = GetClassOf(*pEntity);
    AddReinforcementType(source->id, entityClass.label, std::move(*name),
                         isNegReinf ? entityClass.negativeKind : entityClass.kind);
    return true;
}

void RixReinforcementConverter::AddReinforcementType(const std::wstring& id, const wchar_t* label, std::wstring name,
                                                     RebarKind kind)
{
    std::wstring typeName = ImportUtil::GetValidName(name);
    // The main and the negative bars of faces share a label, but their types lie in different categories.
    auto* pExisting = TypeCast<TecReinforcementType>(GetInstanceTypeByDiffrentPath(id, label, typeName));
    // An equal label and name are not enough to share a type. If a face's main and negative bars
    // have the same name, the first files a SlabMain type and the second, finding the kind
    // different, files a SlabNegative one of its own.
    if (pExisting && pExisting->GetReinforcementKind() == kind) {
        JoinType(pExisting, id);
        return;
    }
    auto opType = std::make_unique<TecReinforcementType>(id, label, std::move(typeName), kind);
    // The name as read is kept beside the valid one, because FindOrCreateType hands both to the
    // importer on a re-import.
    opType->SetOriginalType(std::move(name));
    AddType(std::move(opType));
}

// The second pass: it builds the record of one instance. The record is added only at the end, so a
// failure at any step leaves nothing behind.
bool RixReinforcementConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2Reinforcement>(pEntity, levelId);
    if (!source)
        return false;
    const auto& rebar = static_cast<const Rix2Reinforcement&>(*pEntity);
    std::wstring name = RixImportUtil::GetRix2EntityName(pEntity);
    auto opRecord = std::make_unique<TecReinforcement>(name, source->id, std::wstring(), levelId);
    opRecord->SetName(std::move(name));
    // This is the kind of the entity's class even for negative bars over a face; those are told
    // apart by the separate flag. Creation depends on it, as the main kinds are placed by their
    // hosts and the others by the floors they meet.
    opRecord->SetRebarKind(GetClassOf(*pEntity).kind);
    opRecord->SetHostIds(RixImportUtil::GetRelAttachEntityIds(m_pRelationshipCenter, pEntity));
    opRecord->SetLabelPositionType(static_cast<int>(LabelPositionType::Default));

    const auto* pFace = rix_cast<Rix2FaceRebar>(pEntity);
    if (!(pFace ? ParseFaceEdo(*pFace, source->typeKey, *opRecord) : ParseLineEdo(rebar, *opRecord)))
        return false;
    AddReinforcement(*source, std::move(opRecord));
    return true;
}

bool RixReinforcementConverter::ParseFaceEdo(const Rix2FaceRebar& face, int typeKey, TecReinforcement& record) const
{
    // Bars over a face take their height from a host, so a record without host ids is useless.
    if (record.GetHostIds().empty() || !ReadHooks(face, record))
        return false;
    record.SetReinfType(face.getReinfType());
    record.SetReinfRangeType(face.getReinfRangeType());
    // The flag is looked up by the type key, not by the id of this entity, because ParseEntity
    // stored it under the id of the type.
    record.SetIsNegReinf(m_isNegReinf.Get(typeKey));
    if (record.GetIsNegReinf()) {
        if (!ReadLabels(face, record))
            return false;
        record.SetLabelPositionType(face.getLabelPosition());
    }
    return ReadBarPath(face, record) && ReadFaceProfile(face.getShapePtr(), record.GetBarProfileFW());
}

// A record whose entity has no type is kept, and fails at its creation.
void RixReinforcementConverter::AddReinforcement(const ParseSource& source, vela::OwnerPtr<TecReinforcement> opRecord)
{
    if (const std::wstring* pGuid = FindTypeGuid(source.typeKey))
        opRecord->SetInstanceTypeId(*pGuid);
    AddRecord(std::move(opRecord));
}

// Shifts path and profile by the negative vector. This has to happen before the elements are made,
// as TakeInput moves the curves out of the record. A record without a path is passed over and the
// rest go on.
void RixReinforcementConverter::MoveRecords(const vela::Vector3d& vector)
{
    ForEachRecord<TecReinforcement>([&](TecReinforcement& record) {
        vela::ICurve3d* pBarPath = record.GetBarPath();
        TEC_RETURN_IF_NULL(pBarPath);
        pBarPath->Translate(-vector);
        for (const auto& opCurve : record.GetBarProfileFW())
            MoveBack(opCurve, vector);
    });
}

} // namespace tec
