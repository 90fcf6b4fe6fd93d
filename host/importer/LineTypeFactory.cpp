/*
 * Turns section sizes or ready-made profiles into family types whose form sweeps the profile along
 * a curve. The caller describes the family once as a pattern; each entry copies it, adds its own
 * profile and type info, and passes the copy to CreateTypeFor. The parapet methods only choose the
 * category and, for rectangles, the anchor.
 */
#include "host/importer/LineTypeFactory.h"

#include "importer/TecArchitectureTypeFactory.h"
#include "product/Categories.h"

namespace tec {

FamilyTypeDescription DescribeSweptFamily(std::wstring familyName, vela::UniIdentity category)
{
    // The type name stays empty for the creator of each type to settle. Copies of the description
    // share this one form.
    return {.familyName = std::move(familyName),
            .category = category,
            .typeName = {},
            .pForm = std::make_shared<SweepForm>()};
}

bool CreateSweptRectangleTypes(vela::IDocument* pDoc, const RixTypeRecords& types,
                               const SizesByGuid<RixRectSize>& sizes, RectangleAnchor anchor,
                               const FamilyTypeDescription& pattern)
{
    bool isAnyCreated = false;
    for (const auto& [guid, size] : sizes) {
        const auto opProfile = CreateAnchoredRectangle(size.width, size.height, anchor);
        if (!opProfile)
            continue;
        FamilyTypeDescription description = pattern;
        description.namedParameters.merge(DescribeSection(size).parameters);
        // The description only borrows the profile, which is destroyed at the end of this pass, so
        // the type has to be created before then.
        description.pProfile = opProfile.get();
        AddTypeInfo(description, size.info);
        // The right side of |= is evaluated on each pass, so a success does not stop the later
        // sizes from being created.
        isAnyCreated |= CreateTypeFor(pDoc, types, guid, std::move(description)) != nullptr;
    }
    return isAnyCreated;
}

bool CreateSweptProfileTypes(vela::IDocument* pDoc, const RixTypeRecords& types,
                             const std::vector<RixCustomizedStrutureData>& entries,
                             const FamilyTypeDescription& pattern)
{
    bool isAnyCreated = false;
    for (const auto& entry : entries) {
        if (!entry.pProfile || !entry.pProfile->IsValid()) {
            // The refusal is noted under the type's guid, and the remaining entries still get
            // their turn.
            ImportContext::Get().NoteRefusedType(entry.typeGuid);
            continue;
        }
        FamilyTypeDescription description = pattern;
        // Replaces the pattern's family name, so entries of one call may go to different families.
        description.familyName = entry.familyName;
        description.typeName = entry.typeName;
        description.pProfile = entry.pProfile;
        AddTypeInfo(description, entry.info);
        isAnyCreated |= CreateTypeFor(pDoc, types, entry.typeGuid, std::move(description)) != nullptr;
    }
    return isAnyCreated;
}

bool TecArchitectureTypeFactory::CreateDefaultRectSectionParapetType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                                     const std::wstring& familyName,
                                                                     const SizesByGuid<RixRectSize>& sizes)
{
    return CreateSweptRectangleTypes(pDoc, types, sizes, RectangleAnchor::BottomCentre,
                                     DescribeSweptFamily(familyName, TectonCategoryUniIdentities::BICU_PARAPET));
}

bool TecArchitectureTypeFactory::CreateCustomizedProfileParapetType(
    vela::IDocument* pDoc, const RixTypeRecords& types, const std::vector<RixCustomizedStrutureData>& profiles)
{
    // The empty family name is a placeholder that each entry's own name overwrites.
    return CreateSweptProfileTypes(pDoc, types, profiles,
                                   DescribeSweptFamily({}, TectonCategoryUniIdentities::BICU_PARAPET));
}

} // namespace tec
