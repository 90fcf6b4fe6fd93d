/*
 * Creates trenches along a path and exposes the axis offsets of their two ends as named
 * parameters.
 */
#include "product/Trench.h"

#include "host/product/LineForms.h"

namespace tec {

ITecTrench* ITecTrench::Create(const TecTrenchInput* pInput)
{
    // The same bottom offset is passed twice. A null input or a failed creation gives null before
    // any field is set.
    auto* pTrench = pInput ? CreateAlongPath<ITecTrench>(*pInput, pInput->bottomOffset, pInput->bottomOffset) : nullptr;
    if (!pTrench)
        return nullptr;
    pTrench->SetConcreteStrengthGrade(ConcreteStrengthGradeType{pInput->concreteGrade});
    pTrench->SetProtectiveLayer(pInput->cover);
    pTrench->m_startAxisOffset = pInput->startTopOffset;
    pTrench->m_endAxisOffset = pInput->endTopOffset;
    return pTrench;
}

void ITecTrench::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    IOrlaLineFamilyInstance::ForEachParameter(visit);
    visit(L"StartAxisOffset", m_startAxisOffset);
    visit(L"EndAxisOffset", m_endAxisOffset);
}

} // namespace tec
