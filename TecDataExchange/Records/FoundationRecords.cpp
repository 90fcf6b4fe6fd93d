/*
 * Copies and moves foundation units and piles, and looks up the type of a unit. Both unit classes
 * clone through the copy constructor of FoundationUnit, which leaves out what a copy must not
 * share or keep.
 */
#include "Records/FoundationRecords.h"

namespace tec {

FoundationUnit::FoundationUnit(std::wstring instanceId, std::wstring typeId, std::wstring name, std::wstring levelId)
    : PointRecord(std::move(instanceId), std::move(typeId), std::move(levelId)), m_name(std::move(name))
{}

// The list is written by hand because the polygon has one owner and has to be cloned. A new field
// must be added here, or copies get its default.
FoundationUnit::FoundationUnit(const FoundationUnit& other)
    : PointRecord(other), m_isPolygonShape(other.m_isPolygonShape), m_levelOffset(other.m_levelOffset),
      m_opPolygon(CloneOrNull(other.m_opPolygon))
{}

bool FoundationUnit::Translate(const vela::Vector3d& vector)
{
    PointRecord::Translate(vector);
    return false;
}

vela::OwnerPtr<RixInstance> TecIsolatedFDUnit::Clone() const
{
    return std::make_unique<TecIsolatedFDUnit>(*this);
}

vela::OwnerPtr<RixInstance> TecPileCapUnit::Clone() const
{
    auto opCopy = std::make_unique<TecPileCapUnit>(*this);
    // The base insert point and the height stay in the copy.
    opCopy->m_unitEntityId.clear();
    return opCopy;
}

void UnitTypeTable::AddUnitType(const std::wstring& unitEntityId, const std::wstring& unitTypeGuid)
{
    // try_emplace leaves an existing entry alone: after (a, g1), adding (a, g2) changes nothing.
    m_guidByUnitEntityId.try_emplace(unitEntityId, unitTypeGuid);
}

std::wstring UnitTypeTable::GetUnitTypeGuid(const std::wstring& unitEntityId) const
{
    const auto found = m_guidByUnitEntityId.find(unitEntityId);
    return unitEntityId.empty() || found == m_guidByUnitEntityId.end() ? std::wstring() : found->second;
}

std::set<std::wstring> UnitTypeTable::GetUnitTypeGuids() const
{
    // A set lists a type once even when several units share it.
    std::set<std::wstring> guids;
    for (const auto& [unitEntityId, guid] : m_guidByUnitEntityId)
        guids.insert(guid);
    return guids;
}

TecRixIsolatedFDUnitType::TecRixIsolatedFDUnitType(std::wstring guid, std::wstring name, std::wstring type,
                                                   double height)
    : SectionTypeRecord(std::move(guid), std::move(name), std::move(type)), m_height(height)
{}

vela::OwnerPtr<RixInstance> TecRixSectionlPile::Clone() const
{
    return std::make_unique<TecRixSectionlPile>(*this);
}

} // namespace tec
