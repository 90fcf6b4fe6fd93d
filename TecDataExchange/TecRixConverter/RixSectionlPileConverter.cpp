/*
 * Turns the pile types and pile records gathered by the parsers into host family types and
 * instances, in two stages. CreateType settles the family name for T sections, rounds the records,
 * drops types whose outline is unusable and then has one factory per section shape build the
 * family types. CreateInstance walks the pile records, fits each parametric pile under its cap,
 * and either updates the element of an earlier import or places a new one. The second stage finds
 * its families through the T family name and the list of special-shape families that the first
 * stage filled, so the types must come first.
 */
#include "TecRixConverter/RixSectionlPileConverter.h"

#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/PointFamily.h"
#include "TecRixConverter/Common/Sections.h"
#include "TecRixConverter/PileCapIndex.h"
#include "importer/FoundationTypeFactory.h"
#include "importer/IncrementImportUtil.h"
#include "importer/PileTypeFactory.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "product/ElementUtils.h"

namespace tec {
namespace {

constexpr int ImportStage = 4;
constexpr wchar_t TPileFamily[] = L"混凝土T形桩";
constexpr wchar_t CustomizedPileFamily[] = L"自定义截面桩";
constexpr wchar_t NotBuilt[] = L"生成桩失败";

// Hands over the default T family name with the six width and height parameters such a family
// needs. The answer need not be the default, so later code reads m_tPileFamilyName and not the
// constant.
std::wstring ChooseTFamilyName()
{
    const std::set<std::wstring> parameterNames = {Tr(L"宽度1"), Tr(L"宽度2"), Tr(L"宽度3"),
                                                   Tr(L"高度1"), Tr(L"高度2"), Tr(L"高度3")};
    return ChooseFamilyName(Tr(TPileFamily), parameterNames);
}

// A record's mirror reverses x, the instance's reverses y; the two are half a turn apart.
bool RotateAndMirror(const PointInstance& instance, const TecRixSectionlPile& pile)
{
    if (!pile.GetIsMirror())
        return instance.Rotate(pile.GetAngle());
    // Reversing y turns (3, 1) into (3, -1), and half a turn makes that (-3, 1), which is what
    // reversing x gives. A failed rotation skips the mirroring.
    return instance.Rotate(pile.GetAngle() + vela::Constants::MATH_PI) && instance.MirrorOwnY();
}

// Shared by creation and update, so both place a pile the same way. The steps run in this order
// and stop at the first failure.
bool PlaceAndSize(const PointInstance& instance)
{
    return instance.SetStorey() && instance.PlaceBetweenPlanes() && instance.SetPileLength() &&
           instance.SetTypeHeight();
}

// Null, leaving nothing behind, after a warning.
vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput& input, const TecRixSectionlPile& pile)
{
    const auto instance = PointInstance::Create(&input, FindInputType(&input));
    if (!instance)
        return nullptr;
    // The first step that fails ends the chain and leads to the deletion below. Locking, external
    // data, the check of the type height and the cover belong to creation; an update repeats none
    // of them.
    if (PlaceAndSize(*instance) && instance->ValidateTypeHeight() && RotateAndMirror(*instance, pile) &&
        instance->LockParameters({vela::GetParamDef_ColumnAngleBuiltInParameter(),
                                  vela::GetParamDef_SectionRotateAngleBuiltInParameter()}) &&
        instance->AttachExternalData() && instance->WriteMaterialAndCover(ReadMaterialCodes(pile.GetParameters())) &&
        instance->FlagAndRegenerate())
        return instance->Get();
    // The element is already in the document when a later step fails, so it has to be removed or a
    // half-finished pile would stay in the model.
    input.pDocument->DeleteElement(instance->Get()->GetElementId());
    return nullptr;
}

// On failure the element stays as far as it was changed: it belongs to an earlier import and is
// not deleted here. The caller logs the false result.
bool UpdateOnePointInstance(vela::IInstance* pInstance, const vela::IOnePointInstanceInput& input,
                            const TecRixSectionlPile& pile)
{
    const auto instance = PointInstance::Open(pInstance, &input);
    return instance && PlaceAndSize(*instance) && RotateAndMirror(*instance, pile) &&
           instance->WriteMaterial(ReadMaterialCodes(pile.GetParameters())) && instance->Regenerate();
}

} // namespace

// Both entity kinds go through this converter and end up as types of one kind, so sectional and
// parametric piles can share a type.
RixSectionlPileConverter::RixSectionlPileConverter()
    : ConverterFrame({EntityType::SectionlPile, EntityType::Pile}, ImportStage, TypeKind::SectionlPile)
{}

void RixSectionlPileConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    m_sectionPlacements.Clear();
    m_pileLengths.Clear();
    m_instanceParameters.Clear();
    m_typeBook = {};
    // Cleared together with the map on the next line, which holds positions in this list.
    m_customizedSectionTypes.clear();
    m_customizedSectionByGuid.Clear();
    m_tPileFamilyName = Tr(TPileFamily);
}

bool RixSectionlPileConverter::CreateType(vela::IDocument* pDoc)
{
    // Must come before the factories, which read the rounded sections and the T family name.
    PostProcess();
    return CreateSectionlPileTypes(pDoc);
}

void RixSectionlPileConverter::PostProcess()
{
    // Chosen ahead of the early return, because CreateType goes on to create types even when the
    // configuration is missing.
    m_tPileFamilyName = ChooseTFamilyName();
    if (!GetConfigOrWarn())
        return;
    NormalizeDecimal();
    // Runs after the rounding, so outlines are judged by the values that would be built, and
    // before the insert point is applied to the piles that remain.
    CheckProfileAndLocationCurve();
    ApplyInsertPoint();
}

void RixSectionlPileConverter::NormalizeDecimal()
{
    for (auto* pType : GetUsedTypes<TecRixSectionlPileType>())
        DecimalProcessUtils::NormalizeDecimal(*pType->GetSection());
    ForEachRecord<TecRixSectionlPile>([](TecRixSectionlPile& pile) {
        pile.SetAngle(Normalized(pile.GetAngle()));
        pile.SetLength(Normalized(pile.GetLength()));
        pile.SetPosition(Normalized(pile.GetPosition()));
    });
}

// Collects the unusable types first and removes them afterwards, so the list is not changed while
// it is being walked.
void RixSectionlPileConverter::CheckProfileAndLocationCurve()
{
    IdMap<const RixInstanceType*> rejectedTypes;
    std::vector<std::wstring> guids;
    for (const auto* pType : GetUsedTypes<TecRixSectionlPileType>()) {
        // Null for a standard section, which therefore passes without an outline check.
        const auto* pSection = SectionCast<RixAlienSectionType>(pType->GetSection());
        if (pSection && !HasUsableProfile(*pSection)) {
            rejectedTypes[pType->GetGuid()] = pType;
            guids.push_back(pType->GetGuid());
        }
    }
    // The piles go before their types: rejectedTypes holds plain pointers to the types, which must
    // still be alive here.
    RemoveItemsByInstanceType(rejectedTypes, PILE, L"桩轮廓有问题");
    RemoveInstanceTypesByGuid(GetAllTecInstanceTypesFW(), guids);
}

// True when at least one factory reports a created type; false does not mean failure, as an import
// may find all it needs in place.
bool RixSectionlPileConverter::CreateSectionlPileTypes(vela::IDocument* pDoc)
{
    TEC_RETURN_IF(!pDoc, L"参数pDoc为空", false);
    const auto usedTypes = GetUsedTypes<TecRixSectionlPileType>();
    SectionSizes sizes;
    // Passed by reference to AddCustomizedSection, so the numbering of generated family names
    // carries on from one special shape to the next.
    int index = IncrementImportUtil::GetCustomizedSectionIndex(pDoc, Tr(CustomizedPileFamily));
    for (const auto* pType : usedTypes) {
        // A special shape needs its own family, while the others are sorted by shape into the
        // lists that the factories below take.
        if (pType->GetSection()->GetSectionType() == RixSectionType::Alien)
            AddCustomizedSection(pDoc, *pType, index);
        else
            sizes.Add(pType->GetGuid(), pType->GetSection(), {RixInstanceType::NoSubType, pType->GetConcreGrade()});
    }

    using namespace RixTypeAndInstanceFactory;
    const auto& types = GetAllTecInstanceTypes();
    const bool isUpdate = CheckUpdate();
    bool isAnyCreated = CreateDefaultRectSectionlPileType(pDoc, sizes.rectangles, types, isUpdate);
    // The |= evaluates its right side even when the flag is already true; with || the remaining
    // shapes would be skipped after the first success.
    isAnyCreated |= CreateDefaultCircleSectionlPileType(pDoc, sizes.circles, types, isUpdate);
    isAnyCreated |= CreateDefaultModelLSectionlPileType(pDoc, sizes.lSections, types, isUpdate);
    isAnyCreated |= CreateDefaultModelTSectionlPileType(pDoc, m_tPileFamilyName, sizes.tSections, types, isUpdate);
    isAnyCreated |= CreateDefaultModelZSectionlPileType(pDoc, sizes.zSections, types, isUpdate);
    isAnyCreated |= CreateCustomizedSectionlPileType(pDoc, m_customizedSectionTypes, types, isUpdate, true);

    for (const auto& customized : m_customizedSectionTypes)
        TecFamilyUtils::UpdataFamily(pDoc, customized.familyName);
    // Follows the factories because it refers to each type by the family name under which it was
    // just built.
    for (const auto* pType : usedTypes)
        RecordTypeOnUpdate(pDoc, GetFamilyName(*pType->GetSection(), pType->GetGuid()), *pType);
    return isAnyCreated;
}

