/*
 * Links a cutting element to its host by an opening element that stores both ids. A cutter has at
 * most one opening, which is filed both by cutter and by host. The host's volume calculation asks
 * its openings for the volume they remove, and they work it out from the cutter on each call
 * instead of storing it.
 */
#include "vela/model/ElementOpening.h"

#include "host/vela/model/DocumentIndexes.h"
#include "vela/model/BuiltInCategories.h"

namespace vela {

IElementOpening* IElementOpening::Create(IDocument* pDocument, ElementId cutterId, ElementId hostId, bool isVisible)
{
    const auto* pCutter = pDocument ? pDocument->GetElement(cutterId) : nullptr;
    if (!pCutter || !pDocument->GetElement(hostId) || cutterId == hostId)
        return nullptr;

    auto& indexes = pDocument->GetIndexes();
    auto* pOpening = GetOpeningOfCutter(*pCutter);
    // An existing opening moves to the new host and keeps its id. Its old entry has to go before
    // SetHostId, since the old host id is the key to it.
    if (pOpening)
        indexes.openingsByHost[pOpening->GetHostId()].erase(pOpening->GetElementId());
    else
        pOpening = pDocument->AddElement<IElementOpening>();
    if (!pOpening)
        return nullptr;

    pOpening->SetOwnerId(cutterId);
    pOpening->SetHostId(hostId);
    pOpening->SetVisible(isVisible);
    indexes.openingsByCutter[cutterId] = pOpening;
    indexes.openingsByHost[hostId][pOpening->GetElementId()] = pOpening;
    return pOpening;
}

IElementOpening* IElementOpening::GetOpeningOfCutter(const IElement& cutter)
{
    const auto& openings = cutter.GetDocument()->GetIndexes().openingsByCutter;
    const auto found = openings.find(cutter.GetElementId());
    return found != openings.end() ? found->second : nullptr;
}

std::vector<IElementOpening*> IElementOpening::GetOpeningsInHost(const IElement& host)
{
    std::vector<IElementOpening*> openings;
    const auto& byHost = host.GetDocument()->GetIndexes().openingsByHost;
    if (const auto found = byHost.find(host.GetElementId()); found != byHost.end()) {
        // The inner map is sorted by id, so the openings come in that order.
        for (const auto& [id, pOpening] : found->second)
            openings.push_back(pOpening);
    }
    return openings;
}

IElementOpening::IElementOpening(IDocument& document)
    : ElementOfKind(document, BuiltInCategoryUniIdentities::BICU_ELEMENT_OPENING, {})
{}

double IElementOpening::GetRemovedVolume() const
{
    const auto* pCutter = GetDocument()->GetElement(GetOwnerId());
    const auto* pHost = GetDocument()->GetElement(GetHostId());
    // Nothing is removed once the cutter or the host is gone.
    return pCutter && pHost ? pCutter->GetCutVolume(*pHost) : 0;
}

ElementId IElementOpening::GetLevelId() const
{
    // The level is that of the cutter, not one set on the opening.
    return IElementPosition::GetAssociatedPlaneId(GetDocument()->GetElement(GetOwnerId()));
}

void IElementOpening::ForEachParameter(const ParameterVisitor& visit) const
{
    visit(L"Cutter", GetOwnerId().GetValue());
    visit(L"RemovedVolume", GetRemovedVolume());
    IElement::ForEachParameter(visit);
}

} // namespace vela
