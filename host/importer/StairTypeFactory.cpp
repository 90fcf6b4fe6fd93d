#include "importer/StairTypeFactory.h"

#include "host/importer/TypeFactory.h"
#include "host/product/StairForms.h"
#include "product/Categories.h"

#include <tuple>

namespace tec::RixTypeAndInstanceFactory {
namespace {

FamilyTypeDescription Describe(const std::wstring& familyName, const RixCombineStairStructureData& stair)
{
    FamilyTypeDescription description{.familyName = familyName,
                                      .category = TectonCategoryUniIdentities::BICU_STAIR,
                                      .typeName = stair.typeName,
                                      .namedParameters = {{StairSize::FlightThickness, stair.flightThickness},
                                                          {StairSize::LandingThickness, stair.landingThickness},
                                                          {StairSize::TypeValue3, stair.typeValue3},
                                                          {StairSize::TreadWidth, stair.stepWidth}}};
    AddTypeInfo(description, stair.info);
    return description;
}

auto GetContents(const RixCombineStairStructureData& stair)
{
    return std::tie(stair.stepWidth, stair.flightThickness, stair.landingThickness, stair.typeValue3,
                    stair.info.subType, stair.typeName, stair.info.concreteGrade);
}

} // namespace

// Every stair brings an entry of its own, and most of them are alike.
bool CreateCombinedStairType(vela::IDocument* pDoc, const RixTypeRecords& types, const std::wstring& familyName,
                             const std::vector<RixCombineStairStructureData>& stairs)
{
    std::map<decltype(GetContents(stairs.front())), const vela::IFamilyType*> made;
    bool isAnyCreated = false;
    for (const auto& stair : stairs) {
        const vela::IFamilyType*& pType = made[GetContents(stair)];
        if (!pType)
            pType = CreateTypeFor(pDoc, types, stair.typeGuid, Describe(familyName, stair));
        else if (const auto* pRecord = types.FindByGuid(stair.typeGuid))
            ImportContext::Get().NoteHostType(*pRecord, pType);
        isAnyCreated |= pType != nullptr;
    }
    return isAnyCreated;
}

bool CreateRectStairBeamType(vela::IDocument* pDoc, const std::map<std::wstring, vela::RectSize>& sizes)
{
    bool isAnyCreated = false;
    for (const auto& [typeName, size] : sizes) {
        SectionDescription section = DescribeSection(RixRectSize{size.width, size.height, {}});
        if (!pDoc || !section.opProfile)
            continue;
        isAnyCreated |= FindOrCreateFamilyType(*pDoc, {.familyName = Translate(L"矩形梯梁"),
                                                       .category = TectonCategoryUniIdentities::BICU_NEW_STAIR_BEAM,
                                                       .typeName = typeName,
                                                       .namedParameters = std::move(section.parameters),
                                                       .pProfile = section.opProfile.get(),
                                                       .pForm = std::make_shared<StairBeamForm>()}) != nullptr;
    }
    return isAnyCreated;
}

} // namespace tec::RixTypeAndInstanceFactory
