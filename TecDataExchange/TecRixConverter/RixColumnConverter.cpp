#include "TecRixConverter/RixColumnConverter.h"

#include "Constants.h"
#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/Common/Sections.h"
#include "importer/DecimalProcessUtils.h"
#include "importer/ImportUtil.h"
#include "importer/IncrementImportUtil.h"
#include "product/Categories.h"
#include "product/Column.h"
#include "product/ElementUtils.h"

namespace tec {

/// A column entity whose type is being parsed.
struct RixColumnConverter::TypeSource
{
    const Rix2Section& section;
    const std::wstring& levelId;
    std::wstring id;
    std::wstring name;
    int subType = RixInstanceType::NoSubType;
    std::wstring grade = {};
    std::wstring gradeSuffix = {};

    std::wstring GetLevelSuffix() const { return L"_" + RixLevelsConverter::GetInstance()->GetLevelNameById(levelId); }
};

namespace {

using vela::Vector3d;
using vela::Constants::DOUBLE_EPS;

constexpr int ImportStage = 2;

// Empty for every section but L, T and Z.
const wchar_t* GetRecognisedLabel(RixSectionType sectionType)
{
    switch (sectionType) {
    case RixSectionType::LType:
        return L_COLUMN;
    case RixSectionType::TType:
        return T_COLUMN;
    case RixSectionType::ZType:
        return Z_COLUMN;
    default:
        return L"";
    }
}

bool IsFlanged(RixSectionType sectionType)
{
    return *GetRecognisedLabel(sectionType) != L'\0';
}

ColumnStructureType GetStructureType(std::wstring_view subTypeName)
{
    if (subTypeName == L"暗柱")
        return ColumnStructureType::Concealed;
    return subTypeName == L"端柱" ? ColumnStructureType::End : ColumnStructureType::Framed;
}

Vector3d ReadSlopeDirection(const Rix2PointShape& shape, const vela::Coordinate3d& system)
{
    const Vector3d oblique =
        shape.hasObliqueDir() ? RixImportUtil::ImportVector3d(shape.getObliqueDirPtr()) : Vector3d::UnitZ;
    return system.GetWorldVector(oblique.IsZero(DOUBLE_EPS) ? Vector3d::UnitZ : oblique);
}

// From the bottom centre to the top centre, whichever way along the axis `direction` points.
std::optional<Vector3d> ScaleToHeight(const Vector3d& direction, double height)
{
    const double cosine = direction.z / direction.Length();
    TEC_RETURN_IF(std::abs(cosine) < DOUBLE_EPS, L"柱的倾斜方向不正确", std::nullopt);
    return direction * (height / direction.z);
}

bool IsVertical(const RixColumn& column)
{
    return vela::Vector3dUtils::IsParallel(column.GetSlopeDirection(), Vector3d::UnitZ, DOUBLE_EPS);
}

// The slanted-column creator measures the rotation from the direction of the lean, differently in each family.
double GetSlantedRotation(const RixColumn& column, RixSectionType sectionType)
{
    using namespace vela::Constants;
    const double rotation = column.GetProfileRotation();
    const double lean = vela::Vector2dUtils::GetAngle(vela::Vector2d::UnitX, column.GetSlopeDirection().Vec2());
    const double mirroredLean = column.GetIsMirror() ? MATH_2PI - lean : lean;
    switch (sectionType) {
    case RixSectionType::Rectangular:
        return vela::MathUtils::IsEqual(lean, 0, DOUBLE_EPS) ? rotation : rotation - mirroredLean - MATH_PI_2;
    case RixSectionType::LType:
    case RixSectionType::TType:
        return rotation - mirroredLean - MATH_PI;
    case RixSectionType::ZType:
        return (column.GetIsMirror() ? -1 : 1) * (rotation - lean - MATH_PI);
    case RixSectionType::Alien:
        return -MATH_PI;
    default:
        return rotation;
    }
}

vela::UniIdentity GetCategory(ColumnStructureType structureType)
{
    using namespace TectonCategoryUniIdentities;
    switch (structureType) {
    case ColumnStructureType::Framed:
        return BICU_FRAMED_COLUMN;
    case ColumnStructureType::Constructional:
        return BICU_CONTRSTUCTIONAL_COLUMN;
    case ColumnStructureType::Concealed:
        return BICU_CONCEALED_COLUMN;
    case ColumnStructureType::End:
        return BICU_END_COLUMN;
    case ColumnStructureType::EmbracedFramed:
        return BICU_EMBRACE_FRAMED_COLUMN;
    default:
        return BICU_COLUMN_UNCATEGORY;
    }
}

const vela::IElement* RunCreator(ColumnInputData data, const vela::IFamilyType& familyType)
{
    StructureColumnInput input;
    input.pDocument = data.pDoc;
    input.familyId = familyType.GetFamily()->GetElementId();
    input.familyTypeId = familyType.GetElementId();
    input.levelId = data.bottomLevelId;
    input.topLevelId = data.topLevelId;
    input.category = data.category;
    input.bottomOffset = data.heights.startBottomOffset;
    input.topOffset = data.heights.startTopOffset;
    input.height = data.heights.startHeight;
    input.concreteGrade = data.concreteGrade;
    input.points = std::move(data.points);
    input.isVertical = input.points.size() == 1;

    if (input.isVertical) {
        const auto* pVerticalColumn = IStructureVerticalColumn::Create(&input);
        TEC_RETURN_IF_NULL(pVerticalColumn, nullptr);
        return pVerticalColumn;
    }
    input.sectionRotation = data.rotation;
    input.secondOption = 0;
    input.thirdOption = 0;
    const auto* pSlantedColumn = IStructureSlantedColumn::Create(&input);
    TEC_RETURN_IF_NULL(pSlantedColumn, nullptr);
    return pSlantedColumn;
}

// A slanted column got its rotation from the creator, and is never mirrored.
void MirrorAndRotate(vela::IInstance* pInstance, const RixColumn& column, RixSectionType sectionType)
{
    TEC_RETURN_IF_NULL(pInstance);
    auto* pElementTransformationComponent = pInstance->GetTransformationBehavior();
    TEC_RETURN_IF_NULL(pElementTransformationComponent);
    if (!IsVertical(column))
        return;

    if (column.GetIsMirror() && (IsFlanged(sectionType) || sectionType == RixSectionType::Alien))
        pElementTransformationComponent->Transform(vela::Matrix4d::MakeMirror(column.GetPosition(), Vector3d::UnitX));
    if (column.GetProfileRotation() != 0.0)
        pElementTransformationComponent->Rotate(column.GetPosition(), Vector3d::UnitZ, column.GetProfileRotation());
}

} // namespace

RixColumnConverter::RixColumnConverter()
    : ConverterFrame({EntityType::PointColumn, EntityType::PointTieColumn, EntityType::PointMasonryColumn}, ImportStage,
                     TypeKind::Column)
{
    TranslateFamilyNames();
}

void RixColumnConverter::DisposeData()
{
    ConverterFrame::DisposeData();
    m_sectionPlacements.Clear();
    m_subTypeNames.Clear();
    m_customizedSections.clear();
    m_customizedSectionByGuid.Clear();
    m_parameters.Clear();
    TranslateFamilyNames();
}

void RixColumnConverter::TranslateFamilyNames()
{
    m_familyNames = {Tr(L"混凝土矩形柱"), Tr(L"混凝土圆形柱"), Tr(L"混凝土L型柱"),
                     Tr(L"混凝土T型柱"),  Tr(L"混凝土Z型柱"),  Tr(L"自定义截面柱")};
}

const std::wstring& RixColumnConverter::GetFamilyName(RixSectionType sectionType) const
{
    return m_familyNames[static_cast<std::size_t>(sectionType)];
}

bool RixColumnConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    switch (pEntity->getTypeId()) {
    case EntityType::PointColumn:
        return ParsePointColumnEntity(pEntity, levelId);
    case EntityType::PointMasonryColumn:
        return ParsePointMasonryColumnEntity(pEntity, levelId);
    case EntityType::PointTieColumn:
        return ParseTieColumnEntity(pEntity, levelId);
    default:
        return false;
    }
}

