// Point doors become door elements in their walls. A re-import moves and retypes the elements that it finds.
#pragma once

#include "TecRixConverter/Common/PointOpeningConverter.h"

namespace tec {

class RixDoorConverter : public PointOpeningConverter
{
public:
    RixDoorConverter();

    ElementIds CreateInstance(vela::IDocument* pDoc) override;

    /// Fails for an element that lacks a flip parameter.
    static bool UpdateDoorInstance(vela::IDocument* pDoc, const TecDoorInput* pInput, vela::ElementId id);
    /// Always false: a record alone does not tell the wall element.
    static bool UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const RixInstance* pInstance);

private:
    RixInstanceType* FindRectangleType(const std::wstring& key, const std::wstring& typeName) override;
    void ReportMissingPolygon() const override;
    bool ReportUnknownShape() const override;

    ElementIds CreateDoorInstances(vela::IDocument* pDoc);
    void CreateOrUpdateDoor(const RixWallOpening& door, const vela::IFamily* pFamily, ElementIds& created);
};

} // namespace tec
