// What a re-import does to a sump pit that is already in the document.
#pragma once

#include "product/SumpPit.h"

namespace tec {

/// Gives the pit the input's raft, place and sizes, and renews its cut. False after a warning; what was changed by
/// then stays changed.
bool UpdateSumpPit(vela::IInstance* pInstance, vela::IInstance& raft, const TecSumpPitInput& input);

} // namespace tec
