// What became of one exchange file: the outcome of every entity, the log, and the developers' channels.
#pragma once

#include "importer/ImportLog.h"
#include "vela/model/ElementId.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tec {

enum class Outcome
{
    Created,
    Existing, ///< Its elements are from an earlier run.
    Rejected, ///< The import log says why.
    Skipped,  ///< No element and no log entry.
};

/// One element entity, with its children folded in.
struct EntityResult
{
    int id = 0;
    int typeId = 0;
    std::string_view className;
    Outcome outcome = Outcome::Skipped;
    std::vector<vela::ElementId> elements;
    /// What the import log says of it, then the developer warnings that it raised.
    std::vector<std::wstring> messages;
};

/// An entity, a part of one or a copy on another level that was not imported.
struct Omission
{
    std::int64_t id = 0;
    std::wstring name;
    std::wstring levelName;
    std::wstring reason;
};

struct JournalEntry
{
    std::wstring name;
    std::wstring value;
};

struct RunResult
{
    std::string file;
    ImportLog log;
    std::vector<std::wstring> warnings;
    std::vector<JournalEntry> journal;
    std::vector<EntityResult> entities;
    /// Empty when everything was imported.
    std::vector<Omission> omissions;
    /// The display name of each entity type id that somebody imports.
    std::map<int, std::wstring> kindNames;
};

} // namespace tec
