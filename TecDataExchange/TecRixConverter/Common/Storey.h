// Gives a new element its storey and its volume.
#pragma once

#include "product/Level.h"

namespace tec {

/// Attaches a storey record to the element, or changes the one that it has. False after a warning.
bool CreateInstanceStoreyLevel(vela::IInstance* pInstance, const ILevel* pStoreyLevel);
/// Only changes an existing record.
bool SetInstanceStoreyLevel(vela::IInstance* pInstance, const ILevel* pStoreyLevel);

/// Writes the volume of the element's body into its volume parameter.
void UpdateInstanceVolume(vela::IInstance* pInstance);

} // namespace tec
