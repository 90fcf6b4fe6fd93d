// What the type factories of members along a curve share. Each answers whether any entry has a type now.
#pragma once

#include "host/importer/TypeFactory.h"
#include "host/product/LineForms.h"

namespace tec {

/// A family whose instances are the type's profile swept along their curve.
FamilyTypeDescription DescribeSweptFamily(std::wstring familyName, vela::UniIdentity category);

/// Makes a type like `pattern` for each size, with the parameters "宽度" and "高度".
bool CreateSweptRectangleTypes(vela::IDocument* pDoc, const RixTypeRecords& types,
                               const SizesByGuid<RixRectSize>& sizes, RectangleAnchor anchor,
                               const FamilyTypeDescription& pattern);

/// Makes a type like `pattern` for each entry, in the entry's family and with its profile where it lies.
bool CreateSweptProfileTypes(vela::IDocument* pDoc, const RixTypeRecords& types,
                             const std::vector<RixCustomizedStrutureData>& entries,
                             const FamilyTypeDescription& pattern);

} // namespace tec
