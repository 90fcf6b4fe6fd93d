// Rectangular bay windows. Each stands in the wall that is found at its insert point, whatever host it names, and
// takes its sizes from the product's family. A re-import only changes its type.
#pragma once

#include "Records/OpeningRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "vela/model/Family.h"

namespace tec {

struct PointPlacement;

class RixCompositeSwingConverter : public ConverterFrame
{
public:
    RixCompositeSwingConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override;
    /// A bay window leaves the box to its wall.
    void MergeInstanceBoxes(vela::Box3d&) const override {}

private:
    void AddCompositeSwing(const ParseSource& source, const PointPlacement& placement, double bottomElevation);

    void PostProcess(const vela::IDocument* pDoc);
    static void RegenerateWalls(const vela::IDocument* pDoc);
    bool CreateCompositeSwingTypes(vela::IDocument* pDoc);

    ElementIds CreateCompositeSwingInstances(vela::IDocument* pDoc);
    bool UpdateEarlierElement(vela::IDocument* pDoc, const TecCompositeSwingWin& bay,
                              const RixInstanceType& type) const;
    void CreateBayWindow(vela::IDocument* pDoc, const TecCompositeSwingWin& bay, const vela::IFamily* pFamily,
                         ElementIds& created) const;
    static vela::ElementId GetHostWallAtPoint(const vela::IDocument* pDoc, const vela::Vector3d& point);
    static vela::IInstance* CreateOnePointInstance(const vela::IOnePointInstanceInput* pInput, vela::ElementId wallId,
                                                   double angle);
};

} // namespace tec
