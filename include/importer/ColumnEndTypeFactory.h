// The type factories of column caps and column bases. They keep the rules of RixTypeAndInstanceFactory.h, and refuse
// sizes that give no body; `GetFamilyTypeById` is empty for such an entry.
#pragma once

#include "importer/RixTypeAndInstanceFactory.h"
#include "product/ColumnBase.h"

namespace tec {

/// By family name, then by type name.
using TypeInfosByFamily = std::map<std::wstring, std::map<std::wstring, RixTypeParameterInfo>>;

/// One cap type: the `ColumnCapKeys`, and its sizes as texts under their translated parameter names.
using TypeParameterTexts = std::map<std::wstring, std::wstring, std::less<>>;

namespace ColumnCapKeys {

/// Tells the shape.
inline constexpr std::wstring_view OriginalFamilyName = L"OriginalFamilyName";
/// The family that gets the type.
inline constexpr std::wstring_view NewFamilyName = L"NewFamilyName";
inline constexpr std::wstring_view FamilyTypeName = L"FamilyTypeName";
inline constexpr std::wstring_view FamilyTypeGuid = L"FamilyTypeGuid";

} // namespace ColumnCapKeys

struct ColumnCapTypeData
{
    TypeParameterTexts texts;
    /// The further records whose texts would differ in nothing but the guid.
    std::vector<IdKey> equalGuids = {};
};

struct ColumnBaseTypeData
{
    ParamtericColumnBaseType kind;
    std::wstring guid;
    std::wstring familyName;
    std::wstring typeName;
    std::map<std::wstring, double> buildParams;
};

namespace RixTypeAndInstanceFactory {

/// `createdNames` gets, by guid, the names of the types that had to be renamed.
bool CreateColumnCapType(vela::IDocument* pDoc, const RixTypeRecords& types,
                         const std::vector<ColumnCapTypeData>& typeData, const TypeInfosByFamily& infos,
                         IdMap<std::wstring>& createdNames);

/// Equal types are reused in every run, so a re-import needs nothing of its own.
bool CreateParametricColumnBaseType(vela::IDocument* pDoc, const std::vector<ColumnBaseTypeData>& typeData,
                                    const TypeInfosByFamily& infos, const RixTypeRecords& types, bool isUpdate);

} // namespace RixTypeAndInstanceFactory

} // namespace tec
