// The creators of doors and windows. Each sits on its wall's axis, is as thick as the wall and cuts a hole into it.
#pragma once

#include "product/StructureInput.h"
#include "vela/model/Family.h"

namespace tec {

struct OpeningInput : StructureInstanceInput
{
    bool flipLeftRight = false;
    bool flipInnerOuter = false;
    vela::Vector3d position; ///< The middle of the sill, in world coordinates.
    vela::ElementId hostId;
};

struct TecDoorInput : OpeningInput
{};

struct TecWindowInput : OpeningInput
{};

/// Both answer null, and leave nothing behind, without a document, a level, a type of their kind or a wall.
struct ITecDoor
{
    static vela::IInstance* Create(const TecDoorInput* pInput);
};

struct ITecWindow
{
    static vela::IInstance* Create(const TecWindowInput* pInput);
};

} // namespace tec
