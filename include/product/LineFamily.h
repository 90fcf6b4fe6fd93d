// Instances of line families: the type's profile swept along a line or an arc, between two offsets from the level.
#pragma once

#include "product/ConcreteCodes.h"
#include "product/StructureInput.h"
#include "vela/model/Family.h"

namespace tec {

class IOrlaLineFamilyInstance : public vela::IInstance
{
public:
    /// Null, leaving nothing behind, without a document, a level or a type, and when the path gives the type no body.
    /// The z of the path's points plays no part.
    static IOrlaLineFamilyInstance* Create(const LineFamilyInstanceInput* pInput);

    IOrlaLineFamilyInstance(vela::IDocument& document, const vela::IFamilyType& type,
                            const StructureLinearInstanceInput& input);

    void SetConcreteStrengthGrade(ConcreteStrengthGradeType grade) { m_grade = grade; }
    void SetConcreteType(ConcreteType type) { m_concreteType = type; }
    void SetEngMaterialType(EngMaterialConcreteTypeD material) { m_material = material; }
    void SetProtectiveLayer(int cover) { m_protectiveLayer = cover; }

    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    ConcreteStrengthGradeType m_grade = GradeC30;
    ConcreteType m_concreteType;
    EngMaterialConcreteTypeD m_material;
    int m_protectiveLayer = 0;
};

} // namespace tec
