// The relations of a file's entities in the directions that the file does not write down.
#pragma once

#include "importer/IdMap.h"
#include "rix/Core.h"
#include "rix/Document.h"

#include <span>
#include <vector>

namespace tec {

/// An object's id as records and converters know it.
std::wstring ToIdText(const Rix2Object& object);

class RixRelationshipCenter
{
public:
    explicit RixRelationshipCenter(const morvane::objectbuf::Document& file);

    const morvane::objectbuf::Document& GetFile() const { return m_file; }
    /// Null for an id that is no element entity's.
    const Rix2Entity* FindEntity(IdKey id) const;

    /// The first entity that lists `entity` among its children, or null.
    const Rix2Entity* GetParent(const Rix2Entity& entity) const { return m_parents.Get(entity.getID()); }
    /// The outermost parent; the entity itself when it has none.
    const Rix2Entity& GetRoot(const Rix2Entity& entity) const { return *m_roots.Get(entity.getID(), &entity); }
    /// The entities that name `entity` as their definition, in file order.
    std::span<const Rix2Entity* const> GetInstances(const Rix2Entity& entity) const;

    /// Whether the entity has a type of its own to parse.
    bool IsTypeSide(const Rix2Entity& entity) const;
    /// False for an entity that only serves others as their definition: it lies on no level or has no shape.
    bool IsInstanceSide(const Rix2Entity& entity) const;
    bool IsOwnInstance(const Rix2Entity& entity) const { return !entity.getDefinitionPtr() && IsInstanceSide(entity); }

    /// The level of the entity's root; for a definition without one, that of its first instance.
    const Rix2Level* GetLevel(const Rix2Entity& entity) const;

private:
    void FindRoots();

    const morvane::objectbuf::Document& m_file;
    IdMap<const Rix2Entity*> m_parents;
    IdMap<const Rix2Entity*> m_roots;
    IdMap<std::vector<const Rix2Entity*>> m_instances;
};

} // namespace tec
