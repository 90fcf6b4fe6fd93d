/*
 * Reads hanging line members, where each entity supplies both its own type and its one instance,
 * and finishes the elements made from them. OpenType and the profile functions serve the type;
 * OpenMember and AddMember then store a TecEave record, and the remaining functions fill the
 * creation input and complete the element. Types have to be parsed before members: OpenMember
 * refuses an entity without a filed type, and AddMember reads the instance parameters that were
 * gathered while the types were opened.
 */
#include "TecRixConverter/Common/HangingMemberConverter.h"

#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/Sections.h"
#include "importer/ImportUtil.h"
#include "product/ElementUtils.h"
#include "vela/model/BuiltInCategories.h"

namespace tec {
namespace {

constexpr int ImportStage = 3;

// A null name pointer is warned of and refuses the entity; an empty name passes.
bool HasName(const Rix2Entity* pLineEave)
{
    TEC_RETURN_IF_NULL(pLineEave->getNamePtr(), false);
    return true;
}

// The lift to the level comes before the shape's own system.
vela::OwnerPtr<vela::ICurve3d> GetCenterCurve(const Source<Rix2HangingLineMember>& member, double width, bool& isMirror)
{
    const auto* pShape = member->getShapePtr();
    TEC_RETURN_IF_NULL(pShape, nullptr);
    const auto* pLineShape = rix_cast<Rix2SectionLineShape>(pShape);
    if (!pLineShape)
        return nullptr;
    isMirror = pLineShape->getMirrorFlag();
    auto pCenter3d = ImportCentreCurve(*pLineShape, Normalized(member->getAxisOffset()), width);
    TEC_RETURN_IF_NULL(pCenter3d, nullptr);
    pCenter3d->Translate({0, 0, member.pLevel->GetHeight()});
    return MoveIntoWorld(*pCenter3d, *pShape) ? std::move(pCenter3d) : nullptr;
}

} // namespace

HangingMemberConverter::HangingMemberConverter(int entityType, TypeKind countedKind)
    : ConverterFrame({entityType}, ImportStage, countedKind)
{}

// Runs through the virtual call also when GetInterfaceEntityCount finds no used type, so the
// profile families and parameters never outlast the records they belong to.
void HangingMemberConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    m_profileFamilies = {};
    m_instanceParameters.Clear();
}

// Only a null entity draws a warning; one of another type or class gives null in silence, as
// expected when a parser is offered every entity.
const Rix2HangingLineMember* HangingMemberConverter::GetOwnEntity(const Rix2Entity* pEntity) const
{
    TEC_RETURN_IF_NULL(pEntity, nullptr);
    return IsSupported(*pEntity) ? rix_cast<Rix2HangingLineMember>(pEntity) : nullptr;
}

std::optional<HangingMemberConverter::TypeSource> HangingMemberConverter::OpenType(const Rix2Entity* pEntity,
                                                                                   const std::wstring& levelId)
{
    const auto* pMember = GetOwnEntity(pEntity);
    // An entity that already has a type guid is passed over, so opening it a second time makes no
    // second type.
    if (!pMember || FindTypeGuid(pMember->getID()))
        return std::nullopt;
    // AddMember later takes the parameters of the member from m_instanceParameters under its type
    // key.
    auto grade = ReadConcreteGrade(*pMember, pMember->getID(), m_instanceParameters);
    if (!HasName(pMember))
        return std::nullopt;
    TEC_RETURN_IF(!RixLevelsConverter::GetInstance()->GetRixLevelById(levelId), L"pLevel", std::nullopt);

    // Both names are kept, the raw one as read and the one made valid.
    auto rawName = RixImportUtil::GetRix2EntityName(pMember);
    auto validName = ImportUtil::GetValidName(rawName);
    return TypeSource{*pMember, IntToString(pMember->getID()), std::move(rawName), std::move(validName),
                      std::move(grade)};
}

// `error` receives the importer's words, if any, for RejectTypeOutline. It stays as it was when
// the section has no polygon at all.
vela::OwnerPtr<vela::IPolygon> HangingMemberConverter::ImportProfile(const Rix2Section& section, std::wstring& error)
{
    const auto* pZadPolygon = section.getPolyPtr();
    TEC_RETURN_IF_NULL(pZadPolygon, nullptr);
    auto pPolygon = RixImportUtil::ImportPolygon(pZadPolygon, error, false);
    TEC_RETURN_IF_NULL(pPolygon, nullptr);
    return pPolygon;
}

