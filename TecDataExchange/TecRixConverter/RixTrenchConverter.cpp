/*
 * Turns line trenches of a Rix model into trench elements, built unit by unit. ParseEntity gathers
 * trench types with the section profiles of their units, and ParseEdo files the placed units under
 * one record per trench type. CreateType gives a unit type the family it had in an earlier run or
 * a new profile family, and CreateInstance finds that family again by the guid of the unit type.
 * The family names are kept in members between these two steps, so they must run in this order and
 * before DisposeData.
 */
#include "TecRixConverter/RixTrenchConverter.h"

#include "Constants.h"
#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/PointFamily.h"
#include "importer/BeddingTypeFactory.h"
#include "importer/ImportUtil.h"
#include "importer/RixIdToInstanceIdUtil.h"
#include "product/Categories.h"
#include "product/Trench.h"

#include <algorithm>

namespace tec {
namespace {

using vela::Vector2d;
using vela::Vector3d;

constexpr int ImportStage = 3;
constexpr double MillimetresPerMetre = 1000.0;
constexpr wchar_t Label[] = L"地沟";
constexpr wchar_t UnitLabel[] = L"地沟单元";
constexpr wchar_t NoUnits[] = L"当前要导入的地沟不包含子单元";

// The point is the middle of the bottom edge.
vela::OwnerPtr<vela::IPolygon> CreateRectangleProfile(const Vector2d& point, const RixRectangularSection& section)
{
    // A section of 800 by 600 at the origin gives (-400, 0), (400, 0), (400, 600) and (-400, 600),
    // which runs anticlockwise.
    const Vector2d across = Vector2d::UnitX * section.GetWidth(), up = Vector2d::UnitY * section.GetHeight();
    const Vector2d first = point - across / 2;
    return ImportUtil::CreatePolygonFromLoop(
        ImportUtil::CreateLoopFromPoints({first, first + across, first + across + up, first + up}));
}

// A polygon that is placed by its centre gets the middle of its bottom at the origin. Null after a warning.
vela::OwnerPtr<vela::IPolygon> ReadPolygonProfile(const Rix2Section& section)
{
    std::wstring error;
    auto pPolygon = RixImportUtil::ImportPolygon(section.getPolyPtr(), error, false);
    TEC_RETURN_IF(!pPolygon || pPolygon->IsEmpty(), L"pPolygon为空", nullptr);
    const auto* pInsertPt = section.getInsertPtPtr();
    TEC_RETURN_IF_NULL(pInsertPt, nullptr);
    // With an insert point of (100, 300) and a height of 600 the anchor is (100, 0), and moving by
    // its negative brings that point to the origin.
    const auto anchor = RixImportUtil::ImportVector2d(pInsertPt) - Vector2d::UnitY * pPolygon->GetBox().GetSize().y / 2;
    // The result sits like a rectangle made at Vector2d::Zero, so both kinds of profile relate to
    // the path in the same way.
    pPolygon->Translate({-anchor, 0});
    return pPolygon;
}

double GetTrenchBotElev(const Source<Rix2LineTrench>& source)
{
    return source.GetElevationOrWarn(source->getBottomElevPtr(), L"rix中无BottomElev值，导致标高偏移不正确");
}

// Only the ends of the axis count, so an arc becomes its chord.
TecTrenchInput MakeInput(const TecRixTrenchUnit& unit, const vela::IFamilyType& type, vela::ElementId levelId)
{
    const double elevation = RixLevelsConverter::GetInstance()->GetHeightByRixLevelId(unit.GetLevelId());
    const auto& axis = *unit.GetLocationCurve();
    TecTrenchInput input;
    SetTypeAndLevel(input, type, levelId);
    input.topLevelId = levelId;
    input.firstCreationFlag = false;
    input.category = TectonCategoryUniIdentities::BICU_TRENCH;
    // Both ends lie at the height of the unit's level, whatever height the curve has. The bottom
    // offset below carries the vertical distance from there to the trench bottom.
    input.pathPoints = {{axis.GetStartPoint().Vec2(), elevation}, {axis.GetEndPoint().Vec2(), elevation}};
    input.startTopOffset = input.endTopOffset = unit.GetOffset();
    input.bottomOffset = unit.GetLevelOffset();
    return input;
}

// The behavior has to be created first, since the offset is set on what GetPositionBehavior
// returns afterwards. Each failing step gives false.
bool PlaceAlongPath(vela::IInstance* pInstance, const LineInstanceInput& input)
{
    if (!vela::IElementPosition::CreateCurve2dOnTopAssociatedPlanePositionBehavior(pInstance, input.associatedPlaneId,
                                                                                   input.path))
        return false;
    auto* pPositionBehavior = pInstance->GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPositionBehavior, false);
    auto* pPositionSingleAssociatedPlane = pPositionBehavior->As<vela::IPositionSingleAssociatedPlane>();
    TEC_RETURN_IF_NULL(pPositionSingleAssociatedPlane, false);
    pPositionSingleAssociatedPlane->SetOffset(input.offset);
    return true;
}

} // namespace

