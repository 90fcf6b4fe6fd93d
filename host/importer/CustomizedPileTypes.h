// The share of the piles in `CreateCustomizedSectionlPileType`.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec::RixTypeAndInstanceFactory {

/// An outline that gives no body is entered in the import log, for every entity of its type.
bool CreateCustomizedPileTypes(vela::IDocument* pDoc, const std::vector<RixCustomizedFDStrutureData>& sections,
                               const RixTypeRecords& types);

} // namespace tec::RixTypeAndInstanceFactory
