/*
 * Owns the imported types in the order they were added and finds them by guid, by type name and
 * name, or by a key of the caller's choosing. The indexes hold plain pointers into m_types, and in
 * each of them the first type under a key wins.
 */
#include "importer/RixTypeRecords.h"

#include <algorithm>

namespace tec {

void RixTypeRecords::Add(vela::OwnerPtr<RixInstanceType> opType)
{
    if (!opType)
        return;
    // A later type with the same guid leaves the slot alone, but is still stored in m_types.
    if (RixInstanceType*& pFirst = m_byGuid[opType->GetGuid()]; !pFirst)
        pFirst = opType.get();
    m_byTypeName[opType->GetType()].try_emplace(opType->GetName(), opType.get());
    // Comes last because the lines above still read opType. Moving the owner does not move the
    // type itself, so the pointers just stored stay good.
    m_types.push_back(std::move(opType));
}

bool RixTypeRecords::RemoveIf(const std::function<bool(const RixInstanceType&)>& isUnwanted)
{
    if (std::erase_if(m_types, [&](const auto& opType) { return isUnwanted(*opType); }) == 0)
        return false;

    // The indexes may still point at erased types, so they are rebuilt from the survivors. A type
    // that was hidden behind an erased one with the same guid can be found from now on.
    auto kept = std::move(m_types);
    Clear();
    for (auto& opType : kept)
        Add(std::move(opType));
    return true;
}

RixInstanceType* RixTypeRecords::FindByName(std::wstring_view label, const std::wstring& typeName) const
{
    const auto named = m_byTypeName.find(typeName);
    if (named == m_byTypeName.end())
        return nullptr;
    const auto found = named->second.find(label);
    return found == named->second.end() ? nullptr : found->second;
}

RixInstanceType* RixTypeRecords::FindByKey(Index index, const std::string& key,
                                           const std::function<std::string(const RixInstanceType&)>& getKey) const
{
    KeyIndex& keys = m_keyIndexes[static_cast<int>(index)];
    // Only types added since the last call are keyed: with 5 indexed and 7 held, getKey runs for
    // the last two. Callers must therefore pass the same getKey for the same index each time.
    for (; keys.indexedCount < m_types.size(); ++keys.indexedCount) {
        RixInstanceType* pType = m_types[keys.indexedCount].get();
        keys.types.try_emplace(getKey(*pType), pType);
    }
    const auto found = keys.types.find(key);
    return found == keys.types.end() ? nullptr : found->second;
}

} // namespace tec
