// The column converter's parsers: type records from sections, instance records from shapes.
#include "Constants.h"
#include "TecRixConverter/Common/Placement.h"
#include "TecRixConverter/Common/Sections.h"
#include "TecRixConverter/RixColumnConverter.h"
#include "importer/ImportUtil.h"

namespace tec {

/// A column entity whose type is being parsed.
struct RixColumnConverter::TypeSource
{
    // This and the level id are references, so a TypeSource must not outlive the entity it was
    // opened from or the string that the caller passed in.
    const Rix2Section& section;
    const std::wstring& levelId;
    // The id of the entity as text. The parsers key m_parameters, m_subTypeNames and
    // m_sectionPlacements with it, and a new type record takes it as its own id.
    std::wstring id;
    std::wstring name;
    // OpenType leaves this and the two grade fields at their defaults; the tie column parser fills
    // in all three, the masonry parser just the subtype.
    int subType = RixInstanceType::NoSubType;
    std::wstring grade = {};
    std::wstring gradeSuffix = {};

    // Goes into type names while CheckUpdate() holds, which keeps types of different levels apart.
    std::wstring GetLevelSuffix() const { return L"_" + RixLevelsConverter::GetInstance()->GetLevelNameById(levelId); }
};

namespace {

using vela::Vector3d;
using vela::Constants::DOUBLE_EPS;

// Empty for every section but L, T and Z.
const wchar_t* GetRecognisedLabel(RixSectionType sectionType)
{
    // The label and the type name together form the key for finding an existing type, so two
    // shapes with the same name do not meet in one record.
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

// Takes the subtype name that the type pass stored for the column. A name that matches neither
// literal, an empty one included, counts as framed.
ColumnStructureType GetStructureType(std::wstring_view subTypeName)
{
    if (subTypeName == L"暗柱")
        return ColumnStructureType::Concealed;
    return subTypeName == L"端柱" ? ColumnStructureType::End : ColumnStructureType::Framed;
}

// The shape gives its direction in local coordinates, and the result is in world coordinates. A
// missing direction and one of zero length both become the local vertical, which also keeps
// ScaleToHeight from dividing by a zero length.
Vector3d ReadSlopeDirection(const Rix2PointShape& shape, const vela::Coordinate3d& system)
{
    const Vector3d oblique =
        shape.hasObliqueDir() ? RixImportUtil::ImportVector3d(shape.getObliqueDirPtr()) : Vector3d::UnitZ;
    return system.GetWorldVector(oblique.IsZero(DOUBLE_EPS) ? Vector3d::UnitZ : oblique);
}

// From the bottom centre to the top centre, whichever way along the axis `direction` points.
std::optional<Vector3d> ScaleToHeight(const Vector3d& direction, double height)
{
    // Dividing by the length makes the test depend on the angle alone, not on how long the vector
    // is. A direction that is almost horizontal is refused here, because the next step divides by
    // its z.
    const double cosine = direction.z / direction.Length();
    TEC_RETURN_IF(std::abs(cosine) < DOUBLE_EPS, L"柱的倾斜方向不正确", std::nullopt);
    // The signed z turns a downward direction round: (0.3, 0, -1) with a height of 3000 is
    // multiplied by -3000 and gives (-900, 0, 3000).
    return direction * (height / direction.z);
}

} // namespace

// The type pass. It has to run before ParseEdo reaches the same columns, since that pass reads the
// subtype names, section placements and parameters stored here.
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

// Collects what the three column parsers have in common. They hand over the result of rix_cast
// unchecked, so a failed cast arrives here as null and ends in nullopt, as does a column without a
// section or a name.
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

// Takes polygon sections that are recognised and pass IsFlanged, and refuses the rest. Unlike the
// tie and masonry parsers it does not go through ParseSection, so rectangles, circles and special
// outlines get no type here.
bool RixColumnConverter::ParsePointColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pColumn = rix_cast<Rix2PointColumn>(pEntity);
    const auto source = OpenType(pColumn, levelId);
    if (!source)
        return false;
    // Stored before the section is looked at, so the parameters stay filed even if the type is
    // refused below.
    if (RixImportUtil::IsConcrete(pColumn))
        m_parameters[source->id] = RixImportUtil::GetInstanceParameters(pColumn);
    if (source->section.getTypeId() != EntityType::Section || !source->section.getPolyPtr())
        return false;

    std::wstring error;
    const auto pPolygon = RixImportUtil::ImportPolygon(source->section.getPolyPtr(), error, false);
    TEC_RETURN_IF_NULL(pPolygon, false);
    const auto pLoop = ImportUtil::CreateLoopFromPolygon(pPolygon.get());
    // ImportPolygon has filled `error` by now, and it is passed on as the reason for the refusal.
    if (!pLoop)
        return RejectTypeOutline(source->id, source->name, error);
    // While CheckUpdate() holds, a point column gets no type from this method, however good its
    // outline is.
    if (!IsWellFormed(*pPolygon) || CheckUpdate())
        return false;

