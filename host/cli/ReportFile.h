// Puts the report into a file, whole or not at all.
#pragma once

#include "host/cli/Report.h"

#include <string>

namespace tec::cli {

/// Throws `Failure`; a file that was there is then left as it was.
void WriteReportFile(const std::string& path, const vela::IDocument& document, std::span<const RunResult> runs);

} // namespace tec::cli
