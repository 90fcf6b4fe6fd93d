// A map keyed by the id texts of entities and records. The ids are numbers in all but form, so it stores numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tec {

/// An id as a number. A text that is no plain decimal gets a number of its own, beyond all ids.
class IdKey
{
public:
    IdKey(std::int64_t id) : m_value(id) {}
    IdKey(std::wstring_view text);
    IdKey(const std::wstring& text) : IdKey(std::wstring_view(text)) {}

    std::int64_t GetValue() const { return m_value; }

private:
    std::int64_t m_value;
};

/// Values keep their address until they are erased.
template <class Value>
class IdMap
{
public:
    /// Null when the id has no entry.
    const Value* Find(IdKey id) const
    {
        const auto found = m_values.find(id.GetValue());
        return found == m_values.end() ? nullptr : &found->second;
    }

    Value* Find(IdKey id) { return const_cast<Value*>(static_cast<const IdMap*>(this)->Find(id)); }

    /// The id's value, or `fallback` when it has none.
    Value Get(IdKey id, Value fallback = {}) const
    {
        const Value* pValue = Find(id);
        return pValue ? *pValue : fallback;
    }

    bool Contains(IdKey id) const { return Find(id) != nullptr; }
    bool IsEmpty() const { return m_values.empty(); }

    /// Makes a default entry when there is none.
    Value& operator[](IdKey id) { return m_values[id.GetValue()]; }

    void Erase(IdKey id) { m_values.erase(id.GetValue()); }
    void Clear() { *this = {}; }

private:
    std::unordered_map<std::int64_t, Value> m_values;
};

} // namespace tec
