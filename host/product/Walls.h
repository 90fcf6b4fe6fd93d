// The walls that the importer makes itself, and the holes that openings cut into them.
#pragma once

#include "vela/model/Family.h"

#include <string>
#include <vector>

namespace tec {

struct WallInput
{
    const vela::IFamilyType* pType = nullptr;
    vela::ElementId levelId;
    std::vector<vela::Vector3d> path; ///< Start and end of the axis, then the middle of an arc.
    vela::Interval startOffsets;      ///< Bottom and top above the level.
    vela::Interval endOffsets;
};

/// Null when the document refuses it.
const vela::IFamilyType* FindOrCreateWallType(vela::IDocument& document, const std::wstring& name, double thickness);

/// Null, leaving no element, without a type, a level or a solid shape.
vela::IInstance* CreateWall(const WallInput& input);
/// Rewrites a wall in place. False, and no change, for such input and for an element that is no wall.
bool UpdateWall(vela::IElement* pElement, const WallInput& input);

/// The wall at a point, or null. A point at the very elevation of a level means that level's wall, even where the
/// wall begins a little higher or the one below reaches up to it. Where walls meet, the nearest axis decides.
const vela::IInstance* PickWall(const vela::IDocument& document, const vela::Vector3d& point);

/// The form of a family whose instances cut a rectangular hole through a wall, standing on their position.
class WallCuttingForm : public vela::IFamilyForm
{
public:
    explicit WallCuttingForm(const vela::RectSize& holeSize) : m_holeSize(holeSize) {}

    const vela::RectSize& GetHoleSize() const { return m_holeSize; }
    /// Only what lies inside the wall.
    std::optional<double> GetCutVolume(const vela::IInstance& instance, const vela::IElement& host) const override;

private:
    vela::RectSize m_holeSize;
};

} // namespace tec
