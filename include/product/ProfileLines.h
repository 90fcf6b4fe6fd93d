// Draws a profile into a document as model lines, and puts drawn curves in order.
#pragma once

#include "vela/geometry/Polygon.h"
#include "vela/model/GraphicsCurve.h"
#include "vela/model/ModelLine.h"

#include <vector>

namespace tec {

namespace StructureProfileInstanceUtils {

/// One line for each edge, in place of what `lines` held. False, with nothing left in the document, when there is no
/// edge or a line cannot be made.
bool GenerateProfileCurvesFromPolygon(vela::IDocument* pDocument, const vela::IPolygon* pPolygon,
                                      vela::ElementId levelId, std::vector<vela::IModelLine*>& lines);

} // namespace StructureProfileInstanceUtils

namespace TecGCurveOperator {

/// Into chains, in which each curve starts where the one before it ends. Null entries go to the end.
void Sort(std::vector<vela::OwnerPtr<vela::IGraphicsCurve3d>>& curves);

} // namespace TecGCurveOperator

} // namespace tec
