// What a re-import writes into a rebar that is there already.
#pragma once

#include "Records/ReinforcementRecords.h"
#include "product/Reinforcement.h"

namespace tec {

/// The first element of each of the record's hosts that has one, in the text order of the hosts' exchange ids.
std::vector<vela::ElementId> GetHostElements(const TecReinforcement& record);

/// The plane of a host element; invalid after a warning.
vela::ElementId GetHostPlaneId(const vela::IDocument* pDoc, vela::ElementId hostId);

/// The element of the record's level; invalid after a warning.
vela::ElementId GetRecordLevelId(const TecReinforcement& record);

/// Writes hooks, path, profile, hosts and range type. The curves leave the record.
void UpdateInstanceParameter(Rebar* pRebar, TecReinforcement* pRecord);
/// Writes the labels, but only those of negative bars over a face.
void UpdateNegReinfInstanceParameter(NegativeRebar* pRebar, const TecReinforcement* pRecord);

/// Puts the element on the plane of its host and writes the record into it. Its height above the plane stays.
bool UpdateReinfInstance(vela::IDocument* pDoc, vela::ElementId id, TecReinforcement* pRecord);

} // namespace tec
