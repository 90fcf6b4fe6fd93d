/*
 * Pushes a stored bottom offset to the element's associated plane, takes the level id back from
 * the element, and lists the stored values by parameter name.
 */
#include "product/PointElementExternalData.h"

namespace tec {

bool TecPointElementExternalData::UpdatePosition(bool regenerate)
{
    auto* pElement = m_pDocument ? m_pDocument->GetElement(m_elementId) : nullptr;
    auto* pPosition = pElement ? pElement->GetPositionBehavior() : nullptr;
    if (!pPosition)
        return false;
    pPosition->GetAssociatedPlane()->SetOffset(m_bottomOffset);
    m_levelId = pElement->GetLevelId();

    const auto* pRegenerator = m_pDocument->GetRegenerator();
    // Without a request to regenerate, setting the offset is enough for success. With one, a
    // missing regenerator gives false, though the new offset stays set.
    return !regenerate || (pRegenerator && pRegenerator->RegenerateElement(m_elementId));
}

void TecPointElementExternalData::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    visit(L"BottomOffSet", m_bottomOffset);
    visit(L"ConcreteGrade", static_cast<int>(m_grade));
    visit(L"ConcreteType", static_cast<int>(m_concreteType));
    visit(L"EngMaterialType", m_material);
    visit(L"ProtectiveLayer", m_protectiveLayer);
}

} // namespace tec
