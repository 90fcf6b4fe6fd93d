// The entry points that the application's add-in manager calls.
#pragma once

#include "Export.h"

extern "C" {

/// Hands the importer the configuration and the converters. True when it accepted the last converter.
TEC_EXPORT bool InitializeAddin();

/// The importer owns what was registered, so there is nothing to undo.
TEC_EXPORT void UnInitializeAddin();
}
