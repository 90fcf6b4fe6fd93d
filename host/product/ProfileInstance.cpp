/*
 * Creates a profile instance in a document and gives it a body by extruding its profile. Create
 * adds the element, places it on its level and builds the body once as a test, then sets the
 * status flag and storey level. The constructor takes the profile and material values from the
 * input for later use by the body and the parameter list.
 */
#include "product/ProfileInstance.h"

#include "host/product/LineForms.h"
#include "product/Level.h"
#include "vela/geometry/Body.h"

namespace tec {

ITecProfileInstance* ITecProfileInstance::Create(const TecProfileInstanceGeometryInput* pInput)
{
    using vela::Vector3d;
    const auto* pType = FindInputType(pInput);
    // The constructor dereferences opProfile, so a null profile has to be refused before
    // AddElement.
    if (!pType || !pInput->opProfile)
        return nullptr;
    auto* pDocument = pInput->pDocument;
    auto* pInstance = pDocument->AddElement<ITecProfileInstance>(*pType, *pInput);
    if (!pInstance)
        return nullptr;

    if (!vela::IElementPosition::CreatePoint2dOnTopAssociatedPlanePositionBehavior(
            pInstance, pInput->levelId, Vector3d::Zero, Vector3d::UnitX, Vector3d::UnitY, pInput->elevation) ||
        !pInstance->BuildLocalBody()) {
        // The element is already in the document here, so a failed placement or a null body must
        // remove it again.
        pDocument->DeleteElement(pInstance->GetElementId());
        return nullptr;
    }
    pInstance->GetStatus()->SetFlag(pInput->statusFlag);
    StructureInstanceLevelUtils::CreateInstanceStoreyLevel(pDocument, pInstance->GetElementId(), pInput->levelId);
    return pInstance;
}

ITecProfileInstance::ITecProfileInstance(vela::IDocument& document, const vela::IFamilyType& type,
                                         const TecProfileInstanceGeometryInput& input)
    : IInstance(document, type, input.category, {}), m_profile(*input.opProfile), m_grade(input.concreteGrade),
      m_concreteType(input.profileConcreteType), m_material(input.profileMaterial)
{}

void ITecProfileInstance::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    IInstance::ForEachParameter(visit);
    visit(L"ConcreteGrade", static_cast<int>(m_grade));
    visit(L"ConcreteType", static_cast<int>(m_concreteType));
    visit(L"EngMaterialType", static_cast<int>(m_material));
}

vela::OwnerPtr<vela::IBody> ITecProfileInstance::BuildLocalBody() const
{
    // The top stays at local zero and the body hangs below it: a CoreThickness of 300 spans -300
    // to 0. A missing value counts as 0.
    return vela::IBody::CreatePrism(m_profile, -FindDouble(vela::ParameterDefinitionId::CoreThickness).value_or(0), 0);
}

} // namespace tec
