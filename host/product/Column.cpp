/*
 * Creates vertical and slanted columns from an input record. FindType checks the input and finds
 * the family type, the Create method adds the instance, and SetUp gives it its position, offsets,
 * parameters and storey level. A slanted column also keeps its run in plan, from which it builds a
 * leaning prism.
 */
#include "product/Column.h"

#include "host/product/FamilyTypes.h"
#include "product/Level.h"
#include "vela/geometry/Body.h"

namespace tec {
namespace {

using vela::ParameterDefinitionId;
using vela::Vector2d;

class SlantedColumn final : public vela::IInstance
{
public:
    SlantedColumn(vela::IDocument& document, const vela::IFamilyType& type, vela::UniIdentity category,
                  const Vector2d& localRun)
        : IInstance(document, type, category, {}), m_localRun(localRun)
    {}

private:
    vela::OwnerPtr<vela::IBody> BuildLocalBody() const override
    {
        const auto* pProfile = GetFamilyType()->GetProfile();
        // SetUp stores this parameter after the instance is added. Until then the height counts as
        // 0.
        const double height = FindDouble(ParameterDefinitionId::ColumnHeight).value_or(0);
        // The head is shifted by the run while the section stays level, so the prism leans without
        // its section being tilted.
        return pProfile ? vela::IBody::CreatePrism(*pProfile, 0, height, m_localRun) : nullptr;
    }

    /// From foot to head, in the column's own axes.
    Vector2d m_localRun;
};

bool HasUsableNumbers(const StructureColumnInput& input)
{
    // One test covers all the numbers: a NaN or an infinity in any term stays in the sum, and
    // opposite infinities give NaN.
    double sum = input.height + input.bottomOffset + input.topOffset + input.sectionRotation;
    for (const auto& point : input.points)
        sum += point.x + point.y;
    // A negative height passes; just one close to 0 is refused.
    return vela::MathUtils::IsValid(sum) && !vela::MathUtils::IsZero(input.height, vela::Constants::LENGTH_EPS);
}

/// Null when the input gives no column.
const vela::IFamilyType* FindType(const StructureColumnInput* pInput, std::size_t pointCount)
{
    // The cheap checks come first and guard the later ones, since pInput must be known to be there
    // before its fields are read. A vertical column needs exactly one point, a slanted one exactly
    // two.
    if (!pInput || pInput->points.size() != pointCount || !HasUsableNumbers(*pInput) ||
        !LevelUtils::GetLevelById(pInput->pDocument, pInput->levelId))
        return nullptr;
    const auto* pType = pInput->pDocument->GetElement<vela::IFamilyType>(pInput->familyTypeId);
    return pType && pType->GetProfile() && pType->GetForm() ? pType : nullptr;
}

vela::IInstance* SetUp(vela::IInstance* pColumn, const StructureColumnInput& input, double turn)
{
    if (!pColumn)
        return nullptr;
    // Without a turn the axis is exactly UnitX, free of rounding from the rotation.
    const auto xAxis = turn == 0 ? Vector2d::UnitX : vela::Vector2dUtils::Rotate(Vector2d::UnitX, turn);
    // The first point is the foot. This call must come before the offsets, which are set on the
    // behavior it creates.
    vela::IElementPosition::CreatePoint2dOnTwoAssociatedPlanesPositionBehavior(
        pColumn, input.levelId, input.points.front(), {xAxis, 0}, {xAxis.Left(), 0}, input.topLevelId);
    auto* pPlanes = pColumn->GetPositionBehavior()->As<vela::IPositionTwoAssociatedPlanes>();
    pPlanes->SetBottomOffset(input.bottomOffset);
    pPlanes->SetTopOffset(input.topOffset);

    pColumn->GetParameters()->AddParameter({ParameterDefinitionId::ColumnHeight, input.height});
    pColumn->GetParameters()->AddParameter({ParameterDefinitionId::ConcreteStrengthGrade, input.concreteGrade});
    pColumn->GetStatus()->SetFlag(input.statusFlag);
    StructureInstanceLevelUtils::CreateInstanceStoreyLevel(
        pColumn, StructureInstanceLevelUtils::GetColumnStoreyLevelFromPositioningLevel(input.pDocument, input.levelId));
    return pColumn;
}

} // namespace

vela::IInstance* IStructureVerticalColumn::Create(const StructureColumnInput* pInput)
{
    const auto* pType = FindType(pInput, 1);
    if (!pType)
        return nullptr;
    auto* pColumn = pInput->pDocument->AddElement<vela::IInstance>(*pType, pInput->category, std::wstring_view());
    return SetUp(pColumn, *pInput, pInput->sectionRotation);
}

vela::IInstance* IStructureSlantedColumn::Create(const StructureColumnInput* pInput)
{
    const auto* pType = FindType(pInput, 2);
    // The form decides how a slanted column turns, so a type whose form is not a ColumnForm gives
    // no column.
    const auto* pForm = pType ? dynamic_cast<const ColumnForm*>(pType->GetForm()) : nullptr;
    if (!pForm)
        return nullptr;
    const auto run = (pInput->points[1] - pInput->points[0]).Vec2();
    const double azimuth = vela::Vector2dUtils::GetAngle(Vector2d::UnitX, run);
    const double turn = pForm->GetSlantedTurn(pInput->sectionRotation, azimuth);
    // The body is built in the column's own axes and then turned with them, so the run is turned
    // back first. With a run of (1000, 0) and a counterclockwise turn of 90 degrees, localRun is
    // (0, -1000), which the column's turn brings back to (1000, 0).
    const auto localRun = vela::Vector2dUtils::Rotate(run, -turn);
    return SetUp(pInput->pDocument->AddElement<SlantedColumn>(*pType, pInput->category, localRun), *pInput, turn);
}

} // namespace tec
