// The creators of cornices and pressure tops, which hang from a curve. Both fail as IOrlaLineFamilyInstance does.
#pragma once

#include "product/LineFamily.h"

namespace tec {

/// How the end faces of a member are cut.
enum class InstanceEndType
{
    Vertical = 2
};

struct StructureCorniceInput : StructureLinearInstanceInput
{
    double startTopElevation = 0; ///< Above the level.
    double endTopElevation = 0;
    double pathTopOffset = 0; ///< What the user sees as the top offset; the body follows the two elevations.
    bool flag = false;
    InstanceEndType startEndFaceSectionType = InstanceEndType::Vertical;
    int concreteGrade = 4;
    int protectiveLayer = 25;
};

class StructureCornice final : public IOrlaLineFamilyInstance
{
public:
    /// Null for an element that is no cornice.
    static StructureCornice* Get(vela::IElement* pElement);

    using IOrlaLineFamilyInstance::IOrlaLineFamilyInstance;

    void SetStartEndFaceSectionType(InstanceEndType type) { m_endType = type; }

    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    InstanceEndType m_endType = InstanceEndType::Vertical;
};

struct IStructureCornice
{
    static StructureCornice* Create(const StructureCorniceInput* pInput);
};

/// A pressure top takes its material from these fields, not from those of the base.
struct StructurePressureTopInput : StructureLinearInstanceInput
{
    double startTopElevation = 0; ///< Above the level.
    double endTopElevation = 0;
    ConcreteStrengthGradeType concreteGrade = GradeC30;
    EngMaterialConcreteTypeD engMaterialType = MaterialDCastInPlace;
    ConcreteType engConcreteType = CrushedStoneConcrete;
    int protectiveLayer = 25;
};

struct IStructurePressureTop
{
    static IOrlaLineFamilyInstance* Create(const StructurePressureTopInput* pInput);
};

/// Both set the parameter CoordinateSystemAngle: where the profile's +x points in plan at the start of the curve. A
/// beam's system follows the mirror sign and a cornice's does not. False for an element without a curve.
namespace StructureInstanceUtils {

bool UpdateCorniceCoordinateSystemParameter(vela::IElement* pInstance);
bool UpdateBeamCoordinateSystemParameter(vela::IElement* pInstance);

} // namespace StructureInstanceUtils

} // namespace tec