std::optional<RixColumnConverter::TypeSource> RixColumnConverter::OpenType(const Rix2Column* pColumn,
                                                                           const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pColumn, std::nullopt);
    const auto* pSection = pColumn->getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, std::nullopt);
    TEC_RETURN_IF(!pColumn->getNamePtr(), L"pColumn->getNamePtr()为空", std::nullopt);

    const auto name = RixImportUtil::ToWStringFromAnsiString(pColumn->getNamePtr()->getValue());
    return TypeSource{*pSection, levelId, IntToString(pColumn->getID()), ImportUtil::GetValidName(name)};
}

void RixColumnConverter::ReadParameters(const Rix2Column& column)
{
    if (RixImportUtil::IsConcrete(&column))
        m_parameters[column.getID()] = RixImportUtil::GetInstanceParameters(&column);
}

bool RixColumnConverter::ParsePointColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pColumn = rix_cast<Rix2PointColumn>(pEntity);
    const auto source = OpenType(pColumn, levelId);
    if (!source)
        return false;
    ReadParameters(*pColumn);
    if (source->section.getTypeId() != EntityType::Section || !source->section.getPolyPtr())
        return false;

    std::wstring error;
    const auto pPolygon = RixImportUtil::ImportPolygon(source->section.getPolyPtr(), error, false);
    TEC_RETURN_IF_NULL(pPolygon, false);
    const auto pLoop = ImportUtil::CreateLoopFromPolygon(pPolygon.get());
    if (!pLoop)
        return RejectTypeOutline(source->id, source->name, error);
    if (!IsWellFormed(*pPolygon) || CheckUpdate())
        return false;

    const auto move = ReadMoveToOrigin(source->section);
    if (!move)
        return false;
    pLoop->Translate(*move);
    auto info = std::make_unique<RixTovSectionInfo>();
    if (!AlienSectionIdentifier::ParseLoopInfo(pLoop.get(), *info) || !info->opSection ||
        !IsFlanged(info->opSection->GetSectionType()))
        return false;

    const std::wstring sizeSuffix = L"_" + info->sizeText;
    const bool namesSize = source->name.find(sizeSuffix) != std::wstring::npos;
    AddColumnType(std::move(info), source->id, namesSize ? source->name : source->name + sizeSuffix,
                  RixImportUtil::GetColumnStructureType(pColumn), m_parameters[source->id].GetConcreteGrade());
    m_subTypeNames[source->id] = RixImportUtil::GetColumnSubTypeName(pColumn->getColumnType());
    return true;
}

