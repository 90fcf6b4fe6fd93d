/*
 * Creates one family type per strip width, with a thin rectangular sheet swept along the strip's
 * curve as its shape. StripForm takes the ordinary swept body and marks it as approximate, because
 * the sheet's thickness is not the strip's real depth.
 */
#include "host/importer/LineTypeFactory.h"
#include "importer/TecArchitectureTypeFactory.h"
#include "vela/geometry/Body.h"
#include "vela/model/BuiltInCategories.h"

namespace tec {
namespace {

// A strip is as deep as whatever it crosses, and this host cuts nothing. A sheet on the level shows where it runs.
constexpr double SheetThickness = 1;

class StripForm final : public SweepForm
{
public:
    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IInstance& instance) const override
    {
        auto opBody = SweepForm::BuildBody(instance);
        // The sweep may yield no body, and that null result is passed on unchanged.
        if (opBody)
            opBody->SetApproximate(true);
        return opBody;
    }
};

} // namespace

bool TecArchitectureTypeFactory::CreatePostPouredStripType(vela::IDocument* pDoc, const RixTypeRecords& types,
                                                           const std::wstring& familyName,
                                                           const SizesByGuid<double>& widths)
{
    auto description = DescribeSweptFamily(familyName, vela::BuiltInCategoryUniIdentities::BICU_POST_POURED_STRIP);
    // Replaces the plain SweepForm before any type is made, so all widths share the one StripForm.
    description.pForm = std::make_shared<StripForm>();
    bool isAnyCreated = false;
    for (const auto& [guid, width] : widths) {
        const auto opProfile = CreateAnchoredRectangle(width, SheetThickness, RectangleAnchor::BottomCentre);
        if (!opProfile)
            continue;
        // Assigned anew instead of added, because the description is reused and would otherwise
        // carry over the previous width. A width of 800 gives a profile of 800 by 1 and a
        // parameter of 800.
        description.namedParameters = {{Translate(L"宽度"), width}};
        description.pProfile = opProfile.get();
        // Passed without a move, since the next width still needs the description.
        isAnyCreated |= CreateTypeFor(pDoc, types, guid, description) != nullptr;
    }
    return isAnyCreated;
}

} // namespace tec