    const auto move = ReadMoveToOrigin(source->section);
    if (!move)
        return false;
    // Recognition works on the outline after this move. The polygon stays where it was, as nothing
    // below uses it.
    pLoop->Translate(*move);
    auto info = std::make_unique<RixTovSectionInfo>();
    if (!AlienSectionIdentifier::ParseLoopInfo(pLoop.get(), *info) || !info->opSection ||
        !IsFlanged(info->opSection->GetSectionType()))
        return false;

    // Built before `info` is moved into AddColumnType, which leaves nothing here to read the size
    // from.
    const std::wstring sizeSuffix = L"_" + info->sizeText;
    // The size is added once: with the size text A, the name KZ1 becomes KZ1_A, while KZ1_A stays
    // as it is.
    const bool namesSize = source->name.find(sizeSuffix) != std::wstring::npos;
    AddColumnType(std::move(info), source->id, namesSize ? source->name : source->name + sizeSuffix,
                  RixImportUtil::GetColumnStructureType(pColumn), m_parameters[source->id].GetConcreteGrade());
    // Written last, so that ParsePointColumnEdo, which needs this entry, turns down a column whose
    // section was refused above.
    m_subTypeNames[source->id] = RixImportUtil::GetColumnSubTypeName(pColumn->getColumnType());
    return true;
}

// The concrete grade goes into the type record and, as a suffix with a dash, into the type name,
// so tie columns of equal size but different grade get different types.
bool RixColumnConverter::ParseTieColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pColumn = rix_cast<Rix2PointTieColumn>(pEntity);
    auto source = OpenType(pColumn, levelId);
    if (!source)
        return false;
    source->subType = static_cast<int>(ColumnStructureType::Constructional);
    source->grade = ReadConcreteGrade(*pColumn, source->id, m_parameters);
    source->gradeSuffix = L"-" + source->grade;
    return ParseSection(*source);
}

// No grade is read for masonry, so the grade and its suffix stay empty and the type name is made
// without them.
bool RixColumnConverter::ParsePointMasonryColumnEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenType(rix_cast<Rix2PointMasonryColumn>(pEntity), levelId);
    if (!source)
        return false;
    source->subType = static_cast<int>(ColumnStructureType::Masonry);
    return ParseSection(*source);
}

// Tries the rectangle and the circle first and leaves the plain polygon section for last. A
// section of some other kind is reported as unknown and fails.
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
        // A circle is named by its radius, not its diameter.
        JoinOrAddSizedType(source, CIRCLE_COLUMN, L"_" + SizeText(section.GetRadius()), section);
        return true;
    }
    TEC_RETURN_IF(source.section.getTypeId() != EntityType::Section, L"未知的截面类型", false);
    return ParsePolygonSection(source);
}

// Name, size and grade make up the type name, so columns that agree in these and in the label
// share one record. The first of them creates it and the later ones are filed under it by their
// ids.
void RixColumnConverter::JoinOrAddSizedType(const TypeSource& source, const wchar_t* label,
                                            const std::wstring& sizeSuffix, const RixSection& section)
{
    auto typeName = ImportUtil::CombineGenerateNewName(source.name, sizeSuffix, source.gradeSuffix,
                                                       CheckUpdate() ? source.GetLevelSuffix() : L"");
    // The lookup may find nothing; JoinType then fails and a new record is made. The section is
    // cloned for it because the caller keeps the original on its stack.
    if (!JoinType(GetRixInstanceTypeFW(label, typeName), source.id))
        AddSectionType(source, label, std::move(typeName), section.Clone());
}

// Recognised outlines become types of a known shape and the rest become special shapes that own
// their polygon. True does not mean that a type was added: a section without a polygon and an
// outline that is not well formed also end in true.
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
    // Loop and polygon move by the same vector, since the loop serves recognition and the polygon
    // may become the section of the type. Moving just one would let the two disagree.
    pLoop->Translate(*move);
    pPolygon->Translate(*move);

    const auto nameWith = [&](const std::wstring& suffix) {
        return ImportUtil::CombineGenerateNewName(source.name, source.gradeSuffix, suffix, L"");
    };
    auto info = std::make_unique<RixTovSectionInfo>();
    // While CheckUpdate() holds, recognition is skipped and the outline is kept as a special
    // shape. ParseLoopInfo may succeed without a section; AddColumnType tests for that itself.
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

