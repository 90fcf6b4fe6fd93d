// The inside of a document: the memory of its objects, their index, and the reader's access to them.
#pragma once

#include "rix/Core.h"

#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace rix {

// Writers count their ids upwards, and those only need appending to a sorted list. The others go into a hash map.
class IdIndex
{
public:
    explicit IdIndex(std::pmr::memory_resource& arena) : m_others(&arena) {}

    // False when the id is taken. Until Set it leads to no object.
    bool Reserve(int id);
    void Set(int id, const Rix2Object* pObject);

    const Rix2Object* Find(int id) const;
    int GetLargest() const { return m_ascendingIds.empty() ? 0 : m_ascendingIds.back(); }

private:
    const Rix2Object* const* FindEntry(int id) const;

    std::vector<int> m_ascendingIds;
    std::vector<const Rix2Object*> m_objects;
    std::pmr::unordered_map<int, const Rix2Object*> m_others;
};

struct Store
{
    void* Allocate(std::size_t size) { return arena.allocate(size, SlotSize); }

    template <class T>
    std::span<const T> Keep(const std::vector<T>& items)
    {
        if (items.empty())
            return {};
        T* pCopy = static_cast<T*>(Allocate(items.size() * sizeof(T)));
        std::uninitialized_copy(items.begin(), items.end(), pCopy);
        return {pCopy, items.size()};
    }

    std::pmr::monotonic_buffer_resource arena;
    IdIndex ids{arena};
    std::vector<const Rix2Entity*> entities;
    std::vector<const Rix2Level*> levels;
};

// Objects are constant to everyone but the reader.
class ObjectAccess
{
public:
    static void Initialize(Rix2Object& object, int typeId, int id, std::uint64_t givenSlots)
    {
        object.m_typeId = static_cast<std::uint16_t>(typeId);
        object.m_id = id;
        object.m_givenSlots = givenSlots;
    }

    static std::uint8_t& Mark(const Rix2Object& object) { return const_cast<Rix2Object&>(object).m_readerMark; }

    // Null for an attribute that was not given.
    template <class T>
    static const T* Value(const Rix2Object& object, int slot)
    {
        return object.addressOf<T>(slot);
    }

    static std::span<const Rix2Object*> Link(const Rix2Object& object, int slot)
    {
        const auto* pLink = object.addressOf<const Rix2Object*>(slot);
        return {const_cast<const Rix2Object**>(pLink), pLink ? 1u : 0u};
    }

    static std::span<const Rix2Object*> Links(const Rix2Object& object, int slot)
    {
        const auto links = object.listOf(slot);
        return {const_cast<const Rix2Object**>(links.data()), links.size()};
    }
};

} // namespace rix
