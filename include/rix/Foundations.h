// The exchange classes of isolated foundations, pile caps, column caps and column bases.
#pragma once

#include "rix/Core.h"

#define RIX_SUBJECT "rix/Foundations.def"
#include "rix/DeclareClasses.inc"
