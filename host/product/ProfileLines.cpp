/*
 * Turns polygon edges into model lines, and separately reorders loose curves into end-to-end
 * chains.
 */
#include "product/ProfileLines.h"

#include <algorithm>

namespace tec {

bool StructureProfileInstanceUtils::GenerateProfileCurvesFromPolygon(vela::IDocument* pDocument,
                                                                     const vela::IPolygon* pPolygon,
                                                                     vela::ElementId levelId,
                                                                     std::vector<vela::IModelLine*>& lines)
{
    lines.clear();
    if (!pDocument || !pPolygon)
        return false;
    for (const auto& loop : pPolygon->Loops()) {
        for (const auto& edge : loop.Edges())
            lines.push_back(pDocument->AddElement<vela::IModelLine>(levelId, edge));
    }
    // It is all or nothing: if one edge gave no line, the lines that were added are deleted, so
    // the caller gets no partial outline.
    if (std::erase(lines, nullptr) > 0) {
        for (const auto* pLine : lines)
            pDocument->DeleteElement(pLine->GetElementId());
        lines.clear();
    }
    return !lines.empty();
}

void TecGCurveOperator::Sort(std::vector<vela::OwnerPtr<vela::IGraphicsCurve3d>>& curves)
{
    // The vector keeps its size. Only the range before end is sure to hold curves, so the loop
    // stops there.
    const auto end = std::remove(curves.begin(), curves.end(), nullptr);
    for (auto current = curves.begin(), chain = current; current != end; ++current) {
        const auto follows = [&](const auto& opCurve) {
            return vela::Vector3dUtils::IsEqual(opCurve->GetCurve().GetStartPoint(),
                                                (*current)->GetCurve().GetEndPoint(),
                                                vela::Constants::DISTANCE_ITERATION_EPS);
        };
        // A curve that ends at the start of its chain closes it, so no follower is sought and a
        // new chain begins behind it. With curves 0-1, 2-3, 1-2, the first pass swaps the last two
        // and gives 0-1, 1-2, 2-3.
        const auto next = follows(*chain) ? end : std::find_if(current + 1, end, follows);
        if (next == end)
            chain = current + 1;
        else
            std::iter_swap(current + 1, next);
    }
}

} // namespace tec
