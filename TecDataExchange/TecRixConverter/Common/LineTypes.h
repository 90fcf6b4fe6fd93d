// Sorts the types of parapets and copings for their factories: the rectangles go into one family, and every profile
// into a family of its own.
#pragma once

#include "Records/LinearRecords.h"
#include "TecRixConverter/Common/ProfileFamilies.h"
#include "importer/RixTypeAndInstanceFactory.h"
#include "rix/Core.h"

namespace tec {

/// "_240X120", in whole millimetres.
std::wstring GetSizeSuffix(const Rix2RectangleSection& section);
bool HasZeroSize(const Rix2RectangleSection& section);

/// Adds the size of a rectangular type. False, after a warning, when its section is no rectangle.
bool AddRectangle(SizesByGuid<RixRectSize>& sizes, const RixInstanceType& type, const RixSection* pSection);

/// A type that the document holds from an earlier run needs no factory, but its new members need its family. False
/// when there is no such type.
bool TakeEarlierFamily(FamilyNamed& type, const vela::IDocument* pDoc, vela::ElementId earlierTypeId);

} // namespace tec
