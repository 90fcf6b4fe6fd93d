// The steps of the members that run along a curve: reading the centre curve, and making an element of each piece.
#pragma once

#include "importer/ImportLog.h"
#include "importer/RixInstance.h"
#include "product/StructureInput.h"
#include "rix/Core.h"
#include "vela/model/Family.h"

namespace tec {

/// The curve of a member whose left face lies `axisOffset` to the left of the shape's line: it runs `width` / 2 inside
/// that face, so a width of 0 gives the face itself. A mirrored shape swaps left and right. The curve is in the
/// shape's own system; null when there is no such curve.
vela::OwnerPtr<vela::ICurve3d> ImportCentreCurve(const Rix2SectionLineShape& shape, double axisOffset, double width);

/// Takes a curve from the shape's own system into the world. False, after a warning, when the shape refers to a system
/// that is not there.
bool MoveIntoWorld(vela::ICurve3d& curve, const Rix2Shape& shape);

/// A curve as the creators take it: each point list becomes one element.
struct PathPieces
{
    PathKind kind = PathKind::Straight;
    std::vector<std::vector<vela::Vector3d>> pointLists;
};

bool IsLineOrArc(const vela::ICurve3d& curve);
/// The pieces of an arc; any other curve is one piece from its start to its end.
PathPieces CutIntoPieces(const vela::ICurve3d& curve);

/// Logs a record whose curve is neither a line nor an arc. False, after a warning, when there is no such level.
bool LogUnsupportedPath(ImportLog& log, const vela::IDocument& document, const RixInstance& record, std::wstring kind,
                        std::wstring typeName, std::wstring message);

/// Null, after a warning, when the document lacks the family or the family lacks the type.
const vela::IFamilyType* FindLineType(const vela::IDocument* pDoc, std::wstring_view familyName,
                                      const std::wstring& typeName);

/// Fills in the document, the family, the type and the level.
void SetTypeAndLevel(StructureInstanceInput& input, const vela::IFamilyType& type, vela::ElementId levelId);

/// Calls `create()` once for each piece, with the piece as the path of `input`. The path kind is left to the caller.
template <class Create>
void ForEachPiece(StructureLinearInstanceInput& input, PathPieces pieces, Create create)
{
    for (auto& points : pieces.pointLists) {
        input.pathPoints = std::move(points);
        create();
    }
}

} // namespace tec
