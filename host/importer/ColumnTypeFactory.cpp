/*
 * Creates framed column types. Columns given by sizes all take the same path: a family is
 * described with its kind of section, and `CreateSectionTypes` makes a type for the sizes of each
 * guid. Customized sections bring their own names and profile instead, and are made one at a time.
 */
#include "host/importer/TypeFactory.h"
#include "product/Categories.h"

namespace tec::RixTypeAndInstanceFactory {
namespace {

using Section = ColumnForm::Section;

// The type name is left empty, because the description is a pattern for several types. They share
// the one form object made here.
FamilyTypeDescription DescribeFamily(std::wstring familyName, Section section)
{
    return {.familyName = std::move(familyName),
            .category = TectonCategoryUniIdentities::BICU_FRAMED_COLUMN,
            .typeName = {},
            .pForm = std::make_shared<ColumnForm>(section)};
}

} // namespace

bool CreateRectColumnTypes(vela::IDocument* pDoc, const RixTypeRecords& types, const SizesByGuid<RixRectSize>& sizes)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribeFamily(Translate(L"混凝土矩形柱"), Section::Rectangle));
}

bool CreateCircleColumnType(vela::IDocument* pDoc, const RixTypeRecords& types, const SizesByGuid<RixDouble>& diameters)
{
    return CreateSectionTypes(pDoc, types, diameters, DescribeFamily(Translate(L"混凝土圆形柱"), Section::Circle));
}

// L, T and Z columns use the same flanged form; what tells them apart is the family name and the
// type of the sizes.
bool CreateDefaultModelLColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                   const SizesByGuid<RixModelLSize>& sizes)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribeFamily(Translate(L"混凝土L型柱"), Section::Flanged));
}

bool CreateDefaultModelTColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                   const SizesByGuid<RixModelTSize>& sizes)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribeFamily(Translate(L"混凝土T型柱"), Section::Flanged));
}

bool CreateDefaultModelZColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                   const SizesByGuid<RixModelZSize>& sizes)
{
    return CreateSectionTypes(pDoc, types, sizes, DescribeFamily(Translate(L"混凝土Z型柱"), Section::Flanged));
}

bool CreateCustomizedSectionColumnType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                       const std::vector<RixCustomizedStrutureData>& sections)
{
    bool isAnyCreated = false;
    for (const auto& section : sections) {
        // A section without a valid profile is skipped and does not stop those after it.
        if (!section.pProfile || !section.pProfile->IsValid())
            continue;
        // Built anew in each round, since every section names its own family and the description
        // is moved away at the end.
        auto description = DescribeFamily(section.familyName, Section::Custom);
        description.typeName = section.typeName;
        description.pProfile = section.pProfile;
        // Must come before the move below, which leaves the description empty.
        AddTypeInfo(description, section.info);
        isAnyCreated |= CreateTypeFor(pDoc, types, section.typeGuid, std::move(description)) != nullptr;
    }
    return isAnyCreated;
}

} // namespace tec::RixTypeAndInstanceFactory
