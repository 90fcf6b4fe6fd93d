/*
 * Finds the current model view through the single view manager; without a current view the answer
 * is null.
 */
#include "vela/services/UiViews.h"

namespace vela {

IUiDocumentViewManager* IUiDocumentViewManager::Get()
{
    static IUiDocumentViewManager manager;
    return &manager;
}

IModelView* UiDocumentViewUtils::GetCurrentModelView()
{
    IUiView* pView = IUiDocumentViewManager::Get()->GetCurrentUiView();
    return pView ? pView->GetModelView() : nullptr;
}

} // namespace vela
