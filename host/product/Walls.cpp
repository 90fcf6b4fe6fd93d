/*
 * Creates, rewrites and picks walls, and tells what openings take from them. A Wall stores no
 * shape: Place writes the input into its position, and GetShape reads it back together with the
 * type's thickness whenever a body, a hole or a pick needs it. CreateWall and UpdateWall let input
 * through only after GivesWall, as SetUp relies on its type and level. SetUp also enters the
 * wall's box into the index that the family keeps; GetWallsNear searches that index, and PickWall
 * ranks what it finds.
 */
#include "host/product/Walls.h"

#include "host/product/FamilyTypes.h"
#include "host/product/WallShape.h"
#include "product/Level.h"
#include "product/WallUtils.h"
#include "vela/geometry/BoxIndex.h"
#include "vela/model/BuiltInCategories.h"
#include "vela/model/ElementOpening.h"

#include <tuple>

namespace tec {
namespace {

using vela::IElementPosition;
using vela::Interval;
using vela::IPositionTwoAssociatedPlanes;
using vela::IPositionTwoAssociatedPlanesWithFourOffsets;
using vela::Constants::DISTANCE_ITERATION_EPS;

// GetWallsNear searches only the family of this name, while SetUp indexes a wall in its type's
// family, so wall types must come from FindOrCreateWallType to be found.
constexpr wchar_t FamilyName[] = L"系统内置墙族";
// Slack beyond a wall's faces and ends, in the units of its axis.
constexpr double PickTolerance = 1;

/// Where the walls of a document are; their family keeps it.
struct WallPlaces final : vela::IExternalData
{
    using Index = vela::BoxIndex<vela::ElementId>;

    static Index& Of(vela::IFamily& family)
    {
        // The index is made on first use. The cast below relies on nothing else being stored under
        // this name.
        constexpr std::wstring_view Name = L"WallPlaces";
        auto& component = *family.GetExternalDataComponent();
        if (!component.GetExternalData(Name))
            component.SetExternalData(Name, std::make_unique<WallPlaces>());
        return static_cast<WallPlaces*>(component.GetExternalData(Name))->index;
    }

    Index index;
};

double GetThickness(const vela::IFamilyType& type)
{
    return type.GetParameters()->GetDouble(vela::ParameterDefinitionId::CoreThickness).value_or(0);
}

class Wall final : public vela::IInstance
{
public:
    Wall(vela::IDocument& document, const vela::IFamilyType& type)
        : IInstance(document, type, vela::UniIdentity::InvalidUid, {})
    {}

    bool ExpectsBody() const override { return true; }
    void SetUp(const WallInput& input);

    /// With its heights above its level.
    WallShape GetShape() const;
    std::optional<WallHole> GetHole(const vela::IElement* pCutter) const;

private:
    void Place(const WallInput& input);
    vela::OwnerPtr<vela::IBody> BuildLocalBody() const override { return GetShape().CreateBody(); }
    double GetVolumeOfOpenings() const override;

