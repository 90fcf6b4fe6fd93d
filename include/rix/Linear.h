// The exchange classes of linear members: parapets, post-cast strips, eaves and copings.
#pragma once

#include "rix/Core.h"

#define RIX_SUBJECT "rix/Linear.def"
#include "rix/DeclareClasses.inc"
