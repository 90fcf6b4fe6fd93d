// A document's look-up tables, and the pools that let its elements share what most of them have alike.
#pragma once

#include "vela/model/Element.h"

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vela {

class IElementOpening;
class IFamily;
class IGenericType;

/// Stores each text once, at an address that never changes.
class NamePool
{
public:
    const std::wstring& Intern(std::wstring_view name)
    {
        // Elements come in runs of one name.
        if (!m_pLast || *m_pLast != name) {
            const auto found = m_names.find(name);
            m_pLast = found != m_names.end() ? &*found : &*m_names.emplace(name).first;
        }
        return *m_pLast;
    }

private:
    struct Hash : std::hash<std::wstring_view>
    {
        using is_transparent = void;
    };

    std::unordered_set<std::wstring, Hash, std::equal_to<>> m_names;
    const std::wstring* m_pLast = nullptr;
};

/// A list of overriders that never changes. It owns the lists derived from it, so that all elements that were given
/// the same overriders end up pointing at the same list.
class OverriderList
{
public:
    const std::vector<ParameterOverrider>& GetItems() const { return m_items; }
    const OverriderList& With(const ParameterOverrider& overrider) const;

private:
    std::vector<ParameterOverrider> m_items;
    mutable std::vector<std::pair<ParameterOverrider, OwnerPtr<OverriderList>>> m_derived;
};

struct DocumentIndexes
{
    NamePool names;
    OverriderList noOverriders;

    /// May hold ids of deleted elements.
    std::unordered_map<UniIdentity, std::vector<ElementId>> categories;

    // These keys are views of pooled names.
    std::unordered_map<std::wstring_view, IFamily*> familiesByName;
    std::map<std::pair<UniIdentity, std::wstring_view>, IGenericType*> genericTypes;
    std::vector<IFamily*> families;

    /// By category and second key.
    std::map<std::pair<UniIdentity, int>, ElementId> presetTypes;

    std::unordered_map<ElementId, IElementOpening*> openingsByCutter;
    std::unordered_map<ElementId, std::map<ElementId, IElementOpening*>> openingsByHost;
};

} // namespace vela
