/*
 * Writes the report to a draft beside the target and renames it over the target once it is
 * complete, so an earlier report stays until the new one is whole. A path that exists but is no
 * regular file is written to directly. Runtime errors from either way leave as a `Failure` that
 * names the path.
 */
#include "host/cli/ReportFile.h"

#include "host/cli/Command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tec::cli {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const vela::IDocument& document, std::span<const RunResult> runs)
{
    std::ofstream file(path, std::ios::binary);
    if (file)
        WriteReport(file, document, runs);
    // Closing flushes the buffer, so a full disk may show only here. The test has to come after
    // it.
    file.close();
    if (!file)
        throw std::runtime_error(std::strerror(errno));
}

void WriteAndRename(const fs::path& path, const vela::IDocument& document, std::span<const RunResult> runs)
{
    // For out.json in process 4321 this is out.json.4321.part. Being in the same directory, it can
    // be renamed without crossing file systems, and two processes do not share a draft.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".part";
    try {
        Write(draft, document, runs);
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        // This overload reports through the error code instead of throwing, so the first error is
        // the one passed on.
        fs::remove(draft, ignored);
        throw;
    }
}

} // namespace

void WriteReportFile(const std::string& path, const vela::IDocument& document, std::span<const RunResult> runs)
{
    try {
        // A rename would replace a device or a pipe instead of writing to it, and a link instead of its target.
        if (!fs::exists(path))
            WriteAndRename(path, document, runs);
        else if (fs::is_regular_file(path))
            WriteAndRename(fs::canonical(path), document, runs);
        else
            Write(path, document, runs);
    } catch (const std::runtime_error& error) {
        throw Failure(path + ": the report cannot be written: " + error.what());
    }
}

} // namespace tec::cli
