/*
 * Creates model lines, elements of their own category that hold a level id and the edge of the
 * given curve; a null document gives null.
 */
#include "vela/model/ModelLine.h"

#include "vela/model/BuiltInCategories.h"

namespace vela {

IModelLine* IModelLine::Create(IDocument* pDocument, ElementId levelId, const ICurve2d& curve)
{
    return pDocument ? pDocument->AddElement<IModelLine>(levelId, curve.Edge()) : nullptr;
}

IModelLine::IModelLine(IDocument& document, ElementId levelId, const Edge2d& edge)
    : ElementOfKind(document, BuiltInCategoryUniIdentities::BICU_MODEL_LINE, {}), m_levelId(levelId), m_edge(edge)
{}

} // namespace vela
