// Makes the family types for a converter's type records.
//
// Every factory reuses an equal type, renames a different one whose name is taken, copies the profiles it is lent,
// fails a bad entry alone, and answers whether any entry has a type now. `GetFamilyTypeById` then tells the name used.
#pragma once

#include "importer/RixSizeRecords.h"
#include "importer/RixTypeRecords.h"

#include <map>
#include <vector>

namespace vela {
class IDocument;
}

namespace tec {

/// Sizes by type guid.
template <class Size>
using SizesByGuid = std::map<std::wstring, Size>;

/// A namespace, so that each group of elements can declare its factories in a header of its own.
namespace RixTypeAndInstanceFactory {

bool CreateRectColumnTypes(vela::IDocument* pDoc, const RixTypeRecords& types, const SizesByGuid<RixRectSize>& sizes);
bool CreateCircleColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                            const SizesByGuid<RixDouble>& diameters);
bool CreateDefaultModelLColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                   const SizesByGuid<RixModelLSize>& sizes);
bool CreateDefaultModelTColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                   const SizesByGuid<RixModelTSize>& sizes);
bool CreateDefaultModelZColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                   const SizesByGuid<RixModelZSize>& sizes);
bool CreateCustomizedSectionColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                       const std::vector<RixCustomizedStrutureData>& sections);

} // namespace RixTypeAndInstanceFactory

} // namespace tec