// Every special shape has a family of its own, which a re-import finds again. The earlier type of the same name may
// also be one of a standard family, where a special shape does not belong.
void RixSectionlPileConverter::AddCustomizedSection(const vela::IDocument* pDoc, const TecRixSectionlPileType& type,
                                                    int& index)
{
    const auto baseName = Tr(CustomizedPileFamily);
    auto familyName = RixImportUtil::GetSingleGroupFamilyName(pDoc, &type);
    // A pile that was rectangular in the earlier import may bring back 混凝土矩形桩, which does not
    // start with 自定义截面桩, so it gets a new unique name.
    if (!familyName.starts_with(baseName))
        familyName = StructureCustomizedProfileInstanceUtils::GenerateUniqueFamilyName2(pDoc, baseName, index);
    // Leaving here adds no entry to either container, so GetFamilyName returns an empty name for
    // this type.
    TEC_RETURN_IF(familyName.empty(), L"familyName无效");

    // The size before the push is the position the new entry will get: 0 for the first, 1 for the
    // second. Swapping the two statements would point one past it.
    m_customizedSectionByGuid[type.GetGuid()] = m_customizedSectionTypes.size();
    m_customizedSectionTypes.push_back({.instanceId = type.GetGuid(),
                                        .typeGuid = type.GetGuid(),
                                        .typeName = type.GetType(),
                                        .familyName = std::move(familyName),
                                        .height = type.GetHeight(),
                                        .pProfile = SectionCast<RixAlienSectionType>(type.GetSection())->GetProfile(),
                                        .info = {RixInstanceType::NoSubType, type.GetConcreGrade()}});
}

// Empty for a special shape that was given no family.
std::wstring RixSectionlPileConverter::GetFamilyName(const RixSection& section, const std::wstring& typeGuid) const
{
    switch (section.GetSectionType()) {
    case RixSectionType::Rectangular:
        return Tr(L"混凝土矩形桩");
    case RixSectionType::Circular:
        return Tr(L"混凝土圆形桩");
    case RixSectionType::LType:
        return Tr(L"混凝土L形桩");
    case RixSectionType::TType:
        return m_tPileFamilyName;
    case RixSectionType::ZType:
        return Tr(L"混凝土Z形桩");
    // Reached by special shapes. The lookup is by type guid, since the section alone does not tell
    // which family was made for it.
    default:
        const auto* pIndex = m_customizedSectionByGuid.Find(typeGuid);
        return pIndex ? m_customizedSectionTypes[*pIndex].familyName : std::wstring();
    }
}

const vela::IFamily* RixSectionlPileConverter::GetFamilyBySectionType(const vela::IDocument* pDoc,
                                                                      const RixSection& section,
                                                                      const std::wstring& typeGuid) const
{
    return FindFamily(pDoc, GetFamilyName(section, typeGuid));
}

ElementIds RixSectionlPileConverter::CreateInstance(vela::IDocument* pDoc)
{
    // The argument is evaluated first, so the piles are built while the type state still exists.
    return DisposeAndReturn(CreateSectionlPileInstances(pDoc));
}

ElementIds RixSectionlPileConverter::CreateSectionlPileInstances(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, {});
    // Receives new elements only: the update path returns without adding its id.
    ElementIds created;
    PileCapIndex caps(*pDoc);
    ForEachRecord<TecRixSectionlPile>([&](const auto& pile) { CreateOrUpdatePile(pDoc, pile, caps, created); });
    return created;
}

