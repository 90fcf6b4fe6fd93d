// The ten shapes of column caps: for each its family, its type record, and which length of the entity becomes which
// family parameter.
#pragma once

#include "Records/ColumnRecords.h"
#include "rix/Foundations.h"

namespace tec {

struct CapShape
{
    struct Dimension
    {
        const wchar_t* parameterName;
        double value;
    };

    /// Like the parameter names, not yet translated.
    const wchar_t* familyName;
    std::vector<const wchar_t*> parameterNames;
    vela::OwnerPtr<TecRixColumnCapType> (*createType)(const Rix2ParametricColumnCap& entity, std::wstring guid,
                                                      std::wstring label, std::wstring typeName);
    /// Only for a record that `createType` of this shape made.
    std::vector<Dimension> (*getDimensions)(const TecRixColumnCapType& type);
};

/// Null for a code that names no shape.
const CapShape* FindCapShape(int variant);

std::vector<CapShape::Dimension> GetDimensions(const TecRixColumnCapType& type);

} // namespace tec