bool RixColumnConverter::ParseTieColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pColumn = rix_cast<Rix2PointTieColumn>(pEntity);
    auto source = OpenType(pColumn, levelId);
    if (!source)
        return false;
    ReadParameters(*pColumn);

    const auto* pParameters = m_parameters.Find(pColumn->getID());
    source->subType = static_cast<int>(ColumnStructureType::Constructional);
    source->grade = pParameters ? pParameters->GetConcreteGrade() : GetDefaultConcreteGrade();
    source->gradeSuffix = L"-" + source->grade;
    return ParseSection(*source);
}

bool RixColumnConverter::ParsePointMasonryColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenType(rix_cast<Rix2PointMasonryColumn>(pEntity), levelId);
    if (!source)
        return false;
    source->subType = static_cast<int>(ColumnStructureType::Masonry);
    return ParseSection(*source);
}

bool RixColumnConverter::ParseSection(const TypeSource& source)
{
    if (const auto* pRectangle = rix_cast<Rix2RectangleSection>(&source.section)) {
        const RixRectangularSection section(pRectangle->getWidth(), pRectangle->getHeight());
        const auto size = L"_" + SizeText(section.GetWidth()) + L"X" + SizeText(section.GetHeight());
        JoinOrAddSizedType(source, RECT_COLUMN, size, section);
        return true;
    }
    if (const auto* pCircle = rix_cast<Rix2CircleSection>(&source.section)) {
        const RixCircularSection section(pCircle->getRadius());
        JoinOrAddSizedType(source, CIRCLE_COLUMN, L"_" + SizeText(section.GetRadius()), section);
        return true;
    }
    TEC_RETURN_IF(source.section.getTypeId() != EntityType::Section, L"未知的截面类型", false);
    return ParsePolygonSection(source);
}