void RixSectionlPileConverter::CreateOrUpdatePile(vela::IDocument* pDoc, const TecRixSectionlPile& pile,
                                                  PileCapIndex& caps, ElementIds& created) const
{
    const auto* pType = FindType<TecRixSectionlPileType>(pile.GetInstanceTypeId());
    TEC_RETURN_IF(!pType, L"该instanceType为空");
    // No site means that no length is left under the cap, which FitUnderCap has already logged.
    const auto site = FitUnderCap(pile, caps);
    if (!site)
        return;
    // A null input is not acted on yet, because the outcome depends on whether an earlier element
    // exists: then it is logged, otherwise the warning from CreateInput is enough.
    const auto opInput = CreateInput(pDoc, *pType, pile, *site);

    if (const auto id = FindElementToUpdate(pDoc, pile); id.IsValid()) {
        // The earlier element is still there, so only the log can tell that it no longer matches the file.
        if (!opInput || !UpdateInstance(id, *opInput, *pType, pile))
            AddLogUnimportedInstance(PILE, &pile, NotBuilt);
        return;
    }
    if (!opInput)
        return;

    auto* pInstance = CreateOnePointInstance(*opInput, pile);
    TEC_RETURN_IF(!pInstance, NotBuilt);
    UpdateInstanceVolume(pInstance);
    FinishElement(PILE, pile, pInstance->GetElementId(), created);
}

// Null after a warning.
vela::OwnerPtr<vela::IOnePointInstanceInput> RixSectionlPileConverter::CreateInput(vela::IDocument* pDoc,
                                                                                   const TecRixSectionlPileType& type,
                                                                                   const TecRixSectionlPile& pile,
                                                                                   const PointSite& site) const
{
    const auto* pFamily = GetFamilyBySectionType(pDoc, *type.GetSection(), type.GetGuid());
    // A missing family gives an invalid level id, so the one check below covers both failures and
    // pFamily can be dereferenced after it.
    const auto levelId = pFamily ? FindHostLevel(pile) : vela::ElementId();
    if (!levelId.IsValid())
        return nullptr;
    return CreatePointInput(pDoc, levelId, *pFamily, GetFamilyTypeById(type.GetGuid()), site);
}

bool RixSectionlPileConverter::GivesBody(double length)
{
    // Rounded first, so a length that is nothing but rounding noise counts as none. A negative
    // length fails as well.
    return Normalized(length) > vela::Constants::LENGTH_EPS;
}

// A parametric pile ends at the underside of its cap, and its foot stays where it is. Nothing when no length is left.
std::optional<PointSite> RixSectionlPileConverter::FitUnderCap(const TecRixSectionlPile& pile, PileCapIndex& caps) const
{
    // A sectional pile keeps the length and top from its record; caps do not affect it.
    if (!pile.GetIsPile())
        return PointSite{pile.GetPosition(), pile.GetLength(), pile.GetTopElevation()};

    const double top = caps.GetParameterizedPileTopLevelOffsetFromPileCap(pile);
    // With the level at 0, a foot at -5000 and a cap underside at -1000, the length 5000 becomes
    // 4000 and the top moves to -1000, so the foot is still at -5000.
    const PointSite site{pile.GetPosition() + vela::Vector3d(0, 0, top), pile.GetLength() + top, top};
    if (GivesBody(site.height))
        return site;
    GetImportLog().AddUnimportedInstance(L"参数化桩", GetFamilyTypeById(pile.GetInstanceTypeId()),
                                         RixLevelsConverter::GetInstance()->GetLevelNameById(pile.GetLevelId()),
                                         L"参数化桩的高度值为0,不予导入", pile.GetInstanceId(),
                                         UnImportReason::BadData);
    return std::nullopt;
}

bool RixSectionlPileConverter::UpdateInstance(vela::ElementId id, const vela::IOnePointInstanceInput& input,
                                              const TecRixSectionlPileType& type, const TecRixSectionlPile& pile)
{
    const auto* pFamilyType = FindInputType(&input);
    if (!pFamilyType)
        return false;
    // Switched before the instance is fetched, so that placing and sizing act on it with its new
    // type.
    RixImportUtil::UpdateInstanceTypeIdByName(input.pDocument, id, type.GetRixId(), type.GetType(),
                                              pFamilyType->GetFamily()->GetName(), true);
    auto* pInstance = FindInstance(input.pDocument, id);
    if (!pInstance)
        return false;
    // The result is kept until the end because the volume and the id relation are still written
    // after a failed update: the element exists either way.
    const bool isUpdated = UpdateOnePointInstance(pInstance, input, pile);
    UpdateInstanceVolume(pInstance);
    RixIdToInstanceIdUtil::LogIdRelationship(pile.GetInstanceId(), id);
    return isUpdated;
}

} // namespace tec
