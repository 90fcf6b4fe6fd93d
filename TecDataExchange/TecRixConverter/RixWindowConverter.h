// Point windows become window elements in their walls. A re-import moves and retypes the elements that it finds.
#pragma once

#include "TecRixConverter/Common/PointOpeningConverter.h"

namespace tec {

class RixWindowConverter : public PointOpeningConverter
{
public:
    RixWindowConverter();

    ElementIds CreateInstance(vela::IDocument* pDoc) override;

    /// Adds the flip parameters that the element lacks.
    static bool UpdateWindowInstance(vela::IDocument* pDoc, const TecWindowInput* pInput, vela::ElementId id);
    /// Always false: a record alone does not tell the wall element.
    static bool UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance);

private:
    RixInstanceType* FindRectangleType(const std::wstring& key, const std::wstring& typeName) override;
    void ReportMissingPolygon() const override {}
    bool ReportUnknownShape() const override;

    ElementIds CreateWindowInstances(vela::IDocument* pDoc);
    void CreateOrUpdateWindow(const RixWallOpening& window, const vela::IFamily& family, ElementIds& created);
};

} // namespace tec