void RixColumnConverter::JoinOrAddSizedType(const TypeSource& source, const wchar_t* label,
                                            const std::wstring& sizeSuffix, const RixSection& section)
{
    auto typeName = ImportUtil::CombineGenerateNewName(source.name, sizeSuffix, source.gradeSuffix,
                                                       CheckUpdate() ? source.GetLevelSuffix() : L"");
    if (!JoinType(GetRixInstanceTypeFW(label, typeName), source.id))
        AddSectionType(source, label, std::move(typeName), section.Clone());
}

bool RixColumnConverter::ParsePolygonSection(const TypeSource& source)
{
    if (!source.section.getPolyPtr())
        return true;
    std::wstring error;
    auto pPolygon = RixImportUtil::ImportPolygon(source.section.getPolyPtr(), error, false);
    TEC_RETURN_IF_NULL(pPolygon, false);
    const auto pLoop = ImportUtil::CreateLoopFromPolygon(pPolygon.get());
    TEC_RETURN_IF_NULL(pLoop, false);
    if (!IsWellFormed(*pPolygon))
        return true;

    const auto move = ReadMoveToOrigin(source.section);
    if (!move)
        return false;
    pLoop->Translate(*move);
    pPolygon->Translate(*move);

    const auto nameWith = [&](const std::wstring& suffix) {
        return ImportUtil::CombineGenerateNewName(source.name, source.gradeSuffix, suffix, L"");
    };
    auto info = std::make_unique<RixTovSectionInfo>();
    if (!CheckUpdate() && AlienSectionIdentifier::ParseLoopInfo(pLoop.get(), *info)) {
        const auto typeName = nameWith(L"_" + info->sizeText);
        AddColumnType(std::move(info), source.id, typeName, source.subType, source.grade);
        return true;
    }

    // Names say nothing about a special shape, so such a type is never shared.
    AddSectionType(source, ALIEN_COLUMN, nameWith(CheckUpdate() ? source.GetLevelSuffix() : L""),
                   std::make_unique<RixAlienSectionType>(std::move(pPolygon)));
    return true;
}

void RixColumnConverter::AddSectionType(const TypeSource& source, const wchar_t* label, std::wstring typeName,
                                        vela::OwnerPtr<RixSection> opSection)
{
    auto opType = std::make_unique<RixColumnType>(source.id, label, std::move(typeName), std::move(opSection));
    opType->SetSubType(source.subType);
    opType->SetConcreGrade(source.grade);
    AddType(std::move(opType));
}

void RixColumnConverter::AddColumnType(vela::OwnerPtr<RixTovSectionInfo> info, const std::wstring& id,
                                       const std::wstring& typeName, int subType, const std::wstring& grade)
{
    TEC_RETURN_IF_NULL(info);
    if (info->opPlacement)
        m_sectionPlacements[id] = *info->opPlacement;
    auto& section = info->opSection;
    TEC_RETURN_IF_NULL(section);

    const wchar_t* label = GetRecognisedLabel(section->GetSectionType());
    if (JoinType(GetRixInstanceTypeFW(label, typeName), id))
        return;
    auto opType = std::make_unique<RixColumnType>(id, label, grade.empty() ? typeName : typeName + L"-" + grade,
                                                  std::move(section));
    opType->SetSubType(subType);
    opType->SetConcreGrade(grade);
    AddType(std::move(opType));
}

bool RixColumnConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    switch (pEntity->getTypeId()) {
    case EntityType::PointColumn:
        return ParsePointColumnEdo(pEntity, levelId);
    case EntityType::PointMasonryColumn:
        return ParsePointMasonryColumnEdo(pEntity, levelId);
    case EntityType::PointTieColumn:
        return ParseTieColumnEdo(pEntity, levelId);
    default:
        return false;
    }
}

std::optional<Source<Rix2Column>> RixColumnConverter::OpenColumn(const Rix2Column* pColumn,
                                                                 const std::wstring& levelId) const
{
    TEC_RETURN_IF_NULL(pColumn, std::nullopt);
    return OpenOnLevel(*pColumn, levelId, m_pRelationshipCenter);
}

bool RixColumnConverter::ParsePointColumnEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenColumn(rix_cast<Rix2PointColumn>(pEntity), levelId);
    const auto* pSubTypeName = source ? m_subTypeNames.Find(source->typeKey) : nullptr;
    return pSubTypeName && ParseColumn(*source, GetStructureType(*pSubTypeName));
}

