// The family types of sump pits.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec::RixTypeAndInstanceFactory {

/// A size is the plan of the pit. Equal types are reused in either mode.
bool CreateDefaultSectionSumpType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                  const SizesByGuid<RixRectSize>& sizes, bool isUpdate);

} // namespace tec::RixTypeAndInstanceFactory
