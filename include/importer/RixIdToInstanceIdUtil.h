// Which elements each exchange id became, in this run or an earlier one.
#pragma once

#include "importer/IdMap.h"
#include "vela/model/ElementId.h"

#include <span>
#include <vector>

namespace vela {
class IDocument;
}

namespace tec {

class RixIdToInstanceIdMap
{
public:
    /// In the order of their creation; empty for an id that has none.
    std::span<const vela::ElementId> Find(IdKey rixId) const;

    /// An element is listed once. The id's elements that are no longer in the document are forgotten.
    void Add(IdKey rixId, vela::ElementId elementId, const vela::IDocument& document);
    void Erase(IdKey rixId);

private:
    // Nearly every id has one element, which then needs no list.
    IdMap<vela::ElementId> m_single;
    IdMap<std::vector<vela::ElementId>> m_several;
};

class RixIdToInstanceIdUtil
{
public:
    static void LogIdRelationship(IdKey instanceId, vela::ElementId elementId);
    static const RixIdToInstanceIdMap& GetRixIdToInstanceIdMap();
};

} // namespace tec