bool RixColumnConverter::ParseTieColumnEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenColumn(rix_cast<Rix2PointTieColumn>(pEntity), levelId);
    return source && ParseColumn(*source, ColumnStructureType::Constructional);
}

bool RixColumnConverter::ParsePointMasonryColumnEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenColumn(rix_cast<Rix2PointMasonryColumn>(pEntity), levelId);
    return source && ParseColumn(*source, ColumnStructureType::Masonry);
}

bool RixColumnConverter::ParseColumn(Source<Rix2Column>& source, ColumnStructureType structureType)
{
    if (!FindInstanceType(source, UnImportReason::RejectedType))
        return false;
    const double top = source.GetElevation(source->getTopElevPtr());
    const double bottom = source.GetElevation(source->getBottomElevPtr());

    const auto* shape = source->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pPointShape = rix_cast<Rix2PointShape>(shape);
    if (!pPointShape)
        return true;
    const auto system = ReadLocalSystem(*shape);
    auto placement = system ? ReadPointPlacement(*pPointShape, *system) : std::nullopt;
    if (!placement)
        return false;
    if (const auto* pSectionPlacement = m_sectionPlacements.Find(source.typeKey))
        placement = PlaceRecognisedSection(*placement, *pSectionPlacement);

    if (vela::MathUtils::IsZero(top - bottom, DOUBLE_EPS))
        return RejectZeroHeight(source);
    const auto slope = ScaleToHeight(ReadSlopeDirection(*pPointShape, *system), top - bottom);
    if (!slope)
        return false;

    const double elevation = source.pLevel->GetHeight();
    const RixHeightInfo heights{
        .startBottomOffset = bottom - elevation, .startTopOffset = top - elevation, .startHeight = top - bottom};
    AddColumn(source, heights, *placement, *slope, structureType);
    return true;
}

bool RixColumnConverter::RejectZeroHeight(const ParseSource& source) const
{
    const auto* instanceType = GetInstanceTypeById(*source.pTypeGuid);
    TEC_RETURN_IF_NULL(instanceType, false);
    return RejectEntity(source, instanceType->GetType(), L"柱子的顶底标高一致，柱高为0，不予导入",
                        UnImportReason::BadData);
}

void RixColumnConverter::AddColumn(const ParseSource& source, const RixHeightInfo& heights,
                                   const PointPlacement& placement, const Vector3d& slope,
                                   ColumnStructureType structureType)
{
    auto opColumn = std::make_unique<RixColumn>(source.id, *source.pTypeGuid, source.levelId);
    opColumn->SetTopLevelId(NO_TOP_LEVEL_ID);
    opColumn->SetHeightInfo(heights);
    opColumn->SetParameters(m_parameters.Get(source.typeKey));
    opColumn->SetPosition(Vector3d(placement.insertPoint, source.pLevel->GetHeight()));
    opColumn->SetOffset(vela::Vector2d::Zero);
    opColumn->SetProfileRotation(placement.angle);
    opColumn->SetSlopeDirection(slope);
    opColumn->SetIsMirror(placement.isMirror);
    opColumn->SetStructureType(structureType);
    AddRecord(std::move(opColumn));
}

void RixColumnConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyRecords(sourceLevelId, targetLevelId);
}

void RixColumnConverter::PostProcess()
{
    NormalizeDecimal();
    CheckAlienSectionProfiles();
    ApplyInsertPoint();
}

void RixColumnConverter::NormalizeDecimal()
{
    for (const auto& opType : GetAllTecInstanceTypesFW()) {
        auto* pType = TypeCast<RixColumnType>(opType.get());
        if (auto* section = pType ? pType->GetColumnSectionFW() : nullptr)
            DecimalProcessUtils::NormalizeDecimal(*section);
        else if (pType)
            Warn(L"section为空");
    }
    ForEachRecord<RixColumn>([](RixColumn& column) {
        column.SetSlopeDirection(Normalized(column.GetSlopeDirection()));
        column.SetPosition(Normalized(column.GetPosition()));
        column.SetProfileRotation(Normalized(column.GetProfileRotation()));
        DecimalProcessUtils::NormalizeDecimal(column.GetHeightInfoFW());
    });
}

