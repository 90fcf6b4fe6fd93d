// The bases of the records that the product's element creators take.
#pragma once

#include "vela/geometry/Math.h"
#include "vela/model/ElementId.h"

#include <vector>

namespace vela {
class IDocument;
}

namespace tec {

struct StructureInstanceInput
{
    virtual ~StructureInstanceInput() = default;

    vela::IDocument* pDocument = nullptr;
    vela::ElementId familyId;
    vela::ElementId familyTypeId;
    vela::ElementId levelId;
    vela::ElementId topLevelId; ///< The second associated level; linear members repeat `levelId`.
    int option = 0;
    bool firstCreationFlag = true;
    bool statusFlag = true; ///< Becomes the element's status flag.
    vela::UniIdentity category;
    int materialType = 0;
    int concreteType = 1;
    int seismicGrade = -1;
    bool coverFromLevel = true; ///< The concrete cover follows the level's setting.
};

enum class PathKind
{
    Straight = 0,
    Arc = 1
};

struct StructureLinearInstanceInput : StructureInstanceInput
{
    std::vector<vela::Vector3d> pathPoints; ///< An arc has three: start, end, middle.
    PathKind pathKind = PathKind::Straight;
};

struct LineFamilyInstanceInput : StructureLinearInstanceInput
{
    double startTopOffset = 0; ///< Above the level.
    double endTopOffset = 0;
    int concreteGrade = 4;
    int cover = 25;
};

} // namespace tec
