// Finds the wall element that carries on where another one ends.
#pragma once

#include "vela/geometry/Math.h"
#include "vela/model/Document.h"

namespace tec {

/// The first wall that holds the point and the end of the given wall, and runs in a similar direction. `foundHostId`
/// changes only when there is one.
bool FindHostWallByPoint(const vela::IDocument* pDoc, const vela::Vector3d& point, vela::ElementId givenHostId,
                         vela::ElementId& foundHostId);

/// For unit vectors: they are parallel, either way round, or the cosine between them exceeds the threshold squared.
bool IsSimilarDirection(const vela::Vector3d& a, const vela::Vector3d& b, double threshold);

} // namespace tec
