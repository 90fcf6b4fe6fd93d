/*
 * Relates a rix id to the host elements made from it, in a map that lives in the ImportContext. An
 * id with one element is kept in m_single and moves to m_several with its second, so it is never
 * in both.
 */
#include "importer/RixIdToInstanceIdUtil.h"

#include "host/importer/ImportContext.h"

#include <algorithm>

namespace tec {

// The span points into the map, so it must not be used after a later Add or Erase.
std::span<const vela::ElementId> RixIdToInstanceIdMap::Find(IdKey rixId) const
{
    if (const auto* pSingle = m_single.Find(rixId))
        return {pSingle, 1};
    const auto* pSeveral = m_several.Find(rixId);
    return pSeveral ? *pSeveral : std::span<const vela::ElementId>();
}

void RixIdToInstanceIdMap::Add(IdKey rixId, vela::ElementId elementId, const vela::IDocument& document)
{
    const auto isGone = [&](vela::ElementId id) { return !document.GetElement(id); };
    if (auto* pSeveral = m_several.Find(rixId)) {
        std::erase_if(*pSeveral, isGone);
        if (std::ranges::find(*pSeveral, elementId) == pSeveral->end())
            pSeveral->push_back(elementId);
        return;
    }

    vela::ElementId& single = m_single[rixId];
    // A new entry holds a default id and is overwritten just like that of a deleted element.
    if (single == elementId || isGone(single)) {
        single = elementId;
        return;
    }
    // With 5 stored and 9 added, the list becomes 5, 9. The reference must be read before Erase
    // removes its entry.
    m_several[rixId] = {single, elementId};
    m_single.Erase(rixId);
}

void RixIdToInstanceIdMap::Erase(IdKey rixId)
{
    m_single.Erase(rixId);
    m_several.Erase(rixId);
}

void RixIdToInstanceIdUtil::LogIdRelationship(IdKey instanceId, vela::ElementId elementId)
{
    ImportContext& context = ImportContext::Get();
    context.data.relationships.Add(instanceId, elementId, context.document);
}

const RixIdToInstanceIdMap& RixIdToInstanceIdUtil::GetRixIdToInstanceIdMap()
{
    return ImportContext::Get().data.relationships;
}

} // namespace tec
