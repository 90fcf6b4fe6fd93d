// The type records of one converter, in the order in which they were made and indexed for every look-up.
#pragma once

#include "importer/IdMap.h"
#include "importer/RixInstanceType.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace tec {

class RixTypeRecords
{
public:
    /// The record is found under the label and type name that it has now. Where two agree, the first is found.
    void Add(vela::OwnerPtr<RixInstanceType> opType);
    /// True when a record was removed.
    bool RemoveIf(const std::function<bool(const RixInstanceType&)>& isUnwanted);
    void Clear() { *this = {}; }

    RixInstanceType* FindByGuid(IdKey guid) const { return m_byGuid.Get(guid); }
    RixInstanceType* FindByName(std::wstring_view label, const std::wstring& typeName) const;

    /// Gives each record a key of the caller's and finds the first with `key`. Records are only asked for their key
    /// once, so each `index` must always come with the same `getKey`.
    enum class Index
    {
        ByNameAndSizes,
        ByEntity
    };
    RixInstanceType* FindByKey(Index index, const std::string& key,
                               const std::function<std::string(const RixInstanceType&)>& getKey) const;

    /// No entry is null.
    auto begin() const { return m_types.begin(); }
    auto end() const { return m_types.end(); }
    std::size_t size() const { return m_types.size(); }

private:
    using TypesByLabel = std::map<std::wstring, RixInstanceType*, std::less<>>;

    struct KeyIndex
    {
        std::unordered_map<std::string, RixInstanceType*> types;
        std::size_t indexedCount = 0;
    };

    std::vector<vela::OwnerPtr<RixInstanceType>> m_types;
    IdMap<RixInstanceType*> m_byGuid;
    std::unordered_map<std::wstring, TypesByLabel> m_byTypeName;
    mutable std::array<KeyIndex, 2> m_keyIndexes;
};

} // namespace tec
