// What one import run tells the user: how much was imported, and what was not, with the reason.
#pragma once

#include "importer/IdMap.h"

#include <optional>
#include <string>
#include <vector>

namespace tec {

enum class UnImportReason
{
    BadGeometry = 1,
    RejectedType = 2,
    BadData = 4
};

struct UnimportedType
{
    std::wstring typeName;
    std::wstring message;
    UnImportReason reason = UnImportReason::BadGeometry;
};

struct UnimportedInstance
{
    std::wstring kind; ///< An element kind's label, or an entity type id as text.
    std::wstring name;
    std::wstring levelName;
    std::wstring message;
    std::wstring instanceId;
    UnImportReason reason = UnImportReason::BadGeometry;
};

class ImportLog
{
public:
    struct TypeEntry
    {
        std::wstring typeKey;
        UnimportedType type;
    };

    struct SuccessCount
    {
        std::wstring kind;
        int count = 0;
    };

    /// Counts one created element.
    void LogSuccess(std::wstring_view kind);

    void AddUnimportedType(const std::wstring& typeKey, UnimportedType type);
    bool HasSomethingInvalidInType(IdKey typeKey) const { return m_firstTypeEntry.Contains(typeKey); }

    void AddUnimportedInstance(std::wstring kind, std::wstring name, std::wstring levelName, std::wstring message,
                               std::wstring instanceId, UnImportReason reason);
    void LogUnimportedInstanceForInvalidInstance(std::wstring entityTypeId, std::wstring name, std::wstring levelName,
                                                 std::wstring message, std::wstring instanceId, UnImportReason reason);
    /// Takes name and message from the entry of the rejected type.
    void LogUnimportedInstanceForInvalidType(std::wstring entityTypeId, const std::wstring& typeKey,
                                             std::wstring levelName, std::wstring instanceId, UnImportReason reason);

    /// Names the entity or record that is being worked on, so that the developer warnings raised meanwhile can be
    /// shown with it.
    void SetSubject(std::optional<IdKey> id) { m_subject = id; }
    std::optional<IdKey> GetSubject() const { return m_subject; }

    const std::vector<SuccessCount>& GetSuccesses() const { return m_successes; }
    const std::vector<TypeEntry>& GetUnimportedTypes() const { return m_types; }
    const std::vector<UnimportedInstance>& GetUnimportedInstances() const { return m_instances; }
    /// The first entry under that key, or null. An entry under a generated key, as for a part of a door-window, is
    /// also found under the entity that was the subject then.
    const UnimportedType* FindUnimportedType(IdKey typeKey) const;

private:
    std::vector<SuccessCount> m_successes;
    std::vector<TypeEntry> m_types;
    IdMap<std::size_t> m_firstTypeEntry;
    IdMap<std::size_t> m_firstPartTypeEntry;
    std::vector<UnimportedInstance> m_instances;
    std::optional<IdKey> m_subject;
};

} // namespace tec
