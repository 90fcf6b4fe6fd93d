#include "vela/services/UiViews.h"

namespace vela {

IUiDocumentViewManager* IUiDocumentViewManager::Get()
{
    static IUiDocumentViewManager manager;
    return &manager;
}

} // namespace vela
