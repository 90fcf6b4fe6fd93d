// How construction sections give way to each other.
#include "TecRixConverter/FlowSectionProfile.h"
#include "TecRixConverter/RixCustomNormalFaceConverter.h"

namespace tec {
namespace {

using Outline = vela::OwnerPtr<vela::IPolygon>;

// Brings the result of a cut into the document.
struct CutWriter
{
    vela::IDocument* pDoc;
    vela::IModelView* pModelView;
    vela::Coordinate3d system;

    /// Invalid after a warning.
    static vela::ElementId GetOwnerId(ITecFlowSection& section)
    {
        const vela::IElement* pOwnerElement = section.GetOwnerElement();
        TEC_RETURN_IF_NULL(pOwnerElement, {});
        TEC_RETURN_IF(!pOwnerElement->GetElementId().IsValid(), L"opElementId无效", {});
        return pOwnerElement->GetElementId();
    }

    /// Removes the section when nothing remains of it. True when it has got a new profile.
    bool Reduce(vela::ElementId id, const Outline& opRest) const
    {
        if (!opRest) {
            pDoc->DeleteElement(id);
            return false;
        }
        ProfileLines lines;
        return Polygon2ModelLine(pDoc, opRest.get(), system, lines) && ITecFlowSection::Edit(pDoc, id, lines);
    }

    /// False when it had to stop.
    bool ReduceAll(const std::vector<ITecFlowSection*>& sections, const std::vector<Outline>& rests) const
    {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (!sections[i])
                continue;
            const vela::ElementId id = GetOwnerId(*sections[i]);
            if (!id.IsValid())
                return false;
            if (Reduce(id, rests[i]))
                sections[i]->Refresh();
        }
        return true;
    }

    ITecFlowSection* CreatePiece(const Outline& opPiece, const ITecFlowSection& source) const
    {
        ProfileLines lines;
        if (!opPiece || !Polygon2ModelLine(pDoc, opPiece.get(), system, lines))
            return nullptr;
        auto* pPiece = ITecFlowSection::Create(pDoc, lines, pModelView, vela::ElementId::InvalidID,
                                               vela::ElementId::InvalidID, true, 0);
        if (!pPiece)
            return nullptr;
        // The view knows neither the level nor the kind of work.
        pPiece->SetPartedFrom(source);
        pPiece->SetDefaultName();
        pPiece->Refresh();
        return pPiece;
    }
};

// A section whose outline cannot be read is struck from `sections`, or it would pass for one that is cut away.
std::vector<Outline> ReadOutlines(std::vector<ITecFlowSection*>& sections, const vela::IPlane& plane)
{
    std::vector<Outline> outlines;
    for (ITecFlowSection*& pSection : sections) {
        outlines.push_back(pSection ? TecFlowSectionUtils::GetProfileAsPolygon(pSection->GetProfileLines(), plane)
                                    : nullptr);
        if (!outlines.back())
            pSection = nullptr;
    }
    return outlines;
}

} // namespace

RixCustomNormalFaceConverter::FlowSections
RixCustomNormalFaceConverter::CutIntersectFlowSection(vela::IDocument* pDoc, vela::IModelView* pModelView,
                                                      ITecFlowSection* pSection, bool isGivingWay)
{
    TEC_RETURN_IF_NULL(pDoc, {});
    TEC_RETURN_IF_NULL(pSection, {});
    const auto opPlane = GetLevelPlane(pDoc, pSection->GetLevelId());
    if (!opPlane)
        return {};
    Outline pMainPolygon = TecFlowSectionUtils::GetProfileAsPolygon(pSection->GetProfileLines(), *opPlane);
    TEC_RETURN_IF_NULL(pMainPolygon, {});
    FlowSections others = TecFlowSectionUtils::GetIntersectFlowSection(pDoc, pSection, true);
    if (others.empty())
        return {};

    std::vector<Outline> otherPolygons = ReadOutlines(others, *opPlane);
    std::vector<FlowSectionPiece> pieces;
    TecFlowSectionUtils::CutPolygon(pMainPolygon, otherPolygons, pieces, isGivingWay);

    const CutWriter writer{pDoc, pModelView, opPlane->GetCoordinate()};
    if (isGivingWay) {
        const vela::ElementId id = CutWriter::GetOwnerId(*pSection);
        if (!id.IsValid())
            return {};
        writer.Reduce(id, pMainPolygon);
    } else if (!writer.ReduceAll(others, otherPolygons)) {
        return {};
    }

    // A section with a further piece has kept its largest, and so is still there.
    FlowSections parted;
    for (const auto& [opPiece, otherIndex] : pieces) {
        if (auto* pPiece = writer.CreatePiece(opPiece, otherIndex ? *others[*otherIndex] : *pSection))
            parted.push_back(pPiece);
    }
    return parted;
}

} // namespace tec
