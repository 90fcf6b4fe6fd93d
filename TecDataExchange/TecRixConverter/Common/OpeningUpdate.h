// Brings the door or window of an earlier import up to date.
#pragma once

#include "product/Openings.h"

namespace tec {

/// Writes one of the two flips; false after a warning.
using SetFlip = bool (*)(vela::IElementParameters& parameters, const vela::IParameterDefinition& definition,
                         bool isFlipped);

/// Host, position, hole thickness, flips, storey and hole. After a failure the element keeps what was done so far.
bool UpdateOpening(vela::IDocument* pDoc, const OpeningInput* pInput, vela::ElementId id, SetFlip setFlip);

/// Makes the element as thick as the core of its wall. False after a warning.
bool UpdateWallHoleThicknessParameters(vela::IElement* pElement);

} // namespace tec
