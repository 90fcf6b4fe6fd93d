// The categories that the platform defines.
#pragma once

#include "vela/model/ElementId.h"

/// Declares a category whose identity is its own name.
#define VELA_CATEGORY(name) inline constexpr ::vela::UniIdentity name(#name)

namespace vela::BuiltInCategoryUniIdentities {

VELA_CATEGORY(BICU_CORNICE);
VELA_CATEGORY(BICU_DOOR);
VELA_CATEGORY(BICU_ELEMENT_OPENING);
VELA_CATEGORY(BICU_LEVEL);
VELA_CATEGORY(BICU_MODEL_LINE);
VELA_CATEGORY(BICU_PARAMETRIC_STAIR);
VELA_CATEGORY(BICU_POST_POURED_STRIP);
VELA_CATEGORY(BICU_STRUCTURE_SLAB);
VELA_CATEGORY(BICU_STRUCTURE_WALL);
VELA_CATEGORY(BICU_WINDOW);

} // namespace vela::BuiltInCategoryUniIdentities
