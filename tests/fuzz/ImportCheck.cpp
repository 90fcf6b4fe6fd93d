#include "tests/fuzz/ImportCheck.h"

#include "TecDataExchange.h"
#include "host/cli/Report.h"
#include "host/cli/Summary.h"
#include "host/rix/Reader.h"
#include "importer/IRixConverterInterface.h"
#include "tests/fuzz/Mutations.h"

#include <algorithm>
#include <sstream>

namespace tec::fuzz {
namespace {

constexpr int MostEntitiesToIsolate = 4;

struct Session
{
    Session()
    {
        RixConverterInterfaceManager::GetInstance()->Clear();
        InitializeAddin();
    }

    const RunResult& Import(const morvane::objectbuf::Document& file, const ImportOptions& options)
    {
        return runs.emplace_back(importer.Import(file, options));
    }

    vela::IDocument document;
    Importer importer{document};
    std::vector<RunResult> runs;
};

// These depend on whatever lies at their place: a section may be covered, and a pile swallowed by a cap.
bool DependsOnNeighbours(int typeId)
{
    return typeId == EntityType::CustomNormalFace || typeId == EntityType::Pile;
}

bool ImportsAlone(std::string_view json, int id, const ImportOptions& options)
{
    ExchangeTree tree(json);
    if (!tree.IsValid())
        return false;
    tree.KeepOnly(id);
    const auto read = rix::ReadText(tree.Text());
    if (!read.opDocument)
        return false;
    Session session;
    const auto& entities = session.Import(*read.opDocument, options).entities;
    return std::ranges::any_of(entities,
                               [&](const auto& entity) { return entity.id == id && !entity.elements.empty(); });
}

std::string CheckLostEntities(std::string_view json, const RunResult& run, const ImportOptions& options)
{
    int isolatedCount = 0;
    for (const EntityResult& entity : run.entities) {
        if (!entity.elements.empty() || DependsOnNeighbours(entity.typeId))
            continue;
        const auto omission = std::ranges::find(run.omissions, entity.id, &Omission::id);
        if (omission == run.omissions.end() || omission->reason.empty())
            return "entity " + std::to_string(entity.id) + " has neither an element nor a reason";
        if (++isolatedCount <= MostEntitiesToIsolate && ImportsAlone(json, entity.id, options))
            return "entity " + std::to_string(entity.id) + " is lost through another that it does not depend on";
    }
    return {};
}

std::string CheckOutput(const Session& session)
{
    try {
        std::ostringstream out;
        cli::WriteReport(out, session.document, session.runs);
        cli::WriteSummary(out, session.runs);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace

std::string CheckImport(std::string_view json, const ImportOptions& options, std::string_view earlier)
{
    const auto read = rix::ReadText(json);
    if (!read.opDocument)
        return read.error.empty() ? "the file is refused without a reason" : "";

    Session first;
    first.Import(*read.opDocument, options);
    std::string fault = CheckOutput(first);
    if (fault.empty())
        fault = CheckLostEntities(json, first.runs.front(), options);
    if (!fault.empty())
        return fault;

    const auto before = rix::ReadText(earlier);
    Session second;
    second.Import(before.opDocument ? *before.opDocument : *read.opDocument, options);
    second.Import(*read.opDocument, options);
    return CheckOutput(second);
}

} // namespace tec::fuzz
