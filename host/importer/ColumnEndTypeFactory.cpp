#include "importer/ColumnEndTypeFactory.h"

#include "host/importer/TypeFactory.h"
#include "host/product/ColumnEndFamilies.h"
#include "product/Categories.h"
#include "vela/services/StringUtil.h"

#include <algorithm>
#include <charconv>

namespace tec::RixTypeAndInstanceFactory {
namespace {

using Direction = ExtrusionForm::Direction;

// The default of a type that `infos` does not list.
RixTypeParameterInfo FindInfo(const TypeInfosByFamily& infos, const FamilyTypeDescription& description)
{
    const auto family = infos.find(description.familyName);
    if (family == infos.end())
        return {};
    const auto type = family->second.find(description.typeName);
    return type == family->second.end() ? RixTypeParameterInfo() : type->second;
}

// A description without a form has impossible sizes.
const vela::IFamilyType* CreateTieredType(vela::IDocument* pDoc, const RixTypeRecords& types, IdKey guid,
                                          FamilyTypeDescription description, const TypeInfosByFamily& infos)
{
    AddTypeInfo(description, FindInfo(infos, description));
    const auto* pType = description.pForm ? CreateTypeFor(pDoc, types, guid, std::move(description)) : nullptr;
    if (!pType)
        ImportContext::Get().NoteRefusedType(guid);
    return pType;
}

const std::wstring& GetText(const TypeParameterTexts& texts, std::wstring_view key)
{
    static const std::wstring none;
    const auto found = texts.find(key);
    return found == texts.end() ? none : found->second;
}

// 0 for a text that is no number.
double ReadSize(std::wstring_view text)
{
    const std::string digits = vela::StringUtil::ToUtf8(text);
    double size = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    return size;
}

FamilyTypeDescription DescribeCap(const TypeParameterTexts& texts)
{
    FamilyTypeDescription description{.familyName = GetText(texts, ColumnCapKeys::NewFamilyName),
                                      .category = TectonCategoryUniIdentities::BICU_COLUMN_CAP,
                                      .typeName = GetText(texts, ColumnCapKeys::FamilyTypeName)};
    const auto takeSize = [&](const wchar_t* pName) {
        const auto name = Translate(pName);
        const double size = ReadSize(GetText(texts, name));
        description.namedParameters[name] = size;
        return size;
    };
    for (const TieredFamily& family : GetColumnCapFamilies()) {
        if (Translate(family.name) == GetText(texts, ColumnCapKeys::OriginalFamilyName))
            description.pForm = CreateTieredForm(family, takeSize, Direction::Hanging);
    }
    return description;
}

// Orders the entries by all but their guid.
struct ByContents
{
    bool operator()(const TypeParameterTexts* pLeft, const TypeParameterTexts* pRight) const
    {
        return std::ranges::lexicographical_compare(*pLeft, *pRight, [](const auto& left, const auto& right) {
            if (left.first != right.first)
                return left.first < right.first;
            return left.first != ColumnCapKeys::FamilyTypeGuid && left.second < right.second;
        });
    }
};

FamilyTypeDescription DescribeBase(const ColumnBaseTypeData& data)
{
    FamilyTypeDescription description{.familyName = data.familyName,
                                      .category = TectonCategoryUniIdentities::BICU_COLUMN_BASE,
                                      .typeName = data.typeName,
                                      .namedParameters = {data.buildParams.begin(), data.buildParams.end()}};
    const auto getSize = [&](const wchar_t* pName) {
        const auto found = data.buildParams.find(pName);
        return found == data.buildParams.end() ? 0 : found->second;
    };
    if (const auto* pFamily = FindColumnBaseFamily(data.kind))
        description.pForm = CreateTieredForm(*pFamily, getSize, Direction::Standing);
    return description;
}

} // namespace

bool CreateColumnCapType(vela::IDocument* pDoc, const RixTypeRecords& types,
                         const std::vector<TypeParameterTexts>& parameterMaps, const TypeInfosByFamily& infos,
                         IdMap<std::wstring>& createdNames)
{
    // Every cap brings an entry of its own, but few of them differ.
    std::map<const TypeParameterTexts*, const vela::IFamilyType*, ByContents> made;
    for (const TypeParameterTexts& texts : parameterMaps) {
        const IdKey guid(GetText(texts, ColumnCapKeys::FamilyTypeGuid));
        const auto equal = made.find(&texts);
        const auto* pRecord = types.FindByGuid(guid);
        const auto* pType = equal != made.end() && pRecord && ImportContext::Get().NoteHostType(*pRecord, equal->second)
                                ? equal->second
                                : CreateTieredType(pDoc, types, guid, DescribeCap(texts), infos);
        if (!pType)
            continue;
        if (equal == made.end())
            made.emplace(&texts, pType);
        if (pType->GetName() != GetText(texts, ColumnCapKeys::FamilyTypeName))
            createdNames[guid] = pType->GetName();
    }
    return !made.empty();
}

bool CreateParametricColumnBaseType(vela::IDocument* pDoc, const std::vector<ColumnBaseTypeData>& typeData,
                                    const TypeInfosByFamily& infos, const RixTypeRecords& types, bool /*isUpdate*/)
{
    bool isAnyCreated = false;
    for (const ColumnBaseTypeData& data : typeData)
        isAnyCreated |= CreateTieredType(pDoc, types, data.guid, DescribeBase(data), infos) != nullptr;
    return isAnyCreated;
}

} // namespace tec::RixTypeAndInstanceFactory
