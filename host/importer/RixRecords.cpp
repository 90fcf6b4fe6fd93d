/*
 * Copies, moves and measures the import records of columns, floors and beams. Floors and beams own
 * their geometry through pointers, so their copies clone it piece by piece, and a copy can then be
 * moved without disturbing its source. Translate shifts a record by minus the given vector, and
 * MergeBox widens a box that the caller passes in. The type records that are cloned here take
 * FreshGuid in place of their source's guid.
 */
#include "importer/RixRecords.h"

namespace tec {
namespace {

// Null stays null, so a record whose geometry was not set can be copied like the rest.
template <class Owned>
vela::OwnerPtr<Owned> CloneOrNull(const vela::OwnerPtr<Owned>& opSource)
{
    return opSource ? opSource->Clone() : nullptr;
}

} // namespace

vela::OwnerPtr<RixInstance> RixColumn::Clone() const
{
    return std::make_unique<RixColumn>(*this);
}

bool RixColumn::Translate(const vela::Vector3d& vector)
{
    // With a vector of (10, 0, 0), a column at x = 25 ends at x = 15. m_slopeDirection runs from
    // the bottom point to the top, so it needs no shift.
    m_position -= vector;
    return true;
}

void RixColumn::MergeBox(vela::Box3d& box) const
{
    // Only the two ends of the axis are merged, not the width of the section. A position at z =
    // 3000 with an offset of -200 and a slope of (0, 0, 4000) gives 2800 and 6800.
    const vela::Vector3d bottom = m_position + vela::Vector3d::UnitZ * m_heightInfo.startBottomOffset;
    box.MergePoint(bottom);
    box.MergePoint(bottom + m_slopeDirection);
}

RixColumnType::RixColumnType(std::wstring guid, std::wstring name, std::wstring type,
                             vela::OwnerPtr<RixSection> opSection)
    : RixInstanceType(Kind, std::move(guid), std::move(name), std::move(type)), m_opSection(std::move(opSection))
{}

RixFloor::RixFloor(std::wstring instanceId, std::wstring typeId, std::wstring levelId, bool isFloorFoundation)
    : RixInstance(std::move(instanceId), std::move(typeId), std::move(levelId)), m_isFloorFoundation(isFloorFoundation)
{}

// Written out because the owning pointers cannot be copied by default. A member added to the class
// has to be added here too, or clones will silently lack its value.
RixFloor::RixFloor(const RixFloor& other)
    : RixInstance(other), m_isFloorFoundation(other.m_isFloorFoundation), m_levelOffset(other.m_levelOffset),
      m_opPolygon(CloneOrNull(other.m_opPolygon)), m_origin(other.m_origin), m_normal(other.m_normal)
{
    // Null entries are kept as null, so each profile has the same index in the copy as in the
    // source.
    for (const auto& opProfile : other.m_profiles)
        m_profiles.push_back(CloneOrNull(opProfile));
}

vela::OwnerPtr<RixInstance> RixFloor::Clone() const
{
    return std::make_unique<RixFloor>(*this);
}

bool RixFloor::Translate(const vela::Vector3d& vector)
{
    m_origin -= vector;
    // The profiles and the polygon are separate objects, so each must follow the origin or the
    // record would contradict itself. The normal is a direction and stays.
    for (const auto& opProfile : m_profiles) {
        if (opProfile)
            opProfile->Translate(-vector);
    }
    if (m_opPolygon)
        m_opPolygon->Translate(-vector);
    return true;
}

void RixFloor::MergeBox(vela::Box3d& box) const
{
    // The polygon decides alone when there is one, and the profiles stand in for it otherwise.
    // With neither, the box is left as it was.
    if (m_opPolygon) {
        box.MergeBox(m_opPolygon->GetBox());
        return;
    }
    for (const auto& opProfile : m_profiles) {
        if (opProfile)
            box.MergeBox(opProfile->GetBox());
    }
}

RixFloorType::RixFloorType(std::wstring guid, std::wstring name, std::wstring type, double thickness)
    : RixInstanceType(Kind, std::move(guid), std::move(name), std::move(type)), m_thickness(thickness)
{}

vela::OwnerPtr<RixInstanceType> RixFloorType::Clone() const
{
    // RixTypeRecords finds only the first type under a guid, so a copy that kept its source's guid
    // could not be looked up beside it.
    auto opCopy = std::make_unique<RixFloorType>(FreshGuid, GetName(), GetType(), m_thickness);
    opCopy->CopyRixIdsFrom(*this);
    return opCopy;
}

RixBeam::RixBeam(const RixBeam& other)
    : RixInstance(other), m_opCurve(CloneOrNull(other.m_opCurve)), m_startLevelOffset(other.m_startLevelOffset),
      m_endLevelOffset(other.m_endLevelOffset), m_isMirror(other.m_isMirror)
{}

vela::OwnerPtr<RixInstance> RixBeam::Clone() const
{
    return std::make_unique<RixBeam>(*this);
}

bool RixBeam::Translate(const vela::Vector3d& vector)
{
    // False when there is no curve to move; otherwise the curve's own answer.
    return m_opCurve && m_opCurve->Translate(-vector);
}

void RixBeam::MergeBox(vela::Box3d& box) const
{
    if (m_opCurve)
        box.MergeBox(m_opCurve->GetBox());
}

RixBeamType::RixBeamType(std::wstring guid, std::wstring name, std::wstring type, vela::OwnerPtr<RixSection> opSection)
    : RixInstanceType(Kind, std::move(guid), std::move(name), std::move(type)), m_opSection(std::move(opSection))
{}

vela::OwnerPtr<RixInstanceType> RixBeamType::Clone() const
{
    // The section is cloned as well, since each beam type owns its own.
    auto opCopy = std::make_unique<RixBeamType>(FreshGuid, GetName(), GetType(), CloneOrNull(m_opSection));
    opCopy->CopyRixIdsFrom(*this);
    return opCopy;
}

} // namespace tec
