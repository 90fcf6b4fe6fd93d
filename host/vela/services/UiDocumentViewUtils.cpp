/*
 * Answers that there is no current model view.
 */
#include "vela/services/UiDocumentViewUtils.h"

namespace vela {

IModelView* UiDocumentViewUtils::GetCurrentModelView()
{
    return nullptr;
}

} // namespace vela
