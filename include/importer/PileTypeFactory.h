// The family types of piles. A pile hangs from its position by its own length, so no type depends on a length.
// Equal types are reused in either mode.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec::RixTypeAndInstanceFactory {

bool CreateDefaultRectSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixRectSize>& sizes,
                                       const RixTypeRecords& types, bool isUpdate);
bool CreateDefaultCircleSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixDouble>& diameters,
                                         const RixTypeRecords& types, bool isUpdate);
bool CreateDefaultModelLSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixModelLSize>& sizes,
                                         const RixTypeRecords& types, bool isUpdate);
bool CreateDefaultModelTSectionlPileType(vela::IDocument* pDoc, const std::wstring& familyName,
                                         const SizesByGuid<RixModelTSize>& sizes, const RixTypeRecords& types,
                                         bool isUpdate);
bool CreateDefaultModelZSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixModelZSize>& sizes,
                                         const RixTypeRecords& types, bool isUpdate);

} // namespace tec::RixTypeAndInstanceFactory