RixTrenchConverter::RixTrenchConverter()
    : ConverterFrame({EntityType::LineTrench, EntityType::LineTrenchUnit}, ImportStage, TypeKind::Trench)
{}

std::wstring RixTrenchConverter::GetDisplayName() const
{
    return Label;
}

void RixTrenchConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    // The map holds bare pointers to records that the base class owns, so it must be cleared
    // together with them.
    m_trenchesByType.Clear();
    m_newFamilies = {};
    m_earlierFamilyNames.Clear();
}

std::vector<const TecRixTrench*> RixTrenchConverter::GetAllInstances() const
{
    std::vector<const TecRixTrench*> trenches;
    // The cast is unchecked. It holds because AddTrench, where this class adds its records, adds
    // nothing but TecRixTrench. The returned pointers are borrowed.
    for (const auto& opRecord : m_instances)
        trenches.push_back(static_cast<const TecRixTrench*>(opRecord.get()));
    return trenches;
}

std::vector<const TecRixTrench*> RixTrenchConverter::GetInstancesByLevelId(const std::wstring& levelId) const
{
    return GetRecordsOnLevel<TecRixTrench>(levelId);
}

// The type is registered after its units have been read. If one of them returns false, the whole
// type is lost together with the unit types already added to it.
bool RixTrenchConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = OpenEntity<Rix2LineTrench>(pEntity, levelId);
    const auto name = source && !FindTypeGuid(source->id) ? ReadName(*source) : std::nullopt;
    if (!name)
        return false;
    auto typeName = ImportUtil::GetValidName(*name);
    if (JoinType(GetRixInstanceTypeFW(Label, typeName), source->id))
        return false;

    auto opType = std::make_unique<TecRixTrenchType>(source->id, Label, std::move(typeName));
    // A trench that founds a type uses its own id as the type guid, unlike one that joined an
    // earlier type above.
    SetTypeGuid(source->id, source->id);
    const auto subEntities = RixImportUtil::GetRelationSubEntityIds(m_pRelationshipCenter, pEntity);
    TEC_RETURN_IF(subEntities.empty(), NoUnits, false);
    for (const auto* pSubEntity : subEntities) {
        if (!ParseUnitType(pSubEntity, *opType))
            return false;
    }
    AddInstanceType(std::move(opType));
    return true;
}

