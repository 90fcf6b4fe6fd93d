// Reads exchange files (*.rix.json). A file is taken whole or refused whole.
#pragma once

#include "rix/Document.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rix {

struct ReadResult
{
    std::unique_ptr<morvane::objectbuf::Document> opDocument;
    // One line, set when there is no document: "LINE:COLUMN: cause".
    std::string error;
};

ReadResult ReadText(std::string_view json);

// The error names the file: "FILE:LINE:COLUMN: cause", or "FILE: cause" when it cannot be read at all.
ReadResult ReadFile(const std::filesystem::path& path);

} // namespace rix
