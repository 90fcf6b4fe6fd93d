// An entity as a parser works on it: with its level, its id and the key of its type.
#pragma once

#include "importer/RixInstance.h"
#include "importer/RixLevelsConverter.h"
#include "rix/Core.h"

#include <optional>
#include <string>

namespace tec {

class RixRelationshipCenter;

struct ParseSource
{
    const Rix2Entity* pEntity = nullptr;
    const RixLevel* pLevel = nullptr;
    std::wstring levelId;
    /// The entity's own id as text: the instance id of its record, and the guid of a type that it is the first of.
    std::wstring id;
    /// The id under which `ParseEntity` filed the entity's type.
    int typeKey = 0;
    /// Set once the type has been found.
    const std::wstring* pTypeGuid = nullptr;

    /// Fills in all but the type guid. False, after a warning, when the level is unknown.
    bool Open(const Rix2Entity& entity, const std::wstring& onLevelId, const RixRelationshipCenter* pCenter);

    /// The absolute elevation of a text; an absent one is the level's.
    double GetElevation(const Rix2String* pText) const;
    /// The same, but an absent text also raises `warning`.
    double GetElevationOrWarn(const Rix2String* pText, std::wstring_view warning) const;
};

/// `source->getTopElevPtr()` reads the entity.
template <class Entity>
struct Source : ParseSource
{
    const Entity* operator->() const { return static_cast<const Entity*>(pEntity); }
    const Entity& operator*() const { return *operator->(); }
};

template <class Entity>
std::optional<Source<Entity>> OpenOnLevel(const Entity& entity, const std::wstring& levelId,
                                          const RixRelationshipCenter* pCenter)
{
    std::optional<Source<Entity>> source(std::in_place);
    if (!source->Open(entity, levelId, pCenter))
        source.reset();
    return source;
}

/// The grade that goes into the entity's type. The parameters of a concrete entity are filed under `typeKey`, for its
/// instances; any other entity has the default grade.
std::wstring ReadConcreteGrade(const Rix2Entity& entity, IdKey typeKey, IdMap<RixInstanceParameters>& parameters);

} // namespace tec
