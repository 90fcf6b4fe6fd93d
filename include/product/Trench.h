// The creator of trenches. A trench is its type's profile swept along a level path, at the bottom offset.
#pragma once

#include "product/LineFamily.h"

namespace tec {

/// The two offsets of the base tell how far the path lies aside of the axis that the user drew; they move nothing.
struct TecTrenchInput : LineFamilyInstanceInput
{
    vela::Vector3d position;
    vela::ElementId elementId;
    double bottomOffset = 0; ///< Above the level.
    int firstOption = 4;
    int secondOption = 0;
    int thirdOption = 1;
};

class ITecTrench final : public IOrlaLineFamilyInstance
{
public:
    /// Null, leaving nothing behind, where a line-family instance would be.
    static ITecTrench* Create(const TecTrenchInput* pInput);

    using IOrlaLineFamilyInstance::IOrlaLineFamilyInstance;

    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    double m_startAxisOffset = 0;
    double m_endAxisOffset = 0;
};

} // namespace tec
