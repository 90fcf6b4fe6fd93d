// Imports each flight that belongs to no combined stair as an instance of the stair-step family. Start-up does not
// register it: the combined-stair converter takes the same flights.
#pragma once

#include "Records/StairRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "rix/Stairs.h"

namespace tec {

class RixFaceFlightConverter final : public ConverterFrame
{
public:
    RixFaceFlightConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) override;
    std::wstring GetDisplayName() const override;
    void DisposeData() override;

private:
    void PostProcess();
    bool CreateFaceFlightTypes(vela::IDocument* pDoc);
    ElementIds CreateFaceFlightInstances(vela::IDocument* pDoc);

    /// Of the flights of concrete, by the id of their type-side entity.
    IdMap<RixInstanceParameters> m_parameters;
};

} // namespace tec
