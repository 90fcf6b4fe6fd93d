// The exchange classes of slab and raft reinforcement and construction sections.
#pragma once

#include "rix/Core.h"

#define RIX_SUBJECT "rix/Reinforcement.def"
#include "rix/DeclareClasses.inc"
