/*
 * Copies, moves and measures the records of walls and of the openings in them. A wall's place is
 * given by a curve that each copy owns for itself, while an opening keeps its position by value.
 * Both are shifted by minus the given vector.
 */
#include "importer/RixWallRecords.h"

namespace tec {

RixWall::RixWall(const RixWall& other)
    : RixInstance(other), m_opCurve(other.m_opCurve ? other.m_opCurve->Clone() : nullptr),
      m_heightInfo(other.m_heightInfo)
{}

vela::OwnerPtr<RixInstance> RixWall::Clone() const
{
    return std::make_unique<RixWall>(*this);
}

bool RixWall::Translate(const vela::Vector3d& vector)
{
    // A wall without a curve reports false, since nothing was moved.
    return m_opCurve && m_opCurve->Translate(-vector);
}

void RixWall::MergeBox(vela::Box3d& box) const
{
    // Neither thickness nor height widens the box; it grows by the curve alone.
    if (m_opCurve)
        box.MergeBox(m_opCurve->GetBox());
}

RixWallType::RixWallType(std::wstring guid, std::wstring name, std::wstring type, double thickness)
    : RixInstanceType(Kind, std::move(guid), std::move(name), std::move(type)), m_thickness(thickness)
{}

RixWallOpening::RixWallOpening(std::wstring instanceId, std::wstring typeId, std::wstring levelId, RixOpeningKind kind,
                               RixWinPositionEnum winPosition, double insertPointOffset)
    : RixInstance(std::move(instanceId), std::move(typeId), std::move(levelId)), m_kind(kind),
      m_winPosition(winPosition), m_insertPointOffset(insertPointOffset)
{}

vela::OwnerPtr<RixInstance> RixWallOpening::Clone() const
{
    return std::make_unique<RixWallOpening>(*this);
}

bool RixWallOpening::Translate(const vela::Vector3d& vector)
{
    // A vector of (0, 0, 3) takes an opening from z = 5 to z = 2. m_insertPointOffset is left as
    // it is.
    m_position -= vector;
    return true;
}

RixDoorOrWindowType::RixDoorOrWindowType(std::wstring guid, std::wstring name, std::wstring type, bool isDoor)
    : RixInstanceType(Kind, std::move(guid), std::move(name), std::move(type)), m_isDoor(isDoor)
{}

} // namespace tec
