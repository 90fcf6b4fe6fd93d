// The creator of post-poured strips: bands on a level within which the concrete is cast later.
#pragma once

#include "product/LineFamily.h"
#include "vela/services/UiViews.h"

namespace tec {

/// The further fields belong to strips that the user draws; an import leaves them alone.
struct TecPostPouredStripMotherInput : LineFamilyInstanceInput
{
    std::vector<std::int64_t> entries;
    std::int64_t firstValue = 0;
    std::int64_t secondValue = 0;
    vela::ElementId elementId;
};

struct ITecPostPouredStripMother
{
    using Callback = bool (*)(const vela::IDocument* pDocument, vela::ElementId id);

    /// Fails as IOrlaLineFamilyInstance does. Three points are an arc, whatever the path kind says. The view may be
    /// null, and so may the callback, which is run for the new strip.
    static IOrlaLineFamilyInstance* Create(const TecPostPouredStripMotherInput* pInput, vela::IModelView* pModelView,
                                           Callback onCreated);
};

} // namespace tec
