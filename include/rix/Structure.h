// The exchange classes of slabs and rafts.
#pragma once

#include "rix/Core.h"

#define RIX_SUBJECT "rix/Structure.def"
#include "rix/DeclareClasses.inc"
