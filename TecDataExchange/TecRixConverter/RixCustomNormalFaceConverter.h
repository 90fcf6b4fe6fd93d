// Construction sections become flow sections in the plane of their level. Each new one takes its area from the
// sections that were there before it.
#pragma once

#include "Records/ReinforcementRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "product/FlowSection.h"
#include "rix/Reinforcement.h"

namespace tec {

class RixCustomNormalFaceConverter final : public ConverterFrame
{
public:
    using FlowSections = std::vector<ITecFlowSection*>;

    RixCustomNormalFaceConverter();

    bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) override;
    bool CreateType(vela::IDocument* pDoc) override;
    ElementIds CreateInstance(vela::IDocument* pDoc) override;
    void Copy(const std::wstring&, const std::wstring&) override {}
    std::wstring GetDisplayName() const override { return Tr(L"施工段"); }

    /// Ends the overlaps of a section: the others give way, or with `isGivingWay` the section itself. One that falls
    /// apart keeps its largest piece; the further pieces become new sections, which are returned.
    static FlowSections CutIntersectFlowSection(vela::IDocument* pDoc, vela::IModelView* pModelView,
                                                ITecFlowSection* pSection, bool isGivingWay);

private:
    /// The sections that cuts have parted off, by the section of which they were once a part.
    using PiecesByOrigin = std::map<vela::ElementId, ElementIds>;

    static vela::UniIdentity GetFlowSectionCategory(const std::wstring& constructionType);
    bool RejectOutline(const ParseSource& source, std::wstring message) const;
    void AddCustomNormalFace(const ParseSource& source, OwnedLoops loops);

    void PostProcess() { ApplyInsertPoint(); }
    bool CreateFlowSectionTypes(vela::IDocument* pDoc);

    ElementIds CreateFlowSectionInstances(vela::IDocument* pDoc);
    void CreateOrUpdateSection(vela::IDocument* pDoc, const TecCustomNormalFace& face, ElementIds& created,
                               PiecesByOrigin& pieces);
    bool HasGivenWay(const vela::IDocument* pDoc, const TecCustomNormalFace& face) const;
    void RecordPieces(const PiecesByOrigin& pieces);
};

} // namespace tec
