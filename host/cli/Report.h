// The document and the runs that filled it, as JSON. The same input gives the same bytes.
#pragma once

#include "host/importer/RunResult.h"
#include "vela/model/Document.h"

#include <iosfwd>
#include <span>

namespace tec::cli {

/// Throws std::runtime_error for a number that is not finite.
void WriteReport(std::ostream& out, const vela::IDocument& document, std::span<const RunResult> runs);

} // namespace tec::cli
