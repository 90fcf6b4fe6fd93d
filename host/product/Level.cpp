/*
 * Creates level elements and answers which storey an instance belongs to. Lookups go through
 * GetLevelById, which returns null for a missing document or level, so callers need one null
 * check. Placement code first turns a positioning level into a storey level, then records that
 * level's storey id on the instance.
 */
#include "product/Level.h"

#include "vela/model/BuiltInCategories.h"

namespace tec {

using vela::BuiltInCategoryUniIdentities::BICU_LEVEL;

ILevel* ILevel::Create(vela::IDocument* pDocument, std::wstring_view name, double elevation, bool isStorey)
{
    return pDocument ? pDocument->AddElement<ILevel>(name, elevation, isStorey) : nullptr;
}

ILevel::ILevel(vela::IDocument& document, std::wstring_view name, double elevation, bool isStorey)
    : ILevelPlane(document, BICU_LEVEL, name), m_isStorey(isStorey)
{
    SetElevation(elevation);
}

// The plane is horizontal, through the world origin's x and y at the level's height. It is built
// from the current elevation on each call, and the caller owns it.
vela::OwnerPtr<vela::IPlane> ILevel::GetPlane() const
{
    return vela::IPlane::Create({0, 0, GetElevation()}, vela::Vector3d::UnitX, vela::Vector3d::UnitY);
}

ILevel* LevelUtils::GetLevelById(const vela::IDocument* pDocument, vela::ElementId id)
{
    // The product's levels are the only level planes there are.
    return pDocument ? static_cast<ILevel*>(pDocument->GetElement<vela::ILevelPlane>(id)) : nullptr;
}

bool LevelUtils::GetLevelElevation(const vela::IDocument* pDocument, vela::ElementId id, double& elevation)
{
    const auto* pLevel = GetLevelById(pDocument, id);
    // The output keeps its old value when the level is not found, so callers may preset a default.
    if (pLevel)
        elevation = pLevel->GetElevation();
    return pLevel != nullptr;
}

namespace StructureInstanceLevelUtils {

bool CreateInstanceStoreyLevel(vela::IElement* pInstance, const ILevel* pLevel)
{
    // What is recorded is the level's storey id, not the id of the level itself. A level without a
    // valid storey id records nothing and gives false.
    return pLevel && pLevel->GetStoreyId().IsValid() &&
           ITecInstanceBuildingStoreyData::Create(pInstance, pLevel->GetStoreyId());
}

bool CreateInstanceStoreyLevel(const vela::IDocument* pDocument, vela::ElementId instanceId, vela::ElementId storeyId)
{
    return pDocument &&
           CreateInstanceStoreyLevel(pDocument->GetElement(instanceId), LevelUtils::GetLevelById(pDocument, storeyId));
}

ILevel* GetColumnStoreyLevelFromPositioningLevel(const vela::IDocument* pDocument, vela::ElementId levelId)
{
    auto* pLevel = LevelUtils::GetLevelById(pDocument, levelId);
    // This also returns null for an unknown level, so pLevel can be dereferenced below.
    if (!pLevel || pLevel->GetStoreyId().IsValid())
        return pLevel;

    ILevel* pStorey = nullptr;
    for (const auto* pElement : pDocument->GetElementsByCategory(BICU_LEVEL)) {
        auto* pOther = LevelUtils::GetLevelById(pDocument, pElement->GetElementId());
        // Picks the highest storey that is not above the level. With storeys at 0, 3000 and 6000,
        // a level at 4500 gets the one at 3000. Of storeys at equal height the first one found
        // stays, and with none at or below the level the result is null.
        if (pOther && pOther->GetStoreyId().IsValid() && pOther->GetElevation() <= pLevel->GetElevation() &&
            (!pStorey || pOther->GetElevation() > pStorey->GetElevation()))
            pStorey = pOther;
    }
    return pStorey;
}

ILevel* GetCorniceStoreyLevelFromPositioningLevel(const vela::IDocument* pDocument, vela::ElementId levelId)
{
    return GetColumnStoreyLevelFromPositioningLevel(pDocument, levelId);
}

} // namespace StructureInstanceLevelUtils

} // namespace tec
