/*
 * Carries door and window records from parsing to the input of their creators. Parsing rejects
 * types that are too small and stores each opening with its host id and a world position; a level
 * copy repeats this for the copied wall. The position check then measures every opening of a kind
 * against its host wall, through two virtual steps that derived converters can replace, and drops
 * those that miss it. Creation last looks up the wall element made from the host and fills in the
 * input. Level heights come from the shared RixLevelsConverter, so levels must be known first.
 */
#include "TecRixConverter/Common/OpeningConverter.h"

#include "importer/ImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "product/WallUtils.h"
#include "vela/geometry/Body.h"
#include "vela/services/StringUtil.h"

#include <unordered_set>

namespace tec {
namespace {

using vela::Vector3d;
using namespace vela::Constants;

constexpr int ImportStage = 2;
// Just more than the frame on both sides.
constexpr double SmallestSize = 150.1;
constexpr double HostBoxTolerance = 0.001;

bool IsWallElement(const vela::IElement* pHostElement)
{
    TEC_RETURN_IF_NULL(pHostElement, false);
    return OrlaWallUtils::IsWall(pHostElement);
}

bool BoxHolds(const vela::IElement& wall, const Vector3d& point)
{
    const auto opBody = wall.BuildBody();
    // This is the box of the whole body, so for a wall that runs askew it also takes in points
    // beside the wall.
    return opBody && opBody->GetBox().Contain(point, HostBoxTolerance);
}

} // namespace

std::wstring ReadValidName(const Rix2Entity& entity, std::wstring_view defaultName)
{
    const Rix2String* pName = entity.getNamePtr();
    return pName ? ImportUtil::GetValidName(RixImportUtil::ToWStringFromAnsiString(pName->getValue()))
                 : ImportUtil::GetValidName(defaultName);
}

std::wstring_view UnlessHeld(std::wstring_view name, std::wstring_view suffix)
{
    // With the name "A_900X2100" and the suffix "900X2100" the result is empty, so the size is not
    // appended twice. The view points into the caller's suffix, which must outlive it.
    return name.find(suffix) == std::wstring_view::npos ? suffix : std::wstring_view();
}

std::wstring GetOpeningSizeText(const vela::RectSize& size)
{
    return vela::StringUtil::ToWString(size.width, 0) + L"X" + vela::StringUtil::ToWString(size.height, 0);
}

OpeningConverter::OpeningConverter(int entityType, Verdict onMissingData)
    : ConverterFrame({entityType}, ImportStage, TypeKind::DoorOrWindow), m_onMissingData(onMissingData)
{}

bool OpeningConverter::CheckSize(const OpeningKind& kind, const std::wstring& typeKey, const std::wstring& name,
                                 const vela::RectSize& size)
{
    // A width of 150 is rejected and one of 150.1 passes. Width is tested first, so a type that
    // fails on both counts is reported for its width alone.
    if (vela::MathUtils::IsLessThan(size.width, SmallestSize, DOUBLE_EPS))
        return RejectType(typeKey, name, kind.tooNarrow);
    if (vela::MathUtils::IsLessThan(size.height, SmallestSize, DOUBLE_EPS))
        return RejectType(typeKey, name, kind.tooLow);
    return true;
}

RixDoorOrWindowType& OpeningConverter::AddOpeningType(const OpeningKind& kind, std::wstring guid, std::wstring typeName,
                                                      const vela::RectSize& size)
{
    auto opType = std::make_unique<RixDoorOrWindowType>(std::move(guid), kind.recordName, std::move(typeName),
                                                        kind.code == RixOpeningKind::Door);
    // Taken before the pointer is moved into AddType, because the caller still needs the record
    // afterwards.
    RixDoorOrWindowType& type = *opType;
    type.SetHeight(size.height);
    type.SetWidth(size.width);
    AddType(std::move(opType));
    return type;
}

void OpeningConverter::AddOpening(vela::OwnerPtr<RixWallOpening> opOpening, const ParseSource& source,
                                  const vela::Vector2d& insertPoint, double levelOffset)
{
    opOpening->SetHostId(RixImportUtil::GetHostId(m_pRelationshipCenter, source.pEntity));
    // The height is absolute: a level at 3000 and an offset of 900 give z = 3900. The offset is
    // also kept by itself, since CopyOpenings needs it to work out the height on another level.
    opOpening->SetPosition({insertPoint, source.pLevel->GetHeight() + levelOffset});
    opOpening->SetLevelOffset(levelOffset);
    AddRecord(std::move(opOpening));
}

void OpeningConverter::CopyOpenings(const OpeningKind& kind, const std::wstring& sourceLevelId,
                                    const std::wstring& targetLevelId)
{
    const double elevation = RixLevelsConverter::GetInstance()->GetHeightByRixLevelId(targetLevelId);
    for (const auto* pOpening : GetRecordsOnLevel<RixWallOpening>(sourceLevelId)) {
        // The kind is tested before cloning, so a door converter makes no copies of windows. A
        // null clone is skipped like a record of the other kind.
        auto opCopy = pOpening->GetKind() == kind.code ? CloneToLevel(*pOpening, targetLevelId) : nullptr;
        if (!opCopy)
            continue;
        // The clone still names the source wall, so that wall's copy must already be registered
        // for the target level when this runs.
        const RixCopyData* pHostCopy = FindCopyData(opCopy->GetHostId(), sourceLevelId, targetLevelId);
        if (!pHostCopy) {
            GetImportLog().SetSubject(opCopy->GetInstanceId());
            Warn(L"Copy时未找到构件的主体");
            // Cleared again so that later warnings are not attributed to this opening.
            GetImportLog().SetSubject(std::nullopt);
            continue;
        }
        opCopy->SetHostId(pHostCopy->copyId);
        // The plan position is kept and only the height is rebuilt: an offset of 900 on a target
        // level at 6000 gives 6900.
        opCopy->SetPosition({opCopy->GetPosition().Vec2(), elevation + opCopy->GetLevelOffset()});
        AddRecord(std::move(opCopy));
    }
}

void OpeningConverter::NormalizeDecimal()
{
    for (const auto& opType : GetAllTecInstanceTypesFW()) {
        if (auto* pType = TypeCast<RixDoorOrWindowType>(opType.get())) {
            pType->SetHeight(Normalized(pType->GetHeight()));
            pType->SetWidth(Normalized(pType->GetWidth()));
        }
    }
    ForEachRecord<RixWallOpening>([](RixWallOpening& opening) {
        opening.SetPosition(Normalized(opening.GetPosition()));
        opening.SetLevelOffset(Normalized(opening.GetLevelOffset()));
    });
}

void OpeningConverter::CheckPositions(const OpeningKind& kind)
{
    // Rejected records are gathered first and erased after the loop, because erasing from
    // m_instances during the visit would disturb the iteration.
    std::unordered_set<const RixInstance*> rejected;
    Verdict verdict = Verdict::Stays;
    ForEachOpening(kind, [&](RixWallOpening& opening) {
        // EndsCheck sticks, while the other verdicts are replaced at the next opening. After
        // Rejected, Stays, EndsCheck the rest is skipped, yet the first record is still removed.
        if (verdict != Verdict::EndsCheck)
            verdict = CheckPosition(kind, opening);
        if (verdict == Verdict::Rejected)
            rejected.insert(&opening);
    });
    std::erase_if(m_instances, [&](const auto& opRecord) { return rejected.contains(opRecord.get()); });
}

OpeningConverter::Verdict OpeningConverter::CheckPosition(const OpeningKind& kind, RixWallOpening& opening)
{
    // The cast also yields null for a host that is not a wall; such an opening stays, unchecked.
    const auto* pWall = dynamic_cast<const RixWall*>(GetInstanceByRixId(opening.GetHostId()));
    // PrepareCheck gets the opening as non-const and runs before its position is read, so an
    // override may still adjust the record.
    if (!pWall || !PrepareCheck(opening, *pWall))
        return Verdict::Stays;
    const vela::ICurve3d* pLocationCurve = pWall->GetLocationCurve();
    TEC_RETURN_IF_NULL(pLocationCurve, Verdict::Stays);
    if (pLocationCurve->IsClosed())
        return Verdict::Stays;
    const RixLevel* pWallLevel = RixLevelsConverter::GetInstance()->GetRixLevelById(pWall->GetLevelId());
    TEC_RETURN_IF_NULL(pWallLevel, Verdict::Stays);

    // The point is put at the height of the curve's start, so that for a level curve the distance
    // is purely one in plan and the sill height does not count.
    const Vector3d inPlan(opening.GetPosition().Vec2(), pLocationCurve->GetStartPoint().z);
    const auto closest = vela::AlgorithmMinimalDistance::Calculate(inPlan, *pLocationCurve, false);
    if (!closest)
        return Verdict::EndsCheck;
    // Re-bases the height from the wall's level to the start of its curve. An opening at 3900 on a
    // wall level of 3000 is 900 above it, so a curve starting at z = 0 gives a site height of 900.
    const double aboveWallLevel = opening.GetPosition().z - pWallLevel->GetHeight();
    return CheckSite(kind, opening, {*pWall, inPlan + Vector3d::UnitZ * aboveWallLevel, *closest});
}

bool OpeningConverter::PrepareCheck(RixWallOpening& opening, const RixWall&)
{
    const RixLevel* pLevel = RixLevelsConverter::GetInstance()->GetRixLevelById(opening.GetLevelId());
    TEC_RETURN_IF_NULL(pLevel, false);
    return true;
}

// An opening may lie a whole thickness off the axis, since files also place it on a face of the wall.
OpeningConverter::Verdict OpeningConverter::CheckSite(const OpeningKind& kind, const RixWallOpening& opening,
                                                      const OpeningSite& site)
{
    const auto* pWallType = TypeCast<RixWallType>(GetImporterTypeById(site.wall.GetInstanceTypeId()));
    TEC_RETURN_IF(!pWallType, L"墙类型找不到", m_onMissingData);
    // For a wall 200 thick, an opening 200 off the axis passes and one 250 off is rejected.
    if (site.closest.distance - pWallType->GetThickness() >= LENGTH_EPS)
        return Reject(kind, opening, kind.beyondBounds);
    return DetectElevationLocation(kind, opening, site);
}

OpeningConverter::Verdict OpeningConverter::DetectElevationLocation(const OpeningKind& kind,
                                                                    const RixWallOpening& opening,
                                                                    const OpeningSite& site)
{
    const auto fit = FindFit(opening, site);
    // A lacking type record and an unusable outline share the verdict that the derived converter
    // chose in its constructor.
    if (!fit || fit == OpeningFit::BadOutline)
        return m_onMissingData;
    if (fit == OpeningFit::NoPlane)
        return Verdict::EndsCheck;
    if (fit == OpeningFit::Meets)
        return Verdict::Stays;
    // What remains is a miss, and the message depends on the wall: beyondFace for a straight one,
    // beyondBounds for an arc.
    return Reject(kind, opening, fit == OpeningFit::OffStraightWall ? kind.beyondFace : kind.beyondBounds);
}

std::optional<OpeningFit> OpeningConverter::FindFit(const RixWallOpening& opening, const OpeningSite& site) const
{
    const auto* pOpeningType = FindType<RixDoorOrWindowType>(opening.GetInstanceTypeId());
    TEC_RETURN_IF_NULL(pOpeningType, std::nullopt);
    return JudgeFit(site, pOpeningType->GetSize());
}

OpeningConverter::Verdict OpeningConverter::Reject(const OpeningKind& kind, const RixWallOpening& opening,
                                                   const wchar_t* message) const
{
    // This only logs and returns the verdict. The record itself is removed by CheckPositions;
    // FillInput ignores the verdict and uses the call for its log entry.
    AddLogUnimportedInstance(kind.label, &opening, message);
    return Verdict::Rejected;
}

vela::ElementId OpeningConverter::FindHostElement(const vela::IDocument& document, const RixWallOpening& opening)
{
    // One wall record may have become several elements. A single id is accepted without the box
    // test, so an opening slightly outside its only wall still finds its host.
    const auto ids = RixIdToInstanceIdUtil::GetRixIdToInstanceIdMap().Find(opening.GetHostId());
    for (const vela::ElementId id : ids) {
        const vela::IElement* pElement = document.GetElement(id);
        // IsWallElement must come first: it turns away null, which BoxHolds would dereference.
        if (IsWallElement(pElement) && (ids.size() == 1 || BoxHolds(*pElement, opening.GetPosition())))
            return id;
    }
    return vela::ElementId::InvalidID;
}

bool OpeningConverter::FillInput(OpeningInput& input, const OpeningKind& kind, const RixWallOpening& opening,
                                 const vela::IFamily& family, vela::ElementId hostId) const
{
    // FindHostElement reports failure as an invalid id, and it is logged here, before the type
    // look-up can return early.
    if (!hostId.IsValid()) {
        Reject(kind, opening, kind.noHost);
        return false;
    }
    const std::wstring familyTypeName = GetFamilyTypeById(opening.GetInstanceTypeId());
    const vela::IFamilyType* pFamilyType = family.GetFamilyType(familyTypeName);
    TEC_RETURN_IF(!pFamilyType, L"未找到对应InstanceType:" + familyTypeName, false);

    input.pDocument = family.GetDocument();
    input.familyId = family.GetElementId();
    input.familyTypeId = pFamilyType->GetElementId();
    // Both levels are the opening's own; its height comes from the position, not from a span
    // between levels.
    input.levelId = input.topLevelId = RixLevelsConverter::GetInstance()->GetLevelId(opening.GetLevelId());
    input.position = opening.GetPosition();
    input.hostId = hostId;
    return true;
}

} // namespace tec
