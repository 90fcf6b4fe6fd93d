// Puts the loops of a profile together again from its edges.
#pragma once

#include "vela/geometry/Polygon.h"

#include <span>

namespace tec {

/// The edges in their order. A chain ends where it closes, and where the next edge does not go on from it.
vela::IPolygon ChainEdges(std::span<const vela::Edge2d> edges);

} // namespace tec
