// The ten shapes of column caps: for each its family, its type record, and which length of the entity becomes which
// family parameter.
#pragma once

#include "Records/ColumnRecords.h"
#include "rix/Foundations.h"

namespace tec {

struct CapShape
{
    /// Like the parameter names, not yet translated.
    const wchar_t* familyName;
    std::vector<const wchar_t*> parameterNames;
    vela::OwnerPtr<TecRixColumnCapType> (*createType)(const Rix2ParametricColumnCap& entity, std::wstring guid,
                                                      std::wstring label, std::wstring typeName);
    /// In the order of the parameter names; only for a record that `createType` of this shape made.
    std::vector<double> (*getSizes)(const TecRixColumnCapType& type);
};

/// Null for a code that names no shape.
const CapShape* FindCapShape(int variant);

} // namespace tec
