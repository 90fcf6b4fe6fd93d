// What the user reads after an import: a table by element kind, then everything that was not imported and why.
#pragma once

#include "host/importer/RunResult.h"

#include <iosfwd>
#include <span>

namespace tec::cli {

void WriteSummary(std::ostream& out, std::span<const RunResult> runs);

} // namespace tec::cli
