/*
 * Turns size records into the descriptions from which family types are found or made. A
 * DescribeSection overload names the sizes and draws the profile, AddTypeInfo adds the grade and
 * sub-type, and CreateTypeFor gets the type and notes it in the import context. CreateSectionTypes
 * runs these steps for each size.
 */
#include "host/importer/TypeFactory.h"

#include "importer/ImportUtil.h"

namespace tec {
namespace {

vela::NamedParameters NameSizes(std::initializer_list<std::pair<const wchar_t*, double>> sizes)
{
    vela::NamedParameters parameters;
    // Names are translated here, so the callers pass the untranslated ones.
    for (const auto& [name, value] : sizes)
        parameters.emplace(Translate(name), value);
    return parameters;
}

} // namespace

vela::IFamilyType* CreateTypeFor(vela::IDocument* pDoc, const RixTypeRecords& types, IdKey guid,
                                 FamilyTypeDescription description)
{
    const RixInstanceType* pRecord = types.FindByGuid(guid);
    if (!pDoc || !pRecord)
        return nullptr;
    // Must be done before the lookup below, which works from the description.
    if (description.typeName.empty())
        description.typeName = pRecord->GetType();
    auto* pType = FindOrCreateFamilyType(*pDoc, description);
    ImportContext::Get().NoteHostType(*pRecord, pType);
    return pType;
}

void AddTypeInfo(FamilyTypeDescription& description, const RixTypeParameterInfo& info)
{
    const int grade = ImportUtil::GetConcreateGradeInteger(info.concreteGrade);
    description.typeParameters.emplace_back(vela::ParameterDefinitionId::ConcreteStrengthGrade, grade);
    // This name is used untranslated, unlike those of the sizes.
    if (info.subType != RixInstanceType::NoSubType)
        description.namedParameters.emplace(L"SubType", info.subType);
}

SectionDescription DescribeSection(const RixRectSize& size)
{
    return {NameSizes({{L"宽度", size.width}, {L"高度", size.height}}),
            SectionProfile::CreateRectangle(size.width, size.height)};
}

SectionDescription DescribeSection(const RixDouble& diameter)
{
    // The parameter shows the diameter while the profile takes half of it: 600 gives a circle of
    // 300.
    return {NameSizes({{L"直径", diameter.value}}), SectionProfile::CreateCircle(diameter.value / 2)};
}

SectionDescription DescribeSection(const RixModelLSize& size)
{
    return {NameSizes(
                {{L"宽度", size.breadth}, {L"高度", size.height}, {L"宽度1", size.breadth1}, {L"高度1", size.height1}}),
            SectionProfile::CreateL(size.breadth, size.height, size.breadth1, size.height1)};
}

SectionDescription DescribeSection(const RixModelTSize& size)
{
    // The parameters list the breadths first, but CreateT takes breadths and heights mixed. Keep
    // the two orders apart when changing either.
    return {NameSizes({{L"宽度1", size.breadth},
                       {L"宽度2", size.breadth1},
                       {L"宽度3", size.breadthOffset},
                       {L"高度1", size.height1},
                       {L"高度2", size.height2},
                       {L"高度3", size.height3}}),
            SectionProfile::CreateT(size.breadth, size.height1, size.breadth1, size.height2, size.height3,
                                    size.breadthOffset)};
}

SectionDescription DescribeSection(const RixModelZSize& size)
{
    // The labels of d, e and f speak of heights although the fields are widths. The letters are
    // what ties each label to its field.
    return {NameSizes({{L"截面高度a", size.heightA},
                       {L"截面高度b", size.heightB},
                       {L"截面高度c", size.heightC},
                       {L"截面高度d", size.widthD},
                       {L"截面高度e", size.widthE},
                       {L"截面高度f", size.widthF}}),
            SectionProfile::CreateZ(size.heightA, size.heightB, size.heightC, size.widthD, size.widthE, size.widthF)};
}

} // namespace tec
