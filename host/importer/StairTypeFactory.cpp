/*
 * Makes the family types for combined stairs, rectangular stair beams and stair steps. Each
 * function fills a FamilyTypeDescription and passes it on to be found or created in the document.
 * Combined stairs are first compared by their contents, so that equal ones share a type. The
 * result is true as soon as one type was obtained, so it does not say that all were.
 */
#include "importer/StairTypeFactory.h"

#include "host/importer/LineTypeFactory.h"
#include "host/product/StairForms.h"
#include "importer/TecArchitectureTypeFactory.h"
#include "product/Categories.h"

#include <tuple>

namespace tec {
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

// Stairs that agree in these fields share one type, so a field that should tell types apart
// belongs here. The tuple refers to the stair's fields instead of copying them, so it is good only
// as long as the stair is.
auto GetContents(const RixCombineStairStructureData& stair)
{
    return std::tie(stair.stepWidth, stair.flightThickness, stair.landingThickness, stair.typeValue3,
                    stair.info.subType, stair.typeName, stair.info.concreteGrade);
}

} // namespace

// Every stair brings an entry of its own, and most of them are alike.
bool RixTypeAndInstanceFactory::CreateCombinedStairType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                        const std::wstring& familyName,
                                                        const std::vector<RixCombineStairStructureData>& stairs)
{
    // The call to front() only names the key's type and is never run, so an empty list does no
    // harm. The keys refer into stairs, which outlives the map.
    std::map<decltype(GetContents(stairs.front())), const vela::IFamilyType*> made;
    bool isAnyCreated = false;
    for (const auto& stair : stairs) {
        // New contents start with a null entry, and the reference lets the branch below fill it
        // in. If creation fails, the entry stays null and the next equal stair tries again.
        const vela::IFamilyType*& pType = made[GetContents(stair)];
        // With three equal stairs under guids A, B and C, A creates the type, and the records of B
        // and C are then only noted as belonging to it.
        if (!pType)
            pType = CreateTypeFor(pDoc, types, stair.typeGuid, Describe(familyName, stair));
        else if (const auto* pRecord = types.FindByGuid(stair.typeGuid))
            ImportContext::Get().NoteHostType(*pRecord, pType);
        isAnyCreated |= pType != nullptr;
    }
    return isAnyCreated;
}

bool RixTypeAndInstanceFactory::CreateRectStairBeamType(vela::IDocument* pDoc,
                                                        const std::map<std::wstring, vela::RectSize>& sizes)
{
    // One description serves all sizes; each pass replaces its name, parameters and profile.
    auto description = DescribeSweptFamily(Translate(L"矩形梯梁"), TectonCategoryUniIdentities::BICU_NEW_STAIR_BEAM);
    bool isAnyCreated = false;
    for (const auto& [typeName, size] : sizes) {
        const auto opProfile = CreateAnchoredRectangle(size.width, size.height, RectangleAnchor::TopCentre);
        // A size without a usable profile is passed over and does not stop the others.
        if (!pDoc || !opProfile)
            continue;
        description.typeName = typeName;
        description.namedParameters = DescribeSection(RixRectSize{size.width, size.height, {}}).parameters;
        // The description only borrows the profile, which dies at the end of this pass, so the
        // pointer has to be set anew each time.
        description.pProfile = opProfile.get();
        // The |= operator does not short-circuit, so the call is made for every size that gets
        // here, even after a success.
        isAnyCreated |= FindOrCreateFamilyType(*pDoc, description) != nullptr;
    }
    return isAnyCreated;
}

bool TecArchitectureTypeFactory::CreateStairStepType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                     const std::wstring& familyName,
                                                     const SizesByGuid<double>& thicknesses)
{
    using enum vela::ParameterDefinitionId;
    // The instance parameters and the form are the same for each type made below; only the
    // thickness varies.
    FamilyTypeDescription description{.familyName = familyName,
                                      .category = TectonCategoryUniIdentities::BICU_STAIR_FLIGHT,
                                      .typeName = {},
                                      .instanceParameters = {{StairStepStairRiserNum, 10},
                                                             {StairStepWidthType, 1100.0},
                                                             {StairStepHeight, 1500.0},
                                                             {StairStepStairTreadDepth, 275.0}},
                                      .pForm = std::make_shared<StairStepForm>()};
    bool isAnyCreated = false;
    for (const auto& [guid, thickness] : thicknesses) {
        // Assigning replaces the list, so the thickness of the previous type does not linger.
        description.typeParameters = {{CoreThickness, thickness}};
        // A negative or NaN thickness fails the comparison and makes no type, while zero passes.
        // Of -1, 0 and 120, the last two reach CreateTypeFor.
        isAnyCreated |= thickness >= 0 && CreateTypeFor(pDoc, types, guid, description);
    }
    return isAnyCreated;
}

} // namespace tec
