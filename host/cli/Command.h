// The commands of tec-host, and how they end.
#pragma once

#include "host/importer/Importer.h"
#include "product/ImportUnit.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tec::cli {

enum class ExitStatus
{
    AllImported = 0,
    SomethingOmitted = 1,
    NothingDone = 2
};

/// Ends the program with `NothingDone`. Its text is the one line for standard error.
struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct ImportCommand
{
    std::vector<std::string> files;
    std::string reportPath; ///< Empty for no report.
    ImportOptions options;

    ExitStatus Run() const;
};

struct ObjCommand
{
    std::string file;
    std::string reportPath; ///< Empty for no report.
    EnImportUnit unit = EnImportUnit::Metre;
    bool isUpright = false;
    std::optional<std::string> familyName;

    ExitStatus Run() const;
};

} // namespace tec::cli
