/*
 * Creates the family types of piles from standard section sizes or from customized profiles. All
 * of them start from DescribePileFamily, which fixes the category, the default length and the
 * form. Standard sections pass that description to CreateSectionTypes, while customized ones go
 * one by one through CreateType, which records those it has to refuse.
 */
#include "importer/PileTypeFactory.h"

#include "host/importer/CustomizedPileTypes.h"
#include "host/importer/TypeFactory.h"
#include "product/Categories.h"

namespace tec::RixTypeAndInstanceFactory {
namespace {

FamilyTypeDescription DescribePileFamily(std::wstring familyName)
{
    using Id = vela::ParameterDefinitionId;
    // Given to both the type's ColumnHeight and the instance's PileLength, so that the two start
    // out equal.
    constexpr double defaultLength = 3000;
    // The form is tied to PileLength, an instance parameter, so piles of one type can differ in
    // length. The type name is left empty here and is set per entry in CreateType.
    return {.familyName = std::move(familyName),
            .category = TectonCategoryUniIdentities::BICU_PILE,
            .typeName = {},
            .typeParameters = {{Id::ColumnHeight, defaultLength}},
            .instanceParameters = {{Id::PileLength, defaultLength}},
            .pForm = std::make_shared<ExtrusionForm>(Id::PileLength, ExtrusionForm::Direction::Hanging)};
}

bool CreateType(vela::IDocument* pDoc, const RixCustomizedFDStrutureData& data, const RixTypeRecords& types)
{
    // The null test must come first, as an entry may lack a profile altogether.
    if (data.pProfile && data.pProfile->IsValid()) {
        auto description = DescribePileFamily(data.familyName);
        description.typeName = data.typeName;
        description.pProfile = data.pProfile;
        AddTypeInfo(description, data.info);
        return CreateTypeFor(pDoc, types, data.typeGuid, std::move(description));
    }
    // The refusal is recorded twice: by guid in the context, and by Rix id in the log, where the
    // reason for it can be found afterwards.
    ImportContext::Get().NoteRefusedType(data.typeGuid);
    if (const auto* pRecord = types.FindByGuid(data.typeGuid)) {
        // One record can stand for several Rix ids, and each gets its own log entry so that a
        // lookup by any of them finds the reason. Without a record there is no id to log under.
        for (const auto& rixId : pRecord->GetRixId())
            ImportContext::Get().log.AddUnimportedType(rixId, {data.typeName, L"截面轮廓有问题"});
    }
    return false;
}

} // namespace

// The unnamed last argument has no effect on the result.
bool CreateDefaultRectSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixRectSize>& sizes,
                                       const RixTypeRecords& types, bool)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribePileFamily(Translate(L"混凝土矩形桩")));
}

bool CreateDefaultCircleSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixDouble>& diameters,
                                         const RixTypeRecords& types, bool)
{
    return CreateSectionTypes(pDoc, types, diameters, DescribePileFamily(Translate(L"混凝土圆形桩")));
}

bool CreateDefaultModelLSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixModelLSize>& sizes,
                                         const RixTypeRecords& types, bool)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribePileFamily(Translate(L"混凝土L形桩")));
}

// The family name comes from the caller here, whereas the other standard sections each use a fixed
// translated one.
bool CreateDefaultModelTSectionlPileType(vela::IDocument* pDoc, const std::wstring& familyName,
                                         const SizesByGuid<RixModelTSize>& sizes, const RixTypeRecords& types, bool)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribePileFamily(familyName));
}

bool CreateDefaultModelZSectionlPileType(vela::IDocument* pDoc, const SizesByGuid<RixModelZSize>& sizes,
                                         const RixTypeRecords& types, bool)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribePileFamily(Translate(L"混凝土Z形桩")));
}

bool CreateCustomizedPileTypes(vela::IDocument* pDoc, const std::vector<RixCustomizedFDStrutureData>& sections,
                               const RixTypeRecords& types)
{
    bool isAnyCreated = false;
    for (const auto& data : sections)
        isAnyCreated |= CreateType(pDoc, data, types);
    return isAnyCreated;
}

} // namespace tec::RixTypeAndInstanceFactory