    // The wall's entry in the index; empty until the first SetUp, afterwards needed to take out
    // the old box.
    std::optional<WallPlaces::Index::Handle> m_place;
};

void Wall::SetUp(const WallInput& input)
{
    // Type and position come first, since the box entered below is worked out from both.
    SetTypeId(input.pType->GetElementId());
    Place(input);
    ITecInstanceBuildingStoreyData::Create(this, LevelUtils::GetLevelById(GetDocument(), input.levelId)->GetStoreyId());

    // The old entry is removed from the index of the new type's family, so a wall must keep its
    // family when its type changes.
    auto& places = WallPlaces::Of(*input.pType->GetFamily());
    if (m_place)
        places.Remove(*m_place);
    m_place = places.Insert(GetShape().GetBox(), GetElementId());
}

void Wall::Place(const WallInput& input)
{
    // The kind of position records whether the two ends differ: IsBasicWall goes by it, and
    // GetShape reuses the start heights for the end when there are only two offsets.
    if (input.startOffsets.min == input.endOffsets.min && input.startOffsets.max == input.endOffsets.max) {
        IElementPosition::CreateCurve2dOnTwoAssociatedPlanesPositionBehavior(this, input.levelId, input.path,
                                                                             input.levelId);
    } else {
        IElementPosition::CreateCurve2dOnTwoAssociatedPlanesWithFourOffsetsPositionBehavior(this, input.levelId,
                                                                                            input.path, input.levelId);
        auto* pSloping = GetPositionBehavior()->As<IPositionTwoAssociatedPlanesWithFourOffsets>();
        pSloping->SetEndBottomOffset(input.endOffsets.min);
        pSloping->SetEndTopOffset(input.endOffsets.max);
    }
    auto* pPlanes = GetPositionBehavior()->As<IPositionTwoAssociatedPlanes>();
    pPlanes->SetBottomOffset(input.startOffsets.min);
    pPlanes->SetTopOffset(input.startOffsets.max);
}

// A wall that was given a position of another kind has an empty shape.
WallShape Wall::GetShape() const
{
    const IElementPosition& position = *GetPositionBehavior();
    const auto* pPlanes = position.As<IPositionTwoAssociatedPlanes>();
    if (!pPlanes || !position.GetCurve())
        return {};
    const Interval start{pPlanes->GetBottomOffset(), pPlanes->GetTopOffset()};
    const auto* pSloping = position.As<IPositionTwoAssociatedPlanesWithFourOffsets>();
    return {position.GetCurve()->Edge(), GetThickness(*GetFamilyType()), start,
            pSloping ? Interval{pSloping->GetEndBottomOffset(), pSloping->GetEndTopOffset()} : start};
}

std::optional<WallHole> Wall::GetHole(const vela::IElement* pCutter) const
{
    const auto* pInstance = vela::ElementCast<vela::IInstance>(pCutter);
    const auto* pForm =
        pInstance ? dynamic_cast<const WallCuttingForm*>(pInstance->GetFamilyType()->GetForm()) : nullptr;
    if (!pForm || !pInstance->GetPositionBehavior())
        return std::nullopt;
    // The shape's heights count from the wall's plane: a cutter at 3900 over a plane at 3000 gets
    // a sill of 900.
    vela::Vector3d sill = pInstance->GetPositionBehavior()->GetPlacement().origin;
    sill.z -= GetPositionBehavior()->GetPlaneElevation();
    return GetShape().GetHole(sill, pForm->GetHoleSize());
}

double Wall::GetVolumeOfOpenings() const
{
    std::vector<WallHole> holes;
    for (const auto* pOpening : vela::IElementOpening::GetOpeningsInHost(*this)) {
        if (const auto hole = GetHole(GetDocument()->GetElement(pOpening->GetOwnerId())))
            holes.push_back(*hole);
    }
    // The holes go in together so that overlaps count once; adding up the cutters' own cut volumes
    // would count them twice.
    return GetShape().GetVolumeIn(std::move(holes));
}

// Tries the shape before any element is made or changed, from the same path, thickness and offsets
// that GetShape later reads back.
bool GivesWall(const WallInput& input)
{
    if (!input.pType || !LevelUtils::GetLevelById(input.pType->GetDocument(), input.levelId) ||
        (input.path.size() != 2 && input.path.size() != 3))
        return false;
    vela::Edge2d axis{input.path[0].Vec2(), input.path[1].Vec2()};
    // Points that give no arc fall back to the straight axis.
    if (input.path.size() == 3)
        axis = vela::Edge2d::ArcThrough(axis.start, axis.end, input.path[2].Vec2()).value_or(axis);
    return WallShape{axis, GetThickness(*input.pType), input.startOffsets, input.endOffsets}.IsSolid();
}

/// The greater the better.
using PickRank = std::tuple<bool, bool, double>;

std::optional<PickRank> RankPick(const Wall& wall, const vela::Vector3d& point)
{
    const WallShape shape = wall.GetShape();
    const double height = point.z - wall.GetPositionBehavior()->GetPlaneElevation();
    const double along = shape.axis.ParameterOf(point.Vec2());
    const Interval heights = shape.GetHeightsAt(along);
    const bool isOnLevel = vela::MathUtils::IsZero(height, DISTANCE_ITERATION_EPS);
    // The top is left out and the bottom let in, so where one wall stands on another the point
    // belongs to the upper.
    const bool holdsHeight =
        height >= heights.min - DISTANCE_ITERATION_EPS && height < heights.max - DISTANCE_ITERATION_EPS;
    if (!(isOnLevel || holdsHeight) || along < -PickTolerance || along > shape.axis.Length() + PickTolerance)
        return std::nullopt;
    const double distance = shape.axis.DistanceTo(point.Vec2());
    if (distance > shape.thickness / 2 + PickTolerance)
        return std::nullopt;
    // Compared from left to right; the distance is negated so that -20 beats -80.
    return PickRank{isOnLevel, holdsHeight, -distance};
}

} // namespace

const vela::IFamilyType* FindOrCreateWallType(vela::IDocument& document, const std::wstring& name, double thickness)
{
    return FindOrCreateFamilyType(document,
                                  {.familyName = FamilyName,
                                   .category = vela::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL,
                                   .typeName = name,
                                   .typeParameters = {{vela::ParameterDefinitionId::CoreThickness, thickness}}});
}

vela::IInstance* CreateWall(const WallInput& input)
{
    auto* pWall = GivesWall(input) ? input.pType->GetDocument()->AddElement<Wall>(*input.pType) : nullptr;
    if (pWall)
        pWall->SetUp(input);
    return pWall;
}

bool UpdateWall(vela::IElement* pElement, const WallInput& input)
{
    auto* pWall = dynamic_cast<Wall*>(pElement);
    if (!pWall || !GivesWall(input))
        return false;
    pWall->SetUp(input);
    return true;
}

const vela::IInstance* PickWall(const vela::IDocument& document, const vela::Vector3d& point)
{
    const vela::IInstance* pBest = nullptr;
    std::optional<PickRank> bestRank;
    for (const vela::IInstance* pWall : OrlaWallUtils::GetWallsNear(&document, point.Vec2(), PickTolerance)) {
        // An empty rank is below any other, so a wall that misses the point never wins. On equal
        // ranks the first stays, which is the one with the lowest id, as GetWallsNear sorts them.
        // The cast holds because only SetUp fills the index.
        if (const auto rank = RankPick(static_cast<const Wall&>(*pWall), point); rank > bestRank) {
            pBest = pWall;
            bestRank = rank;
        }
    }
    return pBest;
}

std::optional<double> WallCuttingForm::GetCutVolume(const vela::IInstance& instance, const vela::IElement& host) const
{
    const auto* pWall = dynamic_cast<const Wall*>(&host);
    // No answer for a host of another kind, as against 0 for a wall that the instance misses.
    if (!pWall)
        return std::nullopt;
    const auto hole = pWall->GetHole(&instance);
    return hole ? pWall->GetShape().GetVolumeIn({*hole}) : 0;
}

bool OrlaWallUtils::IsWall(const vela::IElement* pElement)
{
    return pElement && typeid(*pElement) == typeid(Wall);
}

bool OrlaWallUtils::IsBasicWall(const vela::IElement* pElement)
{
    return IsWall(pElement) && !pElement->GetPositionBehavior()->As<IPositionTwoAssociatedPlanesWithFourOffsets>();
}

std::vector<const vela::IInstance*> OrlaWallUtils::GetWallsNear(const vela::IDocument* pDocument,
                                                                const vela::Vector2d& point, double tolerance)
{
    auto* pFamily = vela::IFamily::GetFamilyByName(pDocument, FamilyName);
    if (!pFamily)
        return {};
    auto ids = WallPlaces::Of(*pFamily).Query(point, tolerance);
    // Keeps the result free of the index's own order, on which PickWall's ties would otherwise
    // depend.
    std::ranges::sort(ids);

    std::vector<const vela::IInstance*> walls;
    walls.reserve(ids.size());
    for (const vela::ElementId id : ids) {
        // An id for which the document gives no instance is passed over.
        if (const auto* pWall = pDocument->GetElement<vela::IInstance>(id))
            walls.push_back(pWall);
    }
    return walls;
}

} // namespace tec
