// Reading and checking the sections of upright members.
#pragma once

#include "importer/RixSection.h"
#include "rix/Core.h"

#include <optional>
#include <string>

namespace tec {

/// A size as type names show it, in whole millimetres.
std::wstring SizeText(double size);

/// L, T or Z.
bool IsFlanged(RixSectionType sectionType);

/// False for a polygon in which no edge has a length.
bool IsWellFormed(const vela::IPolygon& polygon);

/// The move that brings the section's insert point to the origin. Nothing, after a warning, when it has none.
std::optional<vela::Vector3d> ReadMoveToOrigin(const Rix2Section& section);

/// There is a profile and, if that is a single loop, it can be repaired.
bool HasUsableProfile(const RixAlienSectionType& section);

} // namespace tec
