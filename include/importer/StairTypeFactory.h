// Makes the family types of combined stairs and of their beams.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec {

struct RixCombineStairStructureData
{
    std::wstring typeGuid;
    std::wstring typeName;
    double flightThickness = 0;
    double landingThickness = 0;
    double typeValue3 = 0;
    double stepWidth = 0;
    RixTypeParameterInfo info;
};

namespace RixTypeAndInstanceFactory {

bool CreateCombinedStairType(vela::IDocument* pDoc, const RixTypeRecords& types, const std::wstring& familyName,
                             const std::vector<RixCombineStairStructureData>& stairs);

/// The sizes go by type name, and the types are found by that name.
bool CreateRectStairBeamType(vela::IDocument* pDoc, const std::map<std::wstring, vela::RectSize>& sizes);

} // namespace RixTypeAndInstanceFactory

} // namespace tec
