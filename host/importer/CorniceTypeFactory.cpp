/*
 * Creates cornice and pressure top types as profiles swept along a line. Both sorts share the
 * description from `DescribeFamily`, and so the same category and parameters. They differ in
 * whether the profile is a rectangle given by its sizes or an outline of its own.
 */
#include "importer/CorniceTypeFactory.h"

#include "host/importer/LineTypeFactory.h"
#include "vela/model/BuiltInCategories.h"

namespace tec::RixTypeAndInstanceFactory {
namespace {

FamilyTypeDescription DescribeFamily(std::wstring familyName)
{
    auto description = DescribeSweptFamily(std::move(familyName), vela::BuiltInCategoryUniIdentities::BICU_CORNICE);
    // Appended, so that the parameters which `DescribeSweptFamily` has set are kept.
    description.instanceParameters.emplace_back(vela::ParameterDefinitionId::InstanceMirrorSign, false);
    return description;
}

} // namespace

bool CreateCustomizedProfileCorniceType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                        const std::vector<RixCustomizedStrutureData>& profiles)
{
    // The pattern goes without a family name, as each profile record carries its own.
    return CreateSweptProfileTypes(pDoc, types, profiles, DescribeFamily({}));
}

bool CreateRectPressureTopType(vela::IDocument* pDoc, const RixTypeRecords& types, const std::wstring& familyName,
                               const SizesByGuid<RixRectSize>& sizes)
{
    // One family name serves all the sizes, and the rectangles are anchored at the middle of their
    // top edge.
    return CreateSweptRectangleTypes(pDoc, types, sizes, RectangleAnchor::TopCentre, DescribeFamily(familyName));
}

bool CreateCustomizedProfilePressureTopType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                            const std::vector<RixCustomizedStrutureData>& profiles)
{
    return CreateSweptProfileTypes(pDoc, types, profiles, DescribeFamily({}));
}

} // namespace tec::RixTypeAndInstanceFactory
