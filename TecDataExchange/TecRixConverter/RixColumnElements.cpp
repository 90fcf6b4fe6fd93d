// How the column converter makes vertical and slanted columns of its records.
#include "Constants.h"
#include "TecRixConverter/Common/Families.h"
#include "TecRixConverter/Common/Sections.h"
#include "TecRixConverter/RixColumnConverter.h"
#include "importer/ImportUtil.h"
#include "product/Categories.h"
#include "product/Column.h"

namespace tec {
namespace {

using vela::Vector3d;
using vela::Constants::DOUBLE_EPS;

// The number of points, the source of the rotation and the transformation after creation all hang
// on this one test, so that they agree for a given column.
bool IsVertical(const RixColumn& column)
{
    return vela::Vector3dUtils::IsParallel(column.GetSlopeDirection(), Vector3d::UnitZ, DOUBLE_EPS);
}

// The slanted-column creator measures the rotation from the direction of the lean, differently in each family.
double GetSlantedRotation(const RixColumn& column, RixSectionType sectionType)
{
    using namespace vela::Constants;
    const double rotation = column.GetProfileRotation();
    // The angle from the X axis to the slope direction as seen in plan; the height part is
    // dropped.
    const double lean = vela::Vector2dUtils::GetAngle(vela::Vector2d::UnitX, column.GetSlopeDirection().Vec2());
    // Mirroring reverses the sense of the angle, so a lean of a quarter turn counts as three
    // quarters.
    const double mirroredLean = column.GetIsMirror() ? MATH_2PI - lean : lean;
    switch (sectionType) {
    case RixSectionType::Rectangular:
        // With no rotation and an unmirrored lean of pi/2 the result is 0 - pi/2 - pi/2 = -pi. A
        // lean along the X axis is the exception and keeps the rotation as it is.
        return vela::MathUtils::IsEqual(lean, 0, DOUBLE_EPS) ? rotation : rotation - mirroredLean - MATH_PI_2;
    case RixSectionType::LType:
    case RixSectionType::TType:
        // Half a turn is taken off here, not a quarter: rotation pi/2 and an unmirrored lean of
        // pi/4 give -3pi/4.
        return rotation - mirroredLean - MATH_PI;
    case RixSectionType::ZType:
        // Here the plain lean is used, and mirroring flips the sign of the whole result instead:
        // the same pi/2 and pi/4 give -3pi/4 unmirrored and 3pi/4 mirrored.
        return (column.GetIsMirror() ? -1 : 1) * (rotation - lean - MATH_PI);
    case RixSectionType::Alien:
        // A fixed angle; neither the rotation in the record nor the lean has an influence.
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
    // Any structure type not listed above ends up without a specific category.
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
    // Counts the points in input, because those in data have just been moved away.
    input.isVertical = input.points.size() == 1;

    if (input.isVertical) {
        const auto* pVerticalColumn = IStructureVerticalColumn::Create(&input);
        TEC_RETURN_IF_NULL(pVerticalColumn, nullptr);
        return pVerticalColumn;
    }
    // Only the slanted branch sets the rotation. For a vertical column MirrorAndRotate does the
    // turning later, and setting it here as well has no place in that path.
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

    // The mirror has to come before the rotation. A mirror applied after a turn reverses its
    // sense, so in the other order a column meant to turn by 30 degrees would end up turned by
    // -30.
    if (column.GetIsMirror() && (IsFlanged(sectionType) || sectionType == RixSectionType::Alien))
        pElementTransformationComponent->Transform(vela::Matrix4d::MakeMirror(column.GetPosition(), Vector3d::UnitX));
    // The angle comes from the record and not from the creator's input, so a vertical special
    // section is turned too, although its input rotation is 0.
    if (column.GetProfileRotation() != 0.0)
        pElementTransformationComponent->Rotate(column.GetPosition(), Vector3d::UnitZ, column.GetProfileRotation());
}

} // namespace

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

    // Comes before any look at the section, so a column already in the document needs no family.
    // Its type is brought up to date by name before the instance itself, and it is not added to
    // created.
    if (auto id = FindElementToUpdate(pDoc, column); id.IsValid()) {
        RixImportUtil::UpdateInstanceTypeIdByName(pDoc, id, pRixInstanceType->GetRixId(), pRixInstanceType->GetType(),
                                                  L"", true);
        UpdateInstance(pDoc, id, &column);
        return;
    }

    const auto sectionType = GetColumnSectionType(&column);
    const bool isAlien = sectionType == RixSectionType::Alien;
    const auto* pCustomized = isAlien ? m_customizedSectionByGuid.Find(typeId) : nullptr;
    // A special section can lack an entry if AddCustomizedSection found no unique family name; its
    // columns are then left out.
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
    // Each missing link in the chain from column to section has a message of its own, but the
    // caller sees None for all of them.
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
    // The creator input needs a direction in plan. From a foot at (1000, 2000, 0) and a slope
    // direction of (300, 0, 3000) the second point becomes (1300, 2000, 0); the rise is left to
    // the height values.
    if (!IsVertical(column)) {
        input.rotation = GetSlantedRotation(column, sectionType);
        input.points.push_back(column.GetPosition() + Vector3d(column.GetSlopeDirection().Vec2(), 0));
    }
    return input;
}

vela::ElementId RixColumnConverter::CreateColumnInstance(ColumnInputData columnInput, const RixColumn& column,
                                                         RixSectionType sectionType)
{
    // Kept apart because columnInput is moved into the creator below, while the document is needed
    // again afterwards.
    auto* pDoc = columnInput.pDoc;
    TEC_RETURN_IF(!pDoc, L"columnInput.pDoc为空", vela::ElementId::InvalidID);
    const auto* pFamilyType = FindFamilyType(pDoc, columnInput.familyName, columnInput.familyTypeName);
    // Without a matching family type the creator is not called, and the result is an invalid id.
    const auto* pElement = pFamilyType ? RunCreator(std::move(columnInput), *pFamilyType) : nullptr;
    if (!pElement)
        return vela::ElementId::InvalidID;

    // The creator returns a read-only element, so the instance is fetched again by its id to be
    // transformed.
    MirrorAndRotate(pDoc->GetElement<vela::IInstance>(pElement->GetElementId()), column, sectionType);
    return pElement->GetElementId();
}

} // namespace tec
