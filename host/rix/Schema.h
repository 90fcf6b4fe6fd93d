// What the reader and rix_cast know of the exchange classes, gathered from the lists that declare them.
#pragma once

#include "rix/Object.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace rix {

enum class Kind
{
    Number,
    Integer,
    Flag,
    Text,
    Elevation,
    Vector2,
    Vector3,
    Loops,
    Object,
    Objects
};

// Finds items by their name, for every key of a file, so it hashes only three characters.
template <class Item>
class NameTable
{
public:
    void Add(const Item& item)
    {
        std::size_t place = Hash(item.name);
        while (m_places[place])
            place = (place + 1) % Size;
        m_places[place] = &item;
    }

    const Item* Find(std::string_view name) const
    {
        if (name.empty())
            return nullptr;
        std::size_t place = Hash(name);
        while (m_places[place] && m_places[place]->name != name)
            place = (place + 1) % Size;
        return m_places[place];
    }

    static constexpr std::size_t Size = 256;

private:
    static std::size_t Hash(std::string_view name)
    {
        const auto at = [name](std::size_t i) -> std::size_t { return static_cast<unsigned char>(name[i]); };
        return (name.size() * 37 + at(0) * 11 + at(name.size() / 2) * 5 + at(name.size() - 1)) % Size;
    }

    std::array<const Item*, Size> m_places{};
};

struct Attribute
{
    std::string name;
    Kind kind;
    int slot;
    // The class of the objects it holds, if it holds any.
    std::string_view targetName = {};
    ClassKey target = 0;
};

struct ClassInfo
{
    std::string_view name;
    // 0 for an abstract class.
    int typeId = 0;
    Rix2Object* (*construct)(void* pMemory) = nullptr;
    // The class and its bases.
    std::vector<ClassKey> lineage;
    // The inherited ones too.
    std::vector<Attribute> attributes;
    NameTable<Attribute> attributesByName;

    bool IsKindOf(ClassKey key) const { return std::find(lineage.begin(), lineage.end(), key) != lineage.end(); }
};

// Null for an unknown or abstract class.
const ClassInfo* FindClass(std::string_view name);
const ClassInfo& ClassOf(const Rix2Object& object);

} // namespace rix
