// What must hold for the import of any text at all.
#pragma once

#include "host/importer/Importer.h"

#include <string>
#include <string_view>

namespace tec::fuzz {

enum class Converters
{
    Registered,
    /// Also those for trenches and for face flights, which start-up leaves out.
    All
};

/// Imports the text, imports it again on top of `earlier` or of itself, and writes the report and the summary.
/// The result says what went wrong: a number that is not finite, an element without the body it should have, an entity
/// without a reason, or one that is lost although it imports when it stands alone. It is empty when all is well, as for
/// a file that the reader refuses.
std::string CheckImport(std::string_view json, const ImportOptions& options = {}, std::string_view earlier = {},
                        Converters converters = Converters::Registered);

} // namespace tec::fuzz
