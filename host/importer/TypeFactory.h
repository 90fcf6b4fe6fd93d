// What the importer's type factories share.
#pragma once

#include "host/importer/ImportContext.h"
#include "host/product/FamilyTypes.h"
#include "importer/RixSection.h"
#include "importer/RixSizeRecords.h"
#include "importer/RixTypeAndInstanceFactory.h"

namespace tec {

/// Finds or makes the family type and notes it as the one of the record `guid`. An empty type name in the description
/// stands for the record's. Null when there is no document, no such record, or the description gives no type.
vela::IFamilyType* CreateTypeFor(vela::IDocument* pDoc, const RixTypeRecords& types, IdKey guid,
                                 FamilyTypeDescription description);

/// Gives the type its concrete grade and, when it has one, its sub-type.
void AddTypeInfo(FamilyTypeDescription& description, const RixTypeParameterInfo& info);

/// A standard section as a family type holds it: its sizes by their translated names, and its profile, which is null
/// for impossible sizes.
struct SectionDescription
{
    vela::NamedParameters parameters;
    vela::OwnerPtr<vela::IPolygon> opProfile;
};

SectionDescription DescribeSection(const RixRectSize& size);
SectionDescription DescribeSection(const RixDouble& diameter);
SectionDescription DescribeSection(const RixModelLSize& size);
SectionDescription DescribeSection(const RixModelTSize& size);
SectionDescription DescribeSection(const RixModelZSize& size);

/// Makes a type like `pattern` for each size. True when any size has a type now.
template <class Size>
bool CreateSectionTypes(vela::IDocument* pDoc, const RixTypeRecords& types, const SizesByGuid<Size>& sizes,
                        const FamilyTypeDescription& pattern)
{
    bool isAnyCreated = false;
    for (const auto& [guid, size] : sizes) {
        SectionDescription section = DescribeSection(size);
        if (!section.opProfile)
            continue;
        FamilyTypeDescription description = pattern;
        description.namedParameters.merge(section.parameters);
        description.pProfile = section.opProfile.get();
        AddTypeInfo(description, size.info);
        isAnyCreated |= CreateTypeFor(pDoc, types, guid, std::move(description)) != nullptr;
    }
    return isAnyCreated;
}

} // namespace tec
