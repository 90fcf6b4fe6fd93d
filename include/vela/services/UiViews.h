// The view that the user is looking at. This host shows nothing, so its views only stand in for the application's.
#pragma once

#include "vela/model/ElementId.h"

namespace vela {

class IModelView
{
public:
    /// The level on which the view draws. This one looks at the whole model and has none.
    ElementId GetLevelId() const { return ElementId::InvalidID; }
};

class IUiView
{
public:
    IModelView* GetModelView() { return &m_modelView; }

private:
    IModelView m_modelView;
};

class IUiDocumentViewManager
{
public:
    static IUiDocumentViewManager* Get();

    /// Null while no view is open. One is open from the start.
    IUiView* GetCurrentUiView() { return m_isViewOpen ? &m_view : nullptr; }
    void SetViewOpen(bool isOpen) { m_isViewOpen = isOpen; }

private:
    IUiView m_view;
    bool m_isViewOpen = true;
};

namespace UiDocumentViewUtils {

/// Null while no view is open.
IModelView* GetCurrentModelView();

} // namespace UiDocumentViewUtils

} // namespace vela
