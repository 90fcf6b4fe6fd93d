/*
 * Creates the types of column caps and bases, whose bodies are built from a tiered family and
 * named sizes. Each record is first described, with a form only if its family is known; then
 * `CreateTieredType` adds the type info and finds or creates the type. `NoteOutcome` enters the
 * result for the record's guid, refusals included, so every record leaves a trace. Caps arrive as
 * texts and may share one type among several guids, while bases bring numbers and one guid each.
 */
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
    // Looked up by family name, then by type name, so both must be set in the description before
    // this is called.
    const auto family = infos.find(description.familyName);
    if (family == infos.end())
        return {};
    const auto type = family->second.find(description.typeName);
    return type == family->second.end() ? RixTypeParameterInfo() : type->second;
}

// A description without a form has impossible sizes.
const vela::IFamilyType* CreateTieredType(vela::IDocument* pDoc, FamilyTypeDescription description,
                                          const TypeInfosByFamily& infos)
{
    AddTypeInfo(description, FindInfo(infos, description));
    // A null result stands for a refusal; the callers hand it on to `NoteOutcome`.
    return pDoc && description.pForm ? FindOrCreateFamilyType(*pDoc, description) : nullptr;
}

// A guid counts as refused if it has no record or if `NoteHostType` returns false.
void NoteOutcome(const RixTypeRecords& types, IdKey guid, const vela::IFamilyType* pType)
{
    const RixInstanceType* pRecord = types.FindByGuid(guid);
    if (!pRecord || !ImportContext::Get().NoteHostType(*pRecord, pType))
        ImportContext::Get().NoteRefusedType(guid);
}

const std::wstring& GetText(const TypeParameterTexts& texts, std::wstring_view key)
{
    // Static, because a reference to it is returned and must outlive the call.
    static const std::wstring none;
    const auto found = texts.find(key);
    return found == texts.end() ? none : found->second;
}

// 0 for a text that is no number.
double ReadSize(std::wstring_view text)
{
    const std::string digits = vela::StringUtil::ToUtf8(text);
    double size = 0;
    // Reads as far as the number goes and leaves `size` alone on failure: "450mm" gives 450, "abc"
    // gives 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    return size;
}

FamilyTypeDescription DescribeCap(const TypeParameterTexts& texts)
{
    FamilyTypeDescription description{.familyName = GetText(texts, ColumnCapKeys::NewFamilyName),
                                      .category = TectonCategoryUniIdentities::BICU_COLUMN_CAP,
                                      .typeName = GetText(texts, ColumnCapKeys::FamilyTypeName)};
    // Looks up a size by its translated name and also records it as a parameter. The cap thus
    // carries exactly those sizes that its form asked for.
    const auto takeSize = [&](const wchar_t* pName) {
        const auto name = Translate(pName);
        const double size = ReadSize(GetText(texts, name));
        description.namedParameters[name] = size;
        return size;
    };
    for (const TieredFamily& family : GetColumnCapFamilies()) {
        // The original family selects the form, while the type is filed under the new family name.
        // If nothing matches, the form stays empty and the type is refused.
        if (Translate(family.name) == GetText(texts, ColumnCapKeys::OriginalFamilyName))
            description.pForm = CreateTieredForm(family, takeSize, Direction::Hanging);
    }
    return description;
}

FamilyTypeDescription DescribeBase(const ColumnBaseTypeData& data)
{
    FamilyTypeDescription description{.familyName = data.familyName,
                                      .category = TectonCategoryUniIdentities::BICU_COLUMN_BASE,
                                      .typeName = data.typeName,
                                      .namedParameters = {data.buildParams.begin(), data.buildParams.end()}};
    // Unlike for caps, the parameters were all copied above, so this only reads. A size that is
    // not listed counts as 0.
    const auto getSize = [&](const wchar_t* pName) {
        const auto found = data.buildParams.find(pName);
        return found == data.buildParams.end() ? 0 : found->second;
    };
    if (const auto* pFamily = FindColumnBaseFamily(data.kind))
        description.pForm = CreateTieredForm(*pFamily, getSize, Direction::Standing);
    return description;
}

} // namespace

// Each entry makes one type for its own guid and for all guids equal to it. `createdNames`
// receives a guid only when the type ended up with another name than the one asked for.
bool CreateColumnCapType(vela::IDocument* pDoc, const RixTypeRecords& types,
                         const std::vector<ColumnCapTypeData>& typeData, const TypeInfosByFamily& infos,
                         IdMap<std::wstring>& createdNames)
{
    bool isAnyCreated = false;
    for (const auto& [texts, equalGuids] : typeData) {
        const auto* pType = CreateTieredType(pDoc, DescribeCap(texts), infos);
        // Tests the pointer first, as a refused cap has no name to compare.
        const bool isRenamed = pType && pType->GetName() != GetText(texts, ColumnCapKeys::FamilyTypeName);
        const auto note = [&](IdKey guid) {
            NoteOutcome(types, guid, pType);
            if (isRenamed)
                createdNames[guid] = pType->GetName();
        };
        note(GetText(texts, ColumnCapKeys::FamilyTypeGuid));
        std::ranges::for_each(equalGuids, note);
        // Adds to the result instead of replacing it, so one refused cap does not hide the others.
        isAnyCreated |= pType != nullptr;
    }
    return isAnyCreated;
}

// Goes on after a refusal, which is noted for its guid, and returns true if at least one base has
// its type.
bool CreateParametricColumnBaseType(vela::IDocument* pDoc, const std::vector<ColumnBaseTypeData>& typeData,
                                    const TypeInfosByFamily& infos, const RixTypeRecords& types, bool /*isUpdate*/)
{
    bool isAnyCreated = false;
    for (const ColumnBaseTypeData& data : typeData) {
        const auto* pType = CreateTieredType(pDoc, DescribeBase(data), infos);
        NoteOutcome(types, data.guid, pType);
        isAnyCreated |= pType != nullptr;
    }
    return isAnyCreated;
}

} // namespace tec::RixTypeAndInstanceFactory
