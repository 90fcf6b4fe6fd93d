// A line or an arc drawn in plan, of which other elements make their boundaries.
#pragma once

#include "vela/model/Document.h"

namespace vela {

class IModelLine : public ElementOfKind<IModelLine, ElementKind::ModelLine>
{
public:
    /// The level may be invalid. Null without a document, and when the document refuses it.
    static IModelLine* Create(IDocument* pDocument, ElementId levelId, const ICurve2d& curve);

    IModelLine(IDocument& document, ElementId levelId, const Edge2d& edge);

    const Edge2d& Edge() const { return m_edge; }
    ElementId GetLevelId() const override { return m_levelId; }

private:
    ElementId m_levelId;
    Edge2d m_edge;
};

} // namespace vela
