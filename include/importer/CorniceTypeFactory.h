// The factories for cornices and pressure tops. A profile keeps its origin on the curve, a rectangle the middle of its
// top edge, and every instance has a mirror sign.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec::RixTypeAndInstanceFactory {

/// An entry may name the family of an earlier run. A changed profile then becomes a further type of that family.
bool CreateCustomizedProfileCorniceType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                        const std::vector<RixCustomizedStrutureData>& profiles);

bool CreateRectPressureTopType(vela::IDocument* pDoc, const RixTypeRecords& types, const std::wstring& familyName,
                               const SizesByGuid<RixRectSize>& sizes);
bool CreateCustomizedProfilePressureTopType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                            const std::vector<RixCustomizedStrutureData>& profiles);

} // namespace tec::RixTypeAndInstanceFactory
