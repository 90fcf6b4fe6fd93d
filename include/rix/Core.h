// The exchange classes of all subjects: geometry, sections, shapes, properties, levels and Rix2Entity.
#pragma once

#include "rix/Object.h"

#define RIX_SUBJECT "rix/Core.def"
#include "rix/DeclareClasses.inc"
