// The creators of columns. A column is its type's profile, with the profile's origin on the point, from the level
// plus the bottom offset over the height; a negative height reaches downwards.
#pragma once

#include "product/StructureInput.h"
#include "vela/model/Family.h"

namespace tec {

/// `topLevelId` of the base is the column's top level; it may be invalid.
struct StructureColumnInput : StructureInstanceInput
{
    bool isVertical = true;
    double sectionRotation = 0;
    double bottomOffset = 0;
    double topOffset = 0;
    int firstOption = 4;
    int secondOption = 1;
    int thirdOption = 1;
    int concreteGrade = 4;
    /// In plan: the foot and, for a slanted column, the head.
    std::vector<vela::Vector3d> points;
    double height = 3000;
    int cover = 25;
};

/// Both answer null, and leave nothing behind, without a document, a level, a type with a profile, a height or the
/// right number of points.
struct IStructureVerticalColumn
{
    static vela::IInstance* Create(const StructureColumnInput* pInput);
};

/// Its sections stay horizontal. The section rotation counts from the direction in which the column leans, plus a
/// turn that belongs to the family.
struct IStructureSlantedColumn
{
    static vela::IInstance* Create(const StructureColumnInput* pInput);
};

} // namespace tec
