// Sectional sumps become sump pits that sit in their raft and cut it.
#pragma once

#include "Records/GroundworkRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "product/SumpPit.h"
#include "rix/Groundwork.h"

namespace tec {

// A declaration is enough here, as the header uses the type just by reference.
struct PointPlacement;

// The steps run in the order ParseEntity, ParseEdo, CreateType, CreateInstance. CreateType changes
// the meaning of a field in the records, so pits cannot be built straight after parsing.
class RixSumpConverter final : public ConverterFrame
{
public:
    RixSumpConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    // Sumps take no part in copying: the call leaves the records as they are.
    void Copy(const std::wstring&, const std::wstring&) override {}
    std::wstring GetDisplayName() const override;
    void DisposeData() override;

private:
    // Defined in the source file. A function declaration may return std::optional of an incomplete
    // type; the full type is needed where ReadSlope is defined or called.
    struct Slope;

    static std::optional<Slope> ReadSlope(const Rix2Sump& sump);
    void AddSump(const Source<Rix2SectionSump>& source, const PointPlacement& placement, const Slope& slope);

    void PostProcess();
    void CalcSumpDepth();
    std::optional<double> FindHostTop(const TecSectionSump& sump) const;
    bool CreateSumpTypes(vela::IDocument* pDoc);

    ElementIds CreateSumpInstances(vela::IDocument* pDoc);
    void CreateSump(vela::IDocument* pDoc, const vela::IFamily& family, const TecSectionSump& sump,
                    ElementIds& created) const;
    bool UpdateInstance(vela::IDocument* pDoc, vela::ElementId id, const TecSectionSump& sump) const;
    vela::IInstance* FindRaft(const vela::IDocument* pDoc, const TecSectionSump& sump) const;
    std::optional<TecSumpPitInput> GetInput(const TecSectionSump& sump, const vela::IInstance& raft) const;
    /// Writes the import log and answers false.
    bool Reject(const TecSectionSump& sump, const wchar_t* message) const;

    IdMap<RixInstanceParameters> m_parameters; // by type key
};

} // namespace tec
