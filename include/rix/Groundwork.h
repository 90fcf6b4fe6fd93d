// The exchange classes of piles, beddings, sumps and trenches.
#pragma once

#include "rix/Core.h"

#define RIX_SUBJECT "rix/Groundwork.def"
#include "rix/DeclareClasses.inc"