void RixColumnConverter::CheckAlienSectionProfiles()
{
    IdMap<const RixInstanceType*> rejectedTypes;
    for (const auto* pType : GetUsedTypes<RixColumnType>()) {
        const auto* pSection = SectionCast<RixAlienSectionType>(pType->GetColumnSection());
        if (pSection && !HasUsableProfile(*pSection))
            rejectedTypes[pType->GetGuid()] = pType;
    }
    RemoveItemsByInstanceType(rejectedTypes, L"柱", L"柱轮廓有问题");
}

bool RixColumnConverter::CreateType(vela::IDocument* pDoc)
{
    PostProcess();
    return CreateColumnTypes(pDoc);
}

bool RixColumnConverter::CreateColumnTypes(vela::IDocument* pDoc)
{
    SectionSizes sizes;
    std::vector<std::pair<std::wstring, const RixColumnType*>> typesByFamily;
    int index = IncrementImportUtil::GetCustomizedSectionIndex(pDoc, GetFamilyName(RixSectionType::Alien));
    for (const auto* pType : GetUsedTypes<RixColumnType>()) {
        const auto* columnSection = pType->GetColumnSection();
        if (!columnSection) {
            Warn(L"columnSection是空指针");
            continue;
        }
        SetColumnTypes(*pType, sizes);
        const auto sectionType = columnSection->GetSectionType();
        auto familyName = sectionType == RixSectionType::Alien ? AddCustomizedSection(pDoc, *pType, index)
                                                               : GetFamilyName(sectionType);
        if (!familyName.empty())
            typesByFamily.emplace_back(std::move(familyName), pType);
    }

    using namespace RixTypeAndInstanceFactory;
    const auto& types = GetAllTecInstanceTypes();
    bool isAnyCreated = CreateRectColumnTypes(pDoc, types, sizes.rectangles);
    isAnyCreated |= CreateCircleColumnType(pDoc, types, sizes.circles);
    isAnyCreated |= CreateDefaultModelLColumnType(pDoc, types, sizes.lSections);
    isAnyCreated |= CreateDefaultModelTColumnType(pDoc, types, sizes.tSections);
    isAnyCreated |= CreateDefaultModelZColumnType(pDoc, types, sizes.zSections);
    isAnyCreated |= CreateCustomizedSectionColumnType(pDoc, types, m_customizedSections);

    for (const auto& [familyName, pType] : typesByFamily)
        RecordTypeOnUpdate(pDoc, familyName, *pType);
    return isAnyCreated;
}

// Every special shape gets a family of its own; the result is its name.
std::wstring RixColumnConverter::AddCustomizedSection(const vela::IDocument* pDoc, const RixColumnType& type,
                                                      int& index)
{
    auto familyName = StructureCustomizedProfileInstanceUtils::GenerateUniqueFamilyName2(
        pDoc, GetFamilyName(RixSectionType::Alien), index);
    TEC_RETURN_IF(familyName.empty(), L"familyName无效", {});

    const auto* pProfile = SectionCast<RixAlienSectionType>(type.GetColumnSection())->GetProfile();
    m_customizedSectionByGuid[type.GetGuid()] = m_customizedSections.size();
    m_customizedSections.push_back(
        {type.GetGuid(), type.GetType(), familyName, pProfile, {type.GetSubType(), type.GetConcreGrade()}});
    return familyName;
}

void RixColumnConverter::SetColumnTypes(const RixColumnType& type, SectionSizes& sizes)
{
    sizes.Add(type.GetGuid(), type.GetColumnSection(), {type.GetSubType(), type.GetConcreGrade()});
}

ElementIds RixColumnConverter::CreateInstance(vela::IDocument* pDoc)
{
    return DisposeAndReturn(CreateColumnInstances(pDoc));
}

ElementIds RixColumnConverter::CreateColumnInstances(vela::IDocument* pDoc)
{
    ElementIds created;
    ForEachRecord<RixColumn>([&](const RixColumn& column) { CreateOrUpdateColumn(pDoc, column, created); });
    return created;
}

