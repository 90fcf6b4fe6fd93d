// The dimensions of one family type, in millimetres, as converters hand them to the type factories.
#pragma once

#include "vela/geometry/Polygon.h"

#include <string>

namespace tec {

/// What every type has beside its dimensions.
struct RixTypeParameterInfo
{
    int subType = -1; ///< -1 for none
    std::wstring concreteGrade;
};

/// A type with one dimension, such as the diameter of a circular section.
struct RixDouble
{
    double value = 0;
    RixTypeParameterInfo info;
};

struct RixRectSize
{
    double width = 0;
    double height = 0;
    RixTypeParameterInfo info;
};

struct RixModelLSize
{
    double breadth = 0;
    double height = 0;
    double breadth1 = 0;
    double height1 = 0;
    RixTypeParameterInfo info;
};

struct RixModelTSize
{
    double breadth = 0;
    double height1 = 0;
    double breadth1 = 0;
    double height2 = 0;
    double height3 = 0;
    double breadthOffset = 0;
    RixTypeParameterInfo info;
};

struct RixModelZSize
{
    double heightA = 0;
    double heightB = 0;
    double heightC = 0;
    double widthD = 0;
    double widthE = 0;
    double widthF = 0;
    RixTypeParameterInfo info;
};

/// A type with a profile of its own.
struct RixCustomizedStrutureData
{
    std::wstring typeGuid;
    std::wstring typeName;
    std::wstring familyName;
    const vela::IPolygon* pProfile = nullptr; ///< borrowed from the type record's section
    RixTypeParameterInfo info;
};

/// The type of a foundation unit or a pile with a profile of its own.
struct RixCustomizedFDStrutureData
{
    std::wstring instanceId; ///< of the unit record that the type is made for
    std::wstring typeGuid;
    std::wstring typeName;
    std::wstring familyName;
    double height = 0;
    const vela::IPolygon* pProfile = nullptr; ///< borrowed from the unit record
    bool lookupFlag = false;                  ///< as `RixImportUtil::GetCustomizedFDFamilyName` left it
    RixTypeParameterInfo info;
};

} // namespace tec
