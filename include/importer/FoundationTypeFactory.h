// The type factories of isolated foundations and pile caps; RixTypeAndInstanceFactory.h has the rules of all factories.
//
// Customised units of one type record each get a type of their own, so `GetFamilyTypeById` tells its name by the
// unit's instance id. Sizes and outlines that give no body are entered in the import log.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec {

struct RixRectFDStrutureData
{
    std::wstring typeGuid;
    std::wstring familyName;
    std::wstring typeName;
    double sectionHeight = 0; ///< along y
    double sectionWidth = 0;  ///< along x
    double height = 0;
    RixTypeParameterInfo info;
};

struct RixParametricFDStrutureData
{
    std::wstring typeGuid;
    int kind = 0;
    std::wstring familyName;
    std::wstring typeName;
    std::map<std::wstring, double> buildParams;
    RixTypeParameterInfo info;
};

namespace RixTypeAndInstanceFactory {

bool CreateIsolatedFDTypes(vela::IDocument* pDoc, const std::vector<RixCustomizedFDStrutureData>& customized,
                           const std::vector<RixParametricFDStrutureData>& parametric,
                           const std::vector<RixRectFDStrutureData>& rectangular, const RixTypeRecords& types,
                           bool isUpdate);

/// Pile caps stand on their offset and take their height from the type; piles hang from it by their own length.
bool CreateCustomizedSectionlPileType(vela::IDocument* pDoc, const std::vector<RixCustomizedFDStrutureData>& sections,
                                      const RixTypeRecords& types, bool isUpdate, bool isPile);

} // namespace RixTypeAndInstanceFactory

} // namespace tec
