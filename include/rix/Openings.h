// The exchange classes of walls and their openings: doors, windows, door-windows and bay windows.
#pragma once

#include "rix/Core.h"

#define RIX_SUBJECT "rix/Openings.def"
#include "rix/DeclareClasses.inc"
