/*
 * Finds objects by id, first by binary search in the sorted list and then in the map. An id has to
 * be reserved before it is set.
 */
#include "host/rix/Store.h"

#include <algorithm>

namespace rix {

bool IdIndex::Reserve(int id)
{
    // After 5 and 9, the id 7 goes into the map, and a second 9 is refused.
    if (id <= GetLargest())
        return !FindEntry(id) && m_others.emplace(id, nullptr).second;
    m_ascendingIds.push_back(id);
    m_objects.push_back(nullptr);
    return true;
}

void IdIndex::Set(int id, const Rix2Object* pObject)
{
    if (id == GetLargest())
        m_objects.back() = pObject;
    else
        *const_cast<const Rix2Object**>(FindEntry(id)) = pObject;
}

const Rix2Object* IdIndex::Find(int id) const
{
    const auto* pEntry = FindEntry(id);
    // Null both for an unknown id and for one that is reserved but not yet set.
    return pEntry ? *pEntry : nullptr;
}

const Rix2Object* const* IdIndex::FindEntry(int id) const
{
    const auto sorted = std::lower_bound(m_ascendingIds.begin(), m_ascendingIds.end(), id);
    if (sorted != m_ascendingIds.end() && *sorted == id)
        return &m_objects[sorted - m_ascendingIds.begin()];
    const auto other = m_others.find(id);
    return other != m_others.end() ? &other->second : nullptr;
}

} // namespace rix
