// The type factories of beddings and trenches.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"

namespace tec {

struct RixPointCushionSize
{
    std::wstring typeGuid;
    double width = 0;
    double height = 0; ///< In plan.
    double thickness = 0;
    RixTypeParameterInfo info;
};

/// A family type that several type records of one name share.
template <class Size>
struct RixSharedSize
{
    Size size;
    std::vector<std::wstring> typeGuids;
};

template <class Size>
using SizesByName = std::map<std::wstring, RixSharedSize<Size>>;

namespace RixTypeAndInstanceFactory {

// All cushions hang from their offset.
bool CreatePointCushionType(vela::IDocument* pDoc, const RixTypeRecords& types,
                            const std::vector<RixPointCushionSize>& sizes);
bool CreateDefaultLineCushionType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                  const SizesByName<RixRectSize>& sizes);
bool CreateAreaCushionType(vela::IDocument* pDoc, const RixTypeRecords& types,
                           const SizesByName<RixDouble>& thicknesses);

/// Each entry gets a family of its own, with one type. The profile's origin comes to lie on the trench's path.
bool CreateCustomizedProfileTrenchType(vela::IDocument* pDoc, const std::vector<RixCustomizedStrutureData>& units);

} // namespace RixTypeAndInstanceFactory

} // namespace tec
