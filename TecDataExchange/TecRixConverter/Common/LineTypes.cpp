/*
 * Small helpers for types with a rectangular section: a size suffix for names, a test for empty
 * sections, and reuse of an existing type's family.
 */
#include "TecRixConverter/Common/LineTypes.h"

#include "TecRixConverter/Common/Sections.h"

namespace tec {

std::wstring GetSizeSuffix(const Rix2RectangleSection& section)
{
    return L"_" + SizeText(section.getWidth()) + L"X" + SizeText(section.getHeight());
}

bool HasZeroSize(const Rix2RectangleSection& section)
{
    // One side of zero is enough, as 240 by 0 encloses no area.
    return vela::MathUtils::IsZero(section.getWidth()) || vela::MathUtils::IsZero(section.getHeight());
}

bool TakeEarlierFamily(FamilyNamed& type, const vela::IDocument* pDoc, vela::ElementId earlierTypeId)
{
    // A null document counts as holding no earlier type.
    const auto* pEarlierType = pDoc ? pDoc->GetElement<vela::IFamilyType>(earlierTypeId) : nullptr;
    if (pEarlierType)
        type.SetFamilyName(pEarlierType->GetFamily()->GetName());
    return pEarlierType != nullptr;
}

} // namespace tec
