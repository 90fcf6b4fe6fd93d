/*
 * Holds the data of a type and the set of ids that belong to it. Inserting only appends; sorting
 * waits until the ids are read.
 */
#include "importer/RixInstanceType.h"

#include "importer/ImportUtil.h"

#include <algorithm>

namespace tec {

void RixIdSet::Insert(std::wstring id)
{
    // A set that was moved from has kept its count.
    if (m_ids.empty())
        m_orderedCount = 0;
    m_ids.push_back(std::move(id));
}

bool RixIdSet::Contains(std::wstring_view id) const
{
    // The search works only on sorted ids.
    return std::binary_search(begin(), end(), id);
}

// Only the new tail is sorted, then merged: with a, c in order and c, b added, the result is a, b,
// c and the count 3.
const std::vector<std::wstring>& RixIdSet::GetOrdered() const
{
    if (m_orderedCount < m_ids.size()) {
        const auto added = m_ids.begin() + static_cast<std::ptrdiff_t>(m_orderedCount);
        std::sort(added, m_ids.end());
        std::inplace_merge(m_ids.begin(), added, m_ids.end());
        m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
        m_orderedCount = m_ids.size();
    }
    return m_ids;
}

RixInstanceType::RixInstanceType(TypeKind kind, std::wstring guid, std::wstring name, std::wstring type, int subType,
                                 std::wstring concreteGrade)
    : m_kind(kind), m_subType(subType), m_guid(guid == FreshGuid ? ImportUtil::GenInstanceId(-1) : std::move(guid)),
      m_name(std::move(name)), m_type(std::move(type)), m_concreteGrade(std::move(concreteGrade))
{}

RixInstanceType::~RixInstanceType() = default;

vela::OwnerPtr<RixInstanceType> RixInstanceType::Clone() const
{
    // Callers must expect null here.
    return nullptr;
}

} // namespace tec
