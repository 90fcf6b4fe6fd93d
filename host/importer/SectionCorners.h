// The corners of the straight-sided standard sections. Building a profile and recognising one both go through here,
// so the two cannot disagree.
#pragma once

#include "importer/RixSection.h"

#include <vector>

namespace tec {

/// Counter-clockwise from the left end of the lowest edge, centred on their box. Empty for sizes that give no such
/// shape, and for the kinds without corners.
std::vector<vela::Vector2d> GetSectionCorners(RixSectionType type, const RixSection::Sizes& sizes);

} // namespace tec