// Moves the upper left corner of the profile's box to the origin. A box from (100, -50) to (400,
// 150) is shifted by (-100, -150) and then runs from (0, -200) to (300, 0). A malformed profile is
// refused before its box is used, and stays unmoved.
bool HangingMemberConverter::NormalizeProfile(vela::IPolygon& profile)
{
    if (!IsWellFormed(profile))
        return false;
    const vela::Box3d box = profile.GetBox();
    return profile.Translate({-box.GetMin().x, -box.GetMax().y, 0});
}

std::optional<HangingMemberConverter::Member> HangingMemberConverter::OpenMember(const Rix2Entity* pEntity,
                                                                                 const std::wstring& levelId) const
{
    const auto* pMember = GetOwnEntity(pEntity);
    if (!pMember || !HasName(pMember))
        return std::nullopt;
    return BeginInstance<Rix2HangingLineMember>(pMember, levelId);
}

// Needs a member from OpenMember, which guarantees the type guid dereferenced here. False means
// that no curve could be made and no record was added; nothing is written to the import log, which
// is left to the caller.
bool HangingMemberConverter::AddMember(const Member& member, double width)
{
    bool isMirror = false;
    auto opCurve = GetCenterCurve(member, width, isMirror);
    if (!opCurve)
        return false;
    const double elevation = member.pLevel->GetHeight();
    auto opRecord = std::make_unique<TecEave>(member.id, *member.pTypeGuid, member.levelId);
    opRecord->SetParameters(m_instanceParameters.Get(member.typeKey));
    // Both ends are stored relative to the level: with the level at 3000, a top at 3600 becomes
    // 600.
    opRecord->SetStartPtTopElevation(member.GetElevation(member->getStartPtTopElevPtr()) - elevation);
    opRecord->SetEndPtTopElevation(member.GetElevation(member->getEndPtTopElevPtr()) - elevation);
    opRecord->SetLocationCurve(std::move(opCurve));
    opRecord->SetIsMirror(isMirror);
    AddRecord(std::move(opRecord));
    return true;
}

bool HangingMemberConverter::RejectCurve(const Member& member, std::wstring kind, std::wstring message)
{
    return RejectAs(std::move(kind), member, ImportUtil::GetValidName(RixImportUtil::GetRix2EntityName(member.pEntity)),
                    std::move(message), UnImportReason::BadGeometry);
}

void HangingMemberConverter::SetTypeAndLevels(StructureInstanceInput& input, const vela::IFamilyType& type,
                                              const TecEave& record)
{
    SetTypeAndLevel(input, type, RixLevelsConverter::GetInstance()->GetLevelId(record.GetLevelId()));
    // Has to follow SetTypeAndLevel, which supplies the level id copied here, so the member begins
    // and ends on the same level.
    input.topLevelId = input.levelId;
    input.category = vela::BuiltInCategoryUniIdentities::BICU_CORNICE;
}

bool HangingMemberConverter::SetMirrorSign(vela::IInstance& instance, bool isMirror)
{
    auto& parameters = *instance.GetParameters();
    auto mirrorSign = parameters.GetParameter(vela::GetParamDef_InstanceMirrorSignBuiltInParameter()->GetUid());
    TEC_RETURN_IF(!vela::IParameter::IsValidParameter(mirrorSign), L"没有定义镜像参数", false);
    mirrorSign->SetValue(isMirror);
    // The changed parameter has to be handed back to the instance; setting its value alone is not
    // relied upon.
    return parameters.SetParameter(*mirrorSign);
}

// Call it after the mirror sign is set, since that decides on which side of an arc the profile
// lies. An arc without a body is deleted and gets neither a success entry nor a place in
// `created`.
void HangingMemberConverter::JoinAndFinish(std::wstring_view kind, const TecEave& record, vela::IInstance& instance,
                                           ElementIds& created)
{
    auto* pDoc = instance.GetDocument();
    const auto id = instance.GetElementId();
    // The creator does not know the mirror sign, and on a tight arc a profile may fit on one side only.
    if (record.GetLocationCurve()->GetType() == vela::CurveType::Arc && !ElementUtils::GetElementIBody(&instance)) {
        Warn(L"截面超出了圆弧的半径");
        pDoc->DeleteElement(id);
        return;
    }
    // Joins come only after the body check, so no other element is joined to or cut by one that is
    // about to be deleted.
    OrlaJoinUtils::CreateJoinsAndCuts(pDoc, id);
    FinishElement(kind, record, id, created);
}

} // namespace tec
