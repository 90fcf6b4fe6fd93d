/*
 * Turns cushion sizes and trench profiles into host types, and reports for each batch whether it
 * gave at least one type. Point cushions are made size by size. Line and area cushions come
 * grouped by name, and `CreateSharedTypes` makes one type for a group and notes it for every type
 * record in it. Trench units have no record here, so their ids go straight into the import
 * context.
 */
#include "importer/BeddingTypeFactory.h"

#include "host/importer/LineTypeFactory.h"
#include "product/Categories.h"

namespace tec::RixTypeAndInstanceFactory {
namespace {

using TectonCategoryUniIdentities::BICU_CUSHION;
using vela::ParameterDefinitionId;

// For guids A, B and C under one name, `createOne` makes the type for A, and the same host type is
// then noted for the records of A, B and C. `createOne` must itself register its type under the
// guid, because it is looked up again here.
template <class Size, class CreateOne>
bool CreateSharedTypes(const RixTypeRecords& types, const SizesByName<Size>& sizes, CreateOne createOne)
{
    bool isAnyCreated = false;
    for (const auto& [name, shared] : sizes) {
        // The test for an empty list must come first, as `front` needs an element. A group whose
        // type cannot be made is skipped, and the others still get their turn.
        if (shared.typeGuids.empty() || !createOne(shared.typeGuids.front(), shared.size))
            continue;
        isAnyCreated = true;
        auto& context = ImportContext::Get();
        const auto* pType = context.FindHostType(shared.typeGuids.front());
        for (const auto& guid : shared.typeGuids) {
            if (const auto* pRecord = types.FindByGuid(guid))
                context.NoteHostType(*pRecord, pType);
        }
    }
    return isAnyCreated;
}

} // namespace

bool CreatePointCushionType(vela::IDocument* pDoc, const RixTypeRecords& types,
                            const std::vector<RixPointCushionSize>& sizes)
{
    FamilyTypeDescription pattern{.familyName = Translate(L"垫层（点式）"),
                                  .category = BICU_CUSHION,
                                  .typeName = {},
                                  .instanceParameters = {{ParameterDefinitionId::InstanceMirrorSign, false}},
                                  .pForm = std::make_shared<ExtrusionForm>(ParameterDefinitionId::CoreThickness,
                                                                           ExtrusionForm::Direction::Hanging)};
    bool isAnyCreated = false;
    for (const auto& size : sizes) {
        // Replaces the thickness of the previous round. It is a type parameter of the pattern, not
        // part of the plan size, so each size needs a call of its own.
        pattern.typeParameters = {{ParameterDefinitionId::CoreThickness, size.thickness}};
        const SizesByGuid<RixRectSize> plan = {{size.typeGuid, {size.width, size.height, size.info}}};
        // A thickness of zero or less makes no type. `|=` does not skip its right side, so later
        // sizes are still created after a first success.
        isAnyCreated |= size.thickness > 0 && CreateSectionTypes(pDoc, types, plan, pattern);
    }
    return isAnyCreated;
}

bool CreateDefaultLineCushionType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                  const SizesByName<RixRectSize>& sizes)
{
    const auto pattern = DescribeSweptFamily(Translate(L"垫层（线式）"), BICU_CUSHION);
    // Passes a map of a single entry, since only the first guid of a group creates a type.
    return CreateSharedTypes(types, sizes, [&](const std::wstring& guid, const RixRectSize& size) {
        return CreateSweptRectangleTypes(pDoc, types, {{guid, size}}, RectangleAnchor::TopCentre, pattern);
    });
}

bool CreateAreaCushionType(vela::IDocument* pDoc, const RixTypeRecords& types,
                           const SizesByName<RixDouble>& thicknesses)
{
    return CreateSharedTypes(types, thicknesses, [&](const std::wstring& guid, const RixDouble& thickness) {
        FamilyTypeDescription description{.familyName = Translate(L"垫层（面式）"),
                                          .category = BICU_CUSHION,
                                          .typeName = {},
                                          .typeParameters = {{ParameterDefinitionId::CoreThickness, thickness.value}}};
        AddTypeInfo(description, thickness.info);
        // The thickness is tested before the call, so a layer of zero or less is refused and its
        // whole group is skipped.
        return thickness.value > 0 && CreateTypeFor(pDoc, types, guid, std::move(description));
    });
}

bool CreateCustomizedProfileTrenchType(vela::IDocument* pDoc, const std::vector<RixCustomizedStrutureData>& units)
{
    bool isAnyCreated = false;
    for (const auto& unit : units) {
        // A unit with a missing or invalid profile is passed over without stopping the rest.
        // Without a document no unit is made and the result is false.
        if (!pDoc || !unit.pProfile || !unit.pProfile->IsValid())
            continue;
        auto description = DescribeSweptFamily(unit.familyName, TectonCategoryUniIdentities::BICU_TRENCH);
        description.typeName = unit.typeName;
        description.pProfile = unit.pProfile;
        AddTypeInfo(description, unit.info);
        // Unit types belong to their trench's type record, and are not among the converter's own.
        if (const auto* pType = FindOrCreateFamilyType(*pDoc, description)) {
            ImportContext::Get().data.typeIds[unit.typeGuid] = pType->GetElementId();
            isAnyCreated = true;
        }
    }
    return isAnyCreated;
}

} // namespace tec::RixTypeAndInstanceFactory
