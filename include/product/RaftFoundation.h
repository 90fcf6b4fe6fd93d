// Tells rafts from other elements.
#pragma once

#include "vela/model/Family.h"

namespace tec {

/// A raft has the parameter TopElevation, a world height, and its type has RaftFoundationThickness.
struct IStructureRaftFoundation
{
    /// Null for an element that is no raft.
    static vela::IInstance* Get(vela::IElement* pElement);
};

} // namespace tec