// False when the unit costs the whole trench type.
bool RixTrenchConverter::ParseUnitType(const Rix2Entity* pSubEntity, TecRixTrenchType& trenchType)
{
    // True without an added unit type skips just this unit, as for null entities and units with no
    // name.
    TEC_RETURN_IF_NULL(pSubEntity, true);
    auto name = RixImportUtil::GetRix2EntityName(pSubEntity);
    if (name.empty() || pSubEntity->getTypeId() == EntityType::ParametricIsolatedFDUnit)
        return true;

    auto opUnitType =
        std::make_unique<TecRixTrenchUnitType>(IntToString(pSubEntity->getID()), UnitLabel, std::move(name));
    opUnitType->SetConcreGrade(GetDefaultConcreteGrade());
    if (const auto* pUnit = rix_cast<Rix2LineTrenchUnit>(pSubEntity))
        return ParseUnitSection(pUnit->getSectionPtr(), std::move(opUnitType), trenchType);
    TEC_RETURN_IF(pSubEntity->getTypeId() != EntityType::CustomIsolatedFDUnit, L"未知的地沟单元类型", true);
    // This section is built without a profile, and ChooseFamily adds no new family for a section
    // whose profile is null.
    opUnitType->SetSection(std::make_unique<RixAlienSectionType>());
    trenchType.AddUnitType(std::move(opUnitType));
    return true;
}

// A zero width or height rejects the whole trench type, while a polygon that cannot be read drops
// just this unit. A section that is neither a rectangle nor a polygon is kept with no profile set
// here.
bool RixTrenchConverter::ParseUnitSection(const Rix2Section* pSection, vela::OwnerPtr<TecRixTrenchUnitType> opUnitType,
                                          TecRixTrenchType& trenchType)
{
    TEC_RETURN_IF_NULL(pSection, false);
    if (const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection)) {
        const RixRectangularSection section(pRectangle->getWidth(), pRectangle->getHeight());
        if (vela::MathUtils::IsZero(section.GetWidth(), vela::Constants::DOUBLE_EPS))
            return RejectType(trenchType.GetGuid(), trenchType.GetType(), L"矩形显示地沟的宽度为0");
        if (vela::MathUtils::IsZero(section.GetHeight(), vela::Constants::DOUBLE_EPS))
            return RejectType(trenchType.GetGuid(), trenchType.GetType(), L"矩形显示地沟的高度为0");
        opUnitType->SetSection(std::make_unique<RixAlienSectionType>(CreateRectangleProfile(Vector2d::Zero, section)));
    } else if (pSection->getPolyPtr()) {
        auto opProfile = ReadPolygonProfile(*pSection);
        if (!opProfile)
            return true;
        opUnitType->SetSection(std::make_unique<RixAlienSectionType>(std::move(opProfile)));
    }
    trenchType.AddUnitType(std::move(opUnitType));
    return true;
}

bool RixTrenchConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenEntity<Rix2LineTrench>(pEntity, levelId);
    const auto name = source ? ReadName(*source) : std::nullopt;
    if (!name || !FindInstanceType(*source, UnImportReason::BadData))
        return false;
    // Height of the trench bottom relative to its level: a bottom at 1800 on a level at 3000 gives
    // -1200.
    const double bottomBase = GetTrenchBotElev(*source) - source->pLevel->GetHeight();

    const auto* pTrenchType = TypeCast<TecRixTrenchType>(GetRixInstanceTypeFW(Label, ImportUtil::GetValidName(*name)));
    TEC_RETURN_IF(!pTrenchType, L"获取地沟对象pTrenchType为空", false);
    const auto subEntities = RixImportUtil::GetRelationSubEntityIds(m_pRelationshipCenter, pEntity);
    TEC_RETURN_IF(subEntities.empty(), NoUnits, false);
    // The loop stops at the first unit that returns false. Units added before it stay in the
    // records.
    return std::ranges::all_of(subEntities, [&](const Rix2Entity* pSubEntity) {
        return ParseUnit(*source, *pTrenchType, pSubEntity, bottomBase);
    });
}

