/*
 * Imports the given files one after another into a single document, then writes the optional
 * report, the summary and the exit status. One importer serves all files, and each file adds one
 * `RunResult`, in the order of the command line.
 */
#include "host/cli/Addin.h"
#include "host/cli/Command.h"
#include "host/cli/ReportFile.h"
#include "host/cli/Summary.h"
#include "host/rix/Reader.h"

#include <algorithm>
#include <iostream>

namespace tec::cli {

ExitStatus ImportCommand::Run() const
{
    const Addin addin;
    // The process ends with this command, so taking a large document apart would only cost time.
    static auto& document = *new vela::IDocument;
    static auto& importer = *new Importer(document);

    std::vector<RunResult> runs;
    for (const std::string& file : files) {
        const auto read = rix::ReadFile(file);
        // An unreadable file ends the whole command, so neither report nor summary is written for
        // the files before it.
        if (!read.opDocument)
            throw Failure(read.error);
        runs.push_back(importer.Import(*read.opDocument, options));
        runs.back().file = file;
    }

    if (!reportPath.empty())
        WriteReportFile(reportPath, document, runs);
    WriteSummary(std::cout, runs);
    const bool isAllImported = std::ranges::all_of(runs, [](const RunResult& run) { return run.omissions.empty(); });
    return isAllImported ? ExitStatus::AllImported : ExitStatus::SomethingOmitted;
}

} // namespace tec::cli
