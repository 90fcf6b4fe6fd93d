/*
 * Takes a linear member from its shape to creator input: the centre curve is read in the shape's
 * own system, moved into the world, then cut into point lists. MoveIntoWorld changes the curve in
 * place, so it belongs between the other two steps. The remaining functions log a curve that
 * cannot be built and resolve the family, type and level for the input.
 */
#include "TecRixConverter/Common/LineMember.h"

#include "Diagnostics.h"
#include "TecRixConverter/Common/Placement.h"
#include "importer/ImportUtil.h"
#include "importer/RixImportUtil.h"
#include "importer/RixLevelsConverter.h"

namespace tec {

vela::OwnerPtr<vela::ICurve3d> ImportCentreCurve(const Rix2SectionLineShape& shape, double axisOffset, double width)
{
    // Positive is left of the line. With axisOffset 120 and width 240 the offset is 0; with
    // axisOffset 200 it is 80, or -80 when mirrored.
    const double offset = axisOffset - 0.5 * width;
    return RixImportUtil::ImportCurve3d(shape.getLinePtr(), shape.getMirrorFlag() ? -offset : offset);
}

bool MoveIntoWorld(vela::ICurve3d& curve, const Rix2Shape& shape)
{
    // Without a local system the coordinates already count as world ones, so the curve stays
    // untouched.
    if (!shape.hasLocalCoordinate())
        return true;
    const auto system = ReadLocalSystem(shape);
    if (!system)
        return false;
    TEC_RETURN_IF(!curve.Transform(system->GetWorldMatrix()), L"Transform失败", false);
    return true;
}

bool IsLineOrArc(const vela::ICurve3d& curve)
{
    return curve.GetType() == vela::CurveType::Line || curve.GetType() == vela::CurveType::Arc;
}

PathPieces CutIntoPieces(const vela::ICurve3d& curve)
{
    if (curve.GetType() == vela::CurveType::Arc)
        return {PathKind::Arc, ImportUtil::GetArcData(&curve)};
    PathPieces pieces;
    // A curve that fails IsLineOrArc would be flattened to its chord here.
    pieces.pointLists.push_back({curve.GetStartPoint(), curve.GetEndPoint()});
    return pieces;
}

bool LogUnsupportedPath(ImportLog& log, const vela::IDocument& document, const RixInstance& record, std::wstring kind,
                        std::wstring typeName, std::wstring message)
{
    // The record carries the file's level id, which has to be mapped to a document element before
    // its name can be logged.
    const auto* pLevel = document.GetElement(RixLevelsConverter::GetInstance()->GetLevelId(record.GetLevelId()));
    TEC_RETURN_IF_NULL(pLevel, false);
    log.AddUnimportedInstance(std::move(kind), std::move(typeName), pLevel->GetName(), std::move(message),
                              record.GetInstanceId(), UnImportReason::BadData);
    return true;
}

const vela::IFamilyType* FindLineType(const vela::IDocument* pDoc, std::wstring_view familyName,
                                      const std::wstring& typeName)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, familyName);
    TEC_RETURN_IF_NULL(pFamily, nullptr);
    const auto* pType = pFamily->GetFamilyType(typeName);
    TEC_RETURN_IF(!pType, typeName + L"未找到", nullptr);
    return pType;
}

void SetTypeAndLevel(StructureInstanceInput& input, const vela::IFamilyType& type, vela::ElementId levelId)
{
    input.pDocument = type.GetDocument();
    input.familyId = type.GetFamily()->GetElementId();
    input.familyTypeId = type.GetElementId();
    input.levelId = levelId;
}

} // namespace tec