// False when the unit ends the parsing of its trench.
bool RixTrenchConverter::ParseUnit(const ParseSource& trench, const TecRixTrenchType& trenchType,
                                   const Rix2Entity* pSubEntity, double bottomBase)
{
    TEC_RETURN_IF_NULL(pSubEntity, true);
    auto name = RixImportUtil::GetRix2EntityName(pSubEntity);
    // Units are matched to their types by name, so ParseEntity must have read the trench type
    // first. A unit with no match is skipped.
    const auto* pUnitType = trenchType.GetUnitTypeByName(name);
    const auto* pUnit = rix_cast<Rix2LineTrenchUnit>(pSubEntity);
    if (!pUnitType || !pUnit)
        return true;
    const auto* pLineShape = rix_cast<Rix2SectionLineShape>(pUnit->getShapePtr());
    TEC_RETURN_IF(!pLineShape, L"pLineShape", false);

    auto id = IntToString(pUnit->getID());
    // Mirroring changes the side: an offset of 150 becomes -150. The curve is imported with this
    // value, and the unit keeps it as well.
    const double offset = Normalized(pLineShape->getMirrorFlag() ? -pUnit->getOffset() : pUnit->getOffset());
    auto opCurve = RixImportUtil::ImportCurve3d(pLineShape->getLinePtr(), offset);
    if (!opCurve) {
        GetImportLog().AddUnimportedInstance(Label, name, trench.pLevel->GetName(), L"不支持的线式地沟类型", id,
                                             UnImportReason::BadGeometry);
        return true;
    }
    if (!MoveIntoWorld(*opCurve, *pLineShape))
        return true;

    auto opUnit =
        std::make_unique<TecRixTrenchUnit>(std::move(id), pUnitType->GetGuid(), std::move(name), trench.levelId);
    // The unit's own bottom is in metres and counts from the trench bottom. With 0.2 and a base of
    // -1200 this gives 200 - 1200 = -1000.
    opUnit->SetLevelOffset(pUnit->getBottomElev() * MillimetresPerMetre + bottomBase);
    opUnit->SetOffset(offset);
    opUnit->SetLocationCurve(std::move(opCurve));
    AddTrench(trench, std::move(opUnit));
    return true;
}

void RixTrenchConverter::AddTrench(const ParseSource& trench, vela::OwnerPtr<TecRixTrenchUnit> opUnit)
{
    // The reference lets the map entry itself take the new pointer. Trenches of one type share a
    // record, which has the id and level of the first, while the units carry their own level.
    TecRixTrench*& pTrench = m_trenchesByType[*trench.pTypeGuid];
    if (!pTrench) {
        auto opTrench = std::make_unique<TecRixTrench>(trench.id, *trench.pTypeGuid, trench.levelId);
        // Taken before the move, after which opTrench is empty.
        pTrench = opTrench.get();
        AddRecord(std::move(opTrench));
    }
    pTrench->AddTrenchUnit(std::move(opUnit));
}

bool RixTrenchConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateTrenchTypes(pDoc);
}

bool RixTrenchConverter::CreateTrenchTypes(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, false);
    m_newFamilies = ProfileFamilies(pDoc, Tr(L"自定义截面地沟"));
    for (const auto* pTrenchType : GetUsedTypes<TecRixTrenchType>()) {
        for (const auto& opUnitType : pTrenchType->GetUnitTypes())
            ChooseFamily(*pDoc, opUnitType.get());
    }
    // ChooseFamily leaves the last unit type as the subject of the log, and messages from here on
    // concern no single type.
    GetImportLog().SetSubject(std::nullopt);

    const bool isAnyCreated =
        RixTypeAndInstanceFactory::CreateCustomizedProfileTrenchType(pDoc, m_newFamilies.GetEntries());
    m_newFamilies.UpdateFamilies();
    return isAnyCreated;
}