// The id of the entity that brings the section becomes the id of the type, and later entities that
// join the type are mapped to it.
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
    // Filed under the entity and before the search for an existing type, so a column that joins
    // another's type still keeps its own placement for ParseColumn.
    if (info->opPlacement)
        m_sectionPlacements[id] = *info->opPlacement;
    auto& section = info->opSection;
    TEC_RETURN_IF_NULL(section);

    // Read before the section is moved into the new record; `section` is a reference into `info`,
    // not a copy.
    const wchar_t* label = GetRecognisedLabel(section->GetSectionType());
    if (JoinType(GetRixInstanceTypeFW(label, typeName), id))
        return;
    auto opType = std::make_unique<RixColumnType>(id, label, grade.empty() ? typeName : typeName + L"-" + grade,
                                                  std::move(section));
    opType->SetSubType(subType);
    opType->SetConcreGrade(grade);
    AddType(std::move(opType));
}

// The instance pass. It relies on the type pass having filed a type under the type key of the
// column.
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

// As in OpenType, a failed cast arrives as null and becomes nullopt, so the callers need no test
// of their own.
std::optional<Source<Rix2Column>> RixColumnConverter::OpenColumn(const Rix2Column* pColumn,
                                                                 const std::wstring& levelId) const
{
    TEC_RETURN_IF_NULL(pColumn, std::nullopt);
    return OpenOnLevel(*pColumn, levelId, m_pRelationshipCenter);
}

bool RixColumnConverter::ParsePointColumnEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    auto source = OpenColumn(rix_cast<Rix2PointColumn>(pEntity), levelId);
    // The name is looked up just for a source that was opened. Without a stored name the column is
    // dropped before ParseColumn, so no rejection is recorded there.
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

// Builds one column record from the elevations, the placement and the slope. The three instance
// parsers differ just in the structure type they pass in.
bool RixColumnConverter::ParseColumn(Source<Rix2Column>& source, ColumnStructureType structureType)
{
    // Has to come first: RejectZeroHeight and AddColumn both dereference source.pTypeGuid.
    if (!FindInstanceType(source, UnImportReason::RejectedType))
        return false;
    const double top = source.GetElevation(source->getTopElevPtr());
    const double bottom = source.GetElevation(source->getBottomElevPtr());

    const auto* shape = source->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pPointShape = rix_cast<Rix2PointShape>(shape);
    // A column whose shape is not a point shape adds no record but is still reported as handled.
    if (!pPointShape)
        return true;
    const auto system = ReadLocalSystem(*shape);
    // Without a local system there is no placement either, so the test below also covers the use
    // of *system for the slope.
    auto placement = system ? ReadPointPlacement(*pPointShape, *system) : std::nullopt;
    if (!placement)
        return false;
    // The section of a recognised type sits in its own standard position, so the difference found
    // by the type pass has to be combined with the placement of this column.
    if (const auto* pSectionPlacement = m_sectionPlacements.Find(source.typeKey))
        placement = PlaceRecognisedSection(*placement, *pSectionPlacement);

    // Tested before scaling, because a zero height would give a slope vector of zero length.
    if (vela::MathUtils::IsZero(top - bottom, DOUBLE_EPS))
        return RejectZeroHeight(source);
    const auto slope = ScaleToHeight(ReadSlopeDirection(*pPointShape, *system), top - bottom);
    if (!slope)
        return false;

    // Offsets count from the level. With the level at 3000, a bottom at 2950 and a top at 6000,
    // the offsets are -50 and 3000 and the height is 3050.
    const double elevation = source.pLevel->GetHeight();
    const RixHeightInfo heights{
        .startBottomOffset = bottom - elevation, .startTopOffset = top - elevation, .startHeight = top - bottom};
    AddColumn(source, heights, *placement, *slope, structureType);
    return true;
}

bool RixColumnConverter::RejectZeroHeight(const ParseSource& source) const
{
    // The type record is fetched just to give the rejection its type label.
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
    // No top level is tied to the column, so its top follows from the height info, whose top
    // offset is measured from the base level too.
    opColumn->SetTopLevelId(NO_TOP_LEVEL_ID);
    opColumn->SetHeightInfo(heights);
    opColumn->SetParameters(m_parameters.Get(source.typeKey));
    // The z is that of the level, not of the column's foot; the difference is already in the
    // bottom offset. The plan position is complete as well, hence the zero offset below.
    opColumn->SetPosition(Vector3d(placement.insertPoint, source.pLevel->GetHeight()));
    opColumn->SetOffset(vela::Vector2d::Zero);
    opColumn->SetProfileRotation(placement.angle);
    opColumn->SetSlopeDirection(slope);
    opColumn->SetIsMirror(placement.isMirror);
    opColumn->SetStructureType(structureType);
    AddRecord(std::move(opColumn));
}

} // namespace tec
