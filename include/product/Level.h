// Levels, and the storeys that instances belong to.
#pragma once

#include "vela/model/Family.h"

namespace tec {

class ILevel final : public vela::ILevelPlane
{
public:
    /// Null without a document, and when the document refuses it.
    static ILevel* Create(vela::IDocument* pDocument, std::wstring_view name, double elevation, bool isStorey = true);

    ILevel(vela::IDocument& document, std::wstring_view name, double elevation, bool isStorey);

    /// The level's own id; invalid for a level that is no storey.
    vela::ElementId GetStoreyId() const { return m_isStorey ? GetElementId() : vela::ElementId::InvalidID; }
    /// Horizontal at the level's elevation, with the world's x and y.
    vela::OwnerPtr<vela::IPlane> GetPlane() const;

private:
    bool m_isStorey;
};

using ITecInstanceBuildingStoreyData = vela::IInstanceStoreyData;

namespace LevelUtils {

ILevel* GetLevelById(const vela::IDocument* pDocument, vela::ElementId id);

/// False, leaving `elevation` alone, when there is no such level.
bool GetLevelElevation(const vela::IDocument* pDocument, vela::ElementId id, double& elevation);

} // namespace LevelUtils

namespace StructureInstanceLevelUtils {

/// Gives an instance its storey record or changes it. False for a level that is absent or no storey.
bool CreateInstanceStoreyLevel(vela::IElement* pInstance, const ILevel* pLevel);
bool CreateInstanceStoreyLevel(const vela::IDocument* pDocument, vela::ElementId instanceId, vela::ElementId storeyId);

/// The level itself when it is a storey, else the highest storey that is not above it; null when there is none.
ILevel* GetColumnStoreyLevelFromPositioningLevel(const vela::IDocument* pDocument, vela::ElementId levelId);
ILevel* GetCorniceStoreyLevelFromPositioningLevel(const vela::IDocument* pDocument, vela::ElementId levelId);

} // namespace StructureInstanceLevelUtils

} // namespace tec