void RixColumnConverter::CreateOrUpdateColumn(vela::IDocument* pDoc, const RixColumn& column, ElementIds& created)
{
    const auto& typeId = column.GetInstanceTypeId();
    const auto* pRixInstanceType = GetInstanceTypeById(typeId);
    TEC_RETURN_IF(!pRixInstanceType, L"pRixInstanceType是空指针");

    if (auto id = FindElementToUpdate(pDoc, column); id.IsValid()) {
        RixImportUtil::UpdateInstanceTypeIdByName(pDoc, id, pRixInstanceType->GetRixId(), pRixInstanceType->GetType(),
                                                  L"", true);
        UpdateInstance(pDoc, id, &column);
        return;
    }

    const auto sectionType = GetColumnSectionType(&column);
    const bool isAlien = sectionType == RixSectionType::Alien;
    const auto* pCustomized = isAlien ? m_customizedSectionByGuid.Find(typeId) : nullptr;
    TEC_RETURN_IF(sectionType == RixSectionType::None || (isAlien && !pCustomized), L"该typeId不存在：" + typeId);

    auto input = GetColumnInput(pDoc, column, sectionType);
    if (pCustomized)
        input.familyName = m_customizedSections[*pCustomized].familyName;
    const auto id = CreateColumnInstance(std::move(input), column, sectionType);
    TEC_RETURN_IF(!id.IsValid(), L"id为空");
    FinishElement(isAlien ? ALIEN_COLUMN : L"柱", column, id, created);
}

RixSectionType RixColumnConverter::GetColumnSectionType(const RixColumn* pColumn) const
{
    TEC_RETURN_IF(!pColumn, L"pColumn是空指针", RixSectionType::None);
    const auto* pType = GetInstanceTypeById(pColumn->GetInstanceTypeId());
    TEC_RETURN_IF(!pType, L"该Family为空", RixSectionType::None);
    const auto* pColumnType = TypeCast<RixColumnType>(pType);
    TEC_RETURN_IF(!pColumnType, L"该pColumnFamily为空", RixSectionType::None);
    TEC_RETURN_IF(!pColumnType->GetColumnSection(), L"columnSection是空指针", RixSectionType::None);
    return pColumnType->GetColumnSection()->GetSectionType();
}

ColumnInputData RixColumnConverter::GetColumnInput(vela::IDocument* pDoc, const RixColumn& column,
                                                   RixSectionType sectionType) const
{
    const auto* pLevels = RixLevelsConverter::GetInstance();
    ColumnInputData input{.pDoc = pDoc,
                          .familyName = GetFamilyName(sectionType),
                          .familyTypeName = GetFamilyTypeById(column.GetInstanceTypeId()),
                          .points = {column.GetPosition()},
                          .bottomLevelId = pLevels->GetLevelId(column.GetLevelId()),
                          .topLevelId = pLevels->GetLevelId(column.GetTopLevelId()),
                          .rotation = sectionType == RixSectionType::Alien ? 0 : column.GetProfileRotation(),
                          .heights = column.GetHeightInfo(),
                          .category = GetCategory(column.GetStructureType()),
                          .concreteGrade =
                              ImportUtil::GetConcreateGradeInteger(column.GetParameters().GetConcreteGrade())};
    if (!IsVertical(column)) {
        input.rotation = GetSlantedRotation(column, sectionType);
        input.points.push_back(column.GetPosition() + Vector3d(column.GetSlopeDirection().Vec2(), 0));
    }
    return input;
}

vela::ElementId RixColumnConverter::CreateColumnInstance(ColumnInputData columnInput, const RixColumn& column,
                                                         RixSectionType sectionType)
{
    auto* pDoc = columnInput.pDoc;
    TEC_RETURN_IF(!pDoc, L"columnInput.pDoc为空", vela::ElementId::InvalidID);
    const auto* pFamilyType = FindFamilyType(pDoc, columnInput.familyName, columnInput.familyTypeName);
    const auto* pElement = pFamilyType ? RunCreator(std::move(columnInput), *pFamilyType) : nullptr;
    if (!pElement)
        return vela::ElementId::InvalidID;

    MirrorAndRotate(pDoc->GetElement<vela::IInstance>(pElement->GetElementId()), column, sectionType);
    return pElement->GetElementId();
}

} // namespace tec