// A unit type keeps the family that an earlier run gave it.
void RixTrenchConverter::ChooseFamily(const vela::IDocument& document, const TecRixTrenchUnitType* pTrenchUnitType)
{
    TEC_RETURN_IF(!pTrenchUnitType, L"pTrenchUnitType是空指针");
    const TecRixTrenchUnitType& type = *pTrenchUnitType;
    GetImportLog().SetSubject(type.GetGuid());
    if (const auto* pEarlierType = document.GetElement<vela::IFamilyType>(FindEarlierType(&document, type))) {
        // The name is stored under the guid for FindFamilyName. As the method returns here, the
        // type does not enter m_newFamilies.
        m_earlierFamilyNames[type.GetGuid()] = pEarlierType->GetFamily()->GetName();
        return;
    }

    auto familyName = m_newFamilies.GenerateName();
    // Without a name the unit type gets no family, and CreateUnit later stops at its units because
    // FindFamilyName returns null.
    if (familyName.empty())
        return;
    const auto* pSection = SectionCast<RixAlienSectionType>(type.GetSection());
    TEC_RETURN_IF(!pSection || !pSection->GetProfile(), L"hxLoop无效");
    m_newFamilies.Add(type, std::move(familyName), pSection->GetProfile());
}

// Earlier families are asked first, then new ones. The pointer leads into a member, so it must not
// be kept beyond DisposeData.
const std::wstring* RixTrenchConverter::FindFamilyName(const std::wstring& unitTypeGuid) const
{
    const auto* pEarlierName = m_earlierFamilyNames.Find(unitTypeGuid);
    return pEarlierName ? pEarlierName : m_newFamilies.FindFamilyName(unitTypeGuid);
}

ElementIds RixTrenchConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateTrenchInstances(pDoc));
}

ElementIds RixTrenchConverter::CreateTrenchInstances(vela::IDocument* pDoc)
{
    TEC_RETURN_IF_NULL(pDoc, {});
    ElementIds created;
    ForEachRecord<TecRixTrench>([&](const TecRixTrench& trench) {
        for (const auto& opUnit : trench.GetTrenchUnits())
            CreateUnit(pDoc, opUnit.get(), created);
    });
    return created;
}

// Each check returns from this unit alone, so the caller goes on with the next one.
void RixTrenchConverter::CreateUnit(vela::IDocument* pDoc, const TecRixTrenchUnit* pTrenchUnit,
                                    ElementIds& created) const
{
    TEC_RETURN_IF(!pTrenchUnit, L"pTrenchUnit是空指针");
    const TecRixTrenchUnit& unit = *pTrenchUnit;
    GetImportLog().SetSubject(unit.GetInstanceId());
    // A unit that already has an element is left as it is: no update takes place and no id is
    // added to the list.
    if (FindElementToUpdate(pDoc, unit).IsValid())
        return;
    const auto levelId = FindHostLevel(unit);
    if (!levelId.IsValid())
        return;

    const auto* pFamilyName = FindFamilyName(unit.GetInstanceTypeId());
    TEC_RETURN_IF(!pFamilyName, L"该typeId不存在：" + unit.GetInstanceTypeId());
    const auto* pType = FindLineType(pDoc, *pFamilyName, unit.GetName());
    if (!pType)
        return;
    // MakeInput dereferences the curve without a check of its own.
    TEC_RETURN_IF(!unit.GetLocationCurve(), L"pLocationCurve是空指针");

    const auto input = MakeInput(unit, *pType, levelId);
    const auto* pTrenchInstance = ITecTrench::Create(&input);
    TEC_RETURN_IF_NULL(pTrenchInstance);
    GetImportLog().LogSuccess(Label);
    created.push_back(pTrenchInstance->GetElementId());
    // Uses the id pushed just above, so the order of the two lines matters.
    RixIdToInstanceIdUtil::LogIdRelationship(unit.GetInstanceId(), created.back());
}

vela::IInstance* RixTrenchConverter::CreateInstance(const LineInstanceInput* pInput)
{
    // The checks below run from left to right and stop at the first failure, which gives nullptr.
    // Regeneration comes last, so that it sees both the storey and the path.
    const auto instance = PointInstance::Create(pInput, FindInputType(pInput), L"线式族实例");
    if (!instance || !instance->SetStorey() || !PlaceAlongPath(instance->Get(), *pInput) || !instance->Regenerate())
        return nullptr;
    return instance->Get();
}

} // namespace tec
