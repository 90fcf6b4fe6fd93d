// The root of the exchange classes, and the cast between them.
#pragma once

#include "rix/EntityType.h"
#include "rix/Values.h"

#include <cstddef>
#include <cstdint>

namespace rix {

class ObjectAccess;

// Names a class at compile time without a list of all classes, which every source would then depend on.
using ClassKey = std::uint64_t;

constexpr ClassKey KeyOf(std::string_view className)
{
    ClassKey key = 0xcbf29ce484222325;
    for (const char c : className)
        key = (key ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return key;
}

// std::popcount is a library call unless the build demands a processor that has the instruction.
constexpr std::size_t CountBits(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    return (((bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0f) * 0x0101010101010101) >> 56;
}

constexpr int MaxSlots = 64;
constexpr std::size_t SlotSize = 8;

namespace slots::Rix2Object {
enum : int
{
    End
};
}

} // namespace rix

// A class numbers the slots of its attributes, and an object stores only the slots that the file filled, packed
// right behind itself. So an attribute that is not given costs no memory, and no class adds data members.
class Rix2Object
{
public:
    static constexpr rix::ClassKey Key = rix::KeyOf("Rix2Object");

    Rix2Object(const Rix2Object&) = delete;
    Rix2Object& operator=(const Rix2Object&) = delete;

    // 0 for an object that was written without an id.
    int getID() const { return m_id; }
    // One of EntityType.
    int getTypeId() const { return m_typeId; }
    bool isKindOf(rix::ClassKey key) const;

protected:
    Rix2Object() = default;

    bool isGiven(int slot) const { return (m_givenSlots >> slot) & 1; }

    template <class T>
    const T* addressOf(int slot) const
    {
        if (!isGiven(slot))
            return nullptr;
        const std::size_t position = rix::CountBits(m_givenSlots & ((std::uint64_t{1} << slot) - 1));
        return reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(this + 1) + position * rix::SlotSize);
    }

    template <class T>
    T valueOf(int slot) const
    {
        const T* pValue = addressOf<T>(slot);
        return pValue ? *pValue : T{};
    }

    std::span<const Rix2Object* const> listOf(int slot) const
    {
        return valueOf<std::span<const Rix2Object* const>>(slot);
    }

    const Rix2Object* itemOf(int slot, std::size_t index) const
    {
        const auto items = listOf(slot);
        return index < items.size() ? items[index] : nullptr;
    }

private:
    friend class rix::ObjectAccess;

    std::uint64_t m_givenSlots = 0;
    std::int32_t m_id = 0;
    std::uint16_t m_typeId = 0;
    std::uint8_t m_readerMark = 0;
};

// Null for null and for an object that is neither a T nor derived from it.
template <class T>
const T* rix_cast(const Rix2Object* pObject)
{
    if (!pObject)
        return nullptr;
    if constexpr (requires { T::TypeId; }) {
        if (pObject->getTypeId() == T::TypeId)
            return static_cast<const T*>(pObject);
    }
    return pObject->isKindOf(T::Key) ? static_cast<const T*>(pObject) : nullptr;
}
