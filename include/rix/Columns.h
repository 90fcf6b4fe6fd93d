// The exchange classes of columns.
#pragma once

#include "rix/Core.h"

#define RIX_SUBJECT "rix/Columns.def"
#include "rix/DeclareClasses.inc"
