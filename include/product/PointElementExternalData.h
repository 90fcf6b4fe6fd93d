// The concrete data of an instance at a point.
#pragma once

#include "product/ConcreteCodes.h"
#include "vela/model/Document.h"

namespace tec {

class TecPointElementExternalData final : public vela::IExternalData
{
public:
    /// The name under which the product looks for this data.
    static constexpr std::wstring_view Name = L"OnTopography";

    TecPointElementExternalData(vela::IDocument* pDocument, vela::ElementId elementId, vela::ElementId levelId,
                                vela::ElementId topographyId)
        : m_pDocument(pDocument), m_elementId(elementId), m_levelId(levelId), m_topographyId(topographyId)
    {}

    vela::ElementId GetLevelId() const { return m_levelId; }
    vela::ElementId GetTopographyId() const { return m_topographyId; }

    double GetBottomOffSet() const { return m_bottomOffset; }
    void SetBottomOffSet(double offset) { m_bottomOffset = offset; }
    ConcreteStrengthGradeType GetConcreteStrengthGrade() const { return m_grade; }
    void SetConcreteStrengthGrade(ConcreteStrengthGradeType grade) { m_grade = grade; }
    ConcreteType GetConcreteType() const { return m_concreteType; }
    void SetConcreteType(ConcreteType type) { m_concreteType = type; }
    int GetEngMaterialType() const { return m_material; }
    void SetEngMaterialType(EngMaterialConcreteTypeC material) { m_material = static_cast<int>(material); }
    void SetEngMaterialType(EngMaterialConcreteTypeD material) { m_material = static_cast<int>(material); }
    int GetProtectiveLayer() const { return m_protectiveLayer; }
    void SetProtectiveLayer(int cover) { m_protectiveLayer = cover; }

    /// Makes the bottom offset the offset of the element's position, if it has one, and takes over that position's
    /// level. False when that cannot be done, or when the regeneration asked for fails.
    bool UpdatePosition(bool regenerate);

    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    vela::IDocument* m_pDocument;
    double m_bottomOffset = 0;
    vela::ElementId m_elementId;
    vela::ElementId m_levelId;
    vela::ElementId m_topographyId;
    ConcreteStrengthGradeType m_grade{4};
    ConcreteType m_concreteType{1};
    int m_material = 0;
    int m_protectiveLayer = 0;
};

} // namespace tec
