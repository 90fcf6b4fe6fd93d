// The two kinds of identity in a document: ids of elements, and fixed names of categories and parameters.
#pragma once

#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace vela {

/// Identifies an element within its document. Negative ids, the default among them, identify nothing.
class ElementId
{
public:
    static const ElementId InvalidID;

    constexpr ElementId() = default;
    constexpr explicit ElementId(std::int32_t value) : m_value(value) {}

    constexpr bool IsValid() const { return m_value >= 0; }
    constexpr std::int32_t GetValue() const { return m_value; }

    friend constexpr auto operator<=>(ElementId, ElementId) = default;

private:
    std::int32_t m_value = -1;
};

inline constexpr ElementId ElementId::InvalidID{};

/// A handle on a name that lives as long as the program. Identities of the same name are equal.
class UniIdentity
{
public:
    static const UniIdentity InvalidUid;

    constexpr UniIdentity() = default;
    consteval explicit UniIdentity(const char* pName) : m_pName(pName) {}

    constexpr bool IsValid() const { return *m_pName != '\0'; }
    constexpr std::string_view GetName() const { return m_pName; }
    /// A quick test that implies equality, for tables that mostly get their own identities back.
    bool IsSameHandle(UniIdentity other) const { return m_pName == other.m_pName; }

    // Each library has its own copy of a literal, so different addresses do not mean different names.
    friend bool operator==(UniIdentity a, UniIdentity b)
    {
        return a.IsSameHandle(b) || std::strcmp(a.m_pName, b.m_pName) == 0;
    }
    friend std::strong_ordering operator<=>(UniIdentity a, UniIdentity b) { return a.GetName() <=> b.GetName(); }

private:
    const char* m_pName = "";
};

inline constexpr UniIdentity UniIdentity::InvalidUid{};

} // namespace vela

template <>
struct std::hash<vela::ElementId>
{
    std::size_t operator()(vela::ElementId id) const noexcept { return static_cast<std::size_t>(id.GetValue()); }
};

template <>
struct std::hash<vela::UniIdentity>
{
    std::size_t operator()(vela::UniIdentity uid) const noexcept
    {
        return std::hash<std::string_view>()(uid.GetName());
    }
};
