// The view in which the user looks at the model.
#pragma once

namespace vela {

class IModelView;

namespace UiDocumentViewUtils {

/// Null when no view is open, which in this host is always.
IModelView* GetCurrentModelView();

} // namespace UiDocumentViewUtils

} // namespace vela
