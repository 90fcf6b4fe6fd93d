#include "TecRixConverter/Common/LineTypes.h"

#include "vela/services/StringUtil.h"

namespace tec {

std::wstring GetSizeSuffix(const Rix2RectangleSection& section)
{
    using vela::StringUtil::ToWString;
    return L"_" + ToWString(section.getWidth(), 0) + L"X" + ToWString(section.getHeight(), 0);
}

bool HasZeroSize(const Rix2RectangleSection& section)
{
    return vela::MathUtils::IsZero(section.getWidth()) || vela::MathUtils::IsZero(section.getHeight());
}

bool TakeEarlierFamily(FamilyNamed& type, const vela::IDocument* pDoc, vela::ElementId earlierTypeId)
{
    const auto* pEarlierType = pDoc ? pDoc->GetElement<vela::IFamilyType>(earlierTypeId) : nullptr;
    if (pEarlierType)
        type.SetFamilyName(pEarlierType->GetFamily()->GetName());
    return pEarlierType != nullptr;
}

} // namespace tec
