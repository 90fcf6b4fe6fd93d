/*
 * Creates line-family instances through the shared CreateLineFamilyInstance template and lists
 * their engineering values as named parameters.
 */
#include "product/LineFamily.h"

#include "host/product/LineForms.h"

namespace tec {

IOrlaLineFamilyInstance* IOrlaLineFamilyInstance::Create(const LineFamilyInstanceInput* pInput)
{
    return pInput ? CreateLineFamilyInstance<IOrlaLineFamilyInstance>(*pInput) : nullptr;
}

// The constructor sees just the linear part of the input. Strength grade and protective layer are
// set by CreateLineFamilyInstance once the instance has been placed.
IOrlaLineFamilyInstance::IOrlaLineFamilyInstance(vela::IDocument& document, const vela::IFamilyType& type,
                                                 const StructureLinearInstanceInput& input)
    : IInstance(document, type, input.category, {}), m_concreteType{input.concreteType}, m_material{input.materialType}
{}

void IOrlaLineFamilyInstance::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    // The base parameters are visited first, and enumerations go out as plain integers.
    IInstance::ForEachParameter(visit);
    visit(L"ConcreteGrade", static_cast<int>(m_grade));
    visit(L"ConcreteType", static_cast<int>(m_concreteType));
    visit(L"EngMaterialType", static_cast<int>(m_material));
    visit(L"ProtectiveLayer", m_protectiveLayer);
}

} // namespace tec
