// Instances with an outline of their own, such as face beddings. The type's core thickness hangs below the elevation.
#pragma once

#include "product/ConcreteCodes.h"
#include "product/StructureInput.h"
#include "vela/model/Family.h"

namespace tec {

struct TecProfileInstanceGeometryInput : StructureInstanceInput
{
    vela::OwnerPtr<vela::IPolygon> opProfile; ///< In world coordinates.
    double elevation = 0;                     ///< Of the top, above the level.
    ConcreteStrengthGradeType concreteGrade = GradeC30;
    ConcreteType profileConcreteType = GravelConcrete;
    EngMaterialConcreteTypeD profileMaterial = MaterialDCastInPlace;
};

class ITecProfileInstance final : public vela::IInstance
{
public:
    /// Null, leaving nothing behind, without a document, a level or a type, and when profile and thickness give no
    /// body.
    static ITecProfileInstance* Create(const TecProfileInstanceGeometryInput* pInput);

    ITecProfileInstance(vela::IDocument& document, const vela::IFamilyType& type,
                        const TecProfileInstanceGeometryInput& input);

    const vela::IPolygon& GetProfile() const { return m_profile; }

    void SetConcreteStrengthGrade(ConcreteStrengthGradeType grade) { m_grade = grade; }
    void SetConcreteType(ConcreteType type) { m_concreteType = type; }
    void SetEngMaterialType(EngMaterialConcreteTypeD material) { m_material = material; }

    bool ExpectsBody() const override { return true; }
    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    vela::OwnerPtr<vela::IBody> BuildLocalBody() const override;

    vela::IPolygon m_profile;
    ConcreteStrengthGradeType m_grade;
    ConcreteType m_concreteType;
    EngMaterialConcreteTypeD m_material;
};

} // namespace tec
