/*
 * Prints each run as a block: its file, a table of counts with a total, and a list of what was
 * left out. The counts are gathered from the run's entities afresh for each table, so nothing is
 * kept between runs. Names, kinds and reasons pass through `ToPrintable` on their way to the
 * stream.
 */
#include "host/cli/Summary.h"

#include "vela/services/StringUtil.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace tec::cli {
namespace {

struct Row
{
    std::wstring kind;
    std::size_t created = 0;
    std::size_t existing = 0;
    std::size_t notImported = 0;
};

// Texts come from the file, and a control character in one could rewrite the terminal or forge a line.
std::string ToPrintable(std::wstring text)
{
    // Covers the control codes below 0x20, line feed and tab included, and those from 0x7f to
    // 0x9f. It must happen before the conversion: in UTF-8, bytes from 0x80 to 0x9f are also parts
    // of ordinary characters.
    std::ranges::replace_if(
        text, [](wchar_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }, L'?');
    return vela::StringUtil::ToUtf8(text);
}

// In the order in which the kinds first occur in the file.
std::vector<Row> CountByKind(const RunResult& run)
{
    std::vector<Row> rows;
    // Maps a type id to an index into `rows`. An index stays valid when `rows` grows, a pointer
    // would not.
    std::map<int, std::size_t> rowByType;
    for (const EntityResult& entity : run.entities) {
        const auto [entry, isNew] = rowByType.try_emplace(entity.typeId);
        if (isNew) {
            const auto named = run.kindNames.find(entity.typeId);
            const auto kind =
                named != run.kindNames.end() ? named->second : vela::StringUtil::ToWString(entity.className);
            // Types of the same kind share a row. If types 5 and 9 are both called Wall, type 5
            // adds row 0 and type 9 finds it. An index equal to the size means that the kind is
            // new.
            entry->second = std::ranges::find(rows, kind, &Row::kind) - rows.begin();
            if (entry->second == rows.size())
                rows.push_back({kind});
        }
        // Taken after the possible `push_back`, which could move the rows and leave the reference
        // dangling.
        Row& row = rows[entry->second];
        if (entity.outcome == Outcome::Created)
            ++row.created;
        else if (entity.outcome == Outcome::Existing)
            ++row.existing;
        else
            ++row.notImported;
    }
    return rows;
}

// The kind comes last, where the double width of its characters cannot upset the columns.
template <class Count>
void WriteRow(std::ostream& out, Count created, Count existing, Count notImported, std::string_view kind)
{
    // A width holds for the next value only, so it is set anew before each column.
    out << std::setw(9) << created << std::setw(10) << existing << std::setw(14) << notImported << "  " << kind << '\n';
}

void WriteTable(std::ostream& out, const RunResult& run)
{
    WriteRow<const char*>(out, "created", "existing", "not imported", "kind");
    Row total;
    for (const Row& row : CountByKind(run)) {
        WriteRow(out, row.created, row.existing, row.notImported, ToPrintable(row.kind));
        total.created += row.created;
        total.existing += row.existing;
        total.notImported += row.notImported;
    }
    WriteRow(out, total.created, total.existing, total.notImported, "entities in all");
}

void WriteOmissions(std::ostream& out, const RunResult& run)
{
    if (run.omissions.empty())
        return;
    out << "\nNot imported:\n";
    for (const Omission& omission : run.omissions) {
        // Only the ids of the file mean anything to its author.
        out << "  " << (omission.id > 0 ? "#" + std::to_string(omission.id) : "a copy or part");
        // Name and level are optional. With both, a line reads "#12 B1 on L2: reason".
        if (!omission.name.empty())
            out << ' ' << ToPrintable(omission.name);
        if (!omission.levelName.empty())
            out << " on " << ToPrintable(omission.levelName);
        out << ": " << ToPrintable(omission.reason) << '\n';
    }
}

} // namespace

void WriteSummary(std::ostream& out, std::span<const RunResult> runs)
{
    for (const RunResult& run : runs) {
        // Compares addresses, so the loop must go by reference; a copy would never count as the
        // first.
        const bool isFirst = &run == runs.data();
        out << (isFirst ? "" : "\n") << run.file << (isFirst ? "" : " (re-import)") << '\n';
        WriteTable(out, run);
        WriteOmissions(out, run);
    }
}

} // namespace tec::cli
