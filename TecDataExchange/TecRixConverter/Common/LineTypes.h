// Sorts the types of parapets and copings for their factories: the rectangles go into one family, and every profile
// into a family of its own.
#pragma once

#include "Diagnostics.h"
#include "Records/LinearRecords.h"
#include "TecRixConverter/Common/ProfileFamilies.h"
#include "importer/RixTypeAndInstanceFactory.h"
#include "rix/Core.h"

namespace tec {

/// "_240X120", in whole millimetres.
std::wstring GetSizeSuffix(const Rix2RectangleSection& section);
bool HasZeroSize(const Rix2RectangleSection& section);

/// Adds the size of a rectangular type and gives it its family. False, after a warning, for another section.
template <TypeKind KindCode>
bool AddRectangle(SizesByGuid<RixRectSize>& sizes, LineFamilyTypeRecord<KindCode>& type, const std::wstring& familyName)
{
    const auto* pRectangle = SectionCast<RixRectangularSection>(type.GetSection());
    TEC_RETURN_IF(!pRectangle, L"rectangularSection是空指针", false);
    const RixTypeParameterInfo info{RixInstanceType::NoSubType, type.GetConcreGrade()};
    sizes[type.GetGuid()] = {pRectangle->GetWidth(), pRectangle->GetHeight(), info};
    type.SetFamilyName(familyName);
    return true;
}

/// A type that the document holds from an earlier run needs no factory, but its new members need its family. False
/// when there is no such type.
bool TakeEarlierFamily(FamilyNamed& type, const vela::IDocument* pDoc, vela::ElementId earlierTypeId);

} // namespace tec
