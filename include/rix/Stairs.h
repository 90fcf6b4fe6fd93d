// The exchange classes of combined stairs, flights and stair beams.
#pragma once

#include "rix/Structure.h"

#define RIX_SUBJECT "rix/Stairs.def"
#include "rix/DeclareClasses.inc"
