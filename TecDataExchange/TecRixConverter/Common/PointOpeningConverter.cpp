/*
 * Turns point openings first into opening types and then into openings on a level. ParseEntity
 * derives a type from the section, either directly from a rectangle or by recognising one in a
 * polygon, and entities of equal type are joined where a match is found. ParseEdo places the
 * instances, which refer to those types by guid, so the types have to be there first. CreateType
 * runs the post-processing and hands the collected types to the document; PrepareInput and
 * RetypeEarlierElement serve the elements made from them.
 */
#include "TecRixConverter/Common/PointOpeningConverter.h"

#include "TecRixConverter/Common/Placement.h"
#include "importer/ImportUtil.h"

namespace tec {

/// An entity whose type is being parsed.
struct PointOpeningConverter::TypeSource
{
    const Rix2Entity& entity;
    std::wstring key;
    std::wstring name;

    std::wstring GetTypeName(const std::wstring& sizeText) const
    {
        return ImportUtil::CombineGenerateNewName(name, UnlessHeld(name, L"_" + sizeText), {}, {});
    }
};

bool PointOpeningConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring&)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    const auto* pOpening = IsSupported(*pEntity) ? rix_cast<Rix2PointOpening>(pEntity) : nullptr;
    // No warning here: the entity is either not for this converter or already has a type, and a
    // second parse must not add another.
    if (!pOpening || FindTypeGuid(pEntity->getID()))
        return false;

    const TypeSource source{*pEntity, IntToString(pEntity->getID()), ReadValidName(*pEntity, m_kind.defaultName)};
    const Rix2Section* pSection = pOpening->getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    // Tested before the plain section, because a rectangle is also a Rix2Section and would
    // otherwise have to be recognised from its outline.
    if (const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection))
        return ParseRectangleSection(source, *pRectangle);
    // Any other kind of section is warned about but answered with true, without a type being
    // added.
    TEC_RETURN_IF(pSection->getTypeId() != EntityType::Section, L"未知的截面类型", true);
    return ParsePolygonSection(source, *pSection);
}

bool PointOpeningConverter::ParseRectangleSection(const TypeSource& source, const Rix2RectangleSection& section)
{
    const vela::RectSize size{section.getWidth(), section.getHeight()};
    if (!CheckSize(m_kind, source.key, source.name, size))
        return false;
    std::wstring typeName = source.GetTypeName(GetOpeningSizeText(size));
    // The name is still needed for the search, so it is moved from only when no existing type
    // could be joined.
    if (!JoinType(FindRectangleType(source.key, typeName), source.key))
        AddTypeOf(source, std::move(typeName), size);
    return true;
}

// Imports the polygon, makes a loop of it and moves that to the insert point before the shape is
// judged. The error text filled in by the import is kept for the rejection, in case no loop can be
// made.
bool PointOpeningConverter::ParsePolygonSection(const TypeSource& source, const Rix2Section& section)
{
    if (!section.getPolyPtr()) {
        ReportMissingPolygon();
        return false;
    }
    std::wstring error;
    const auto pPolygon = RixImportUtil::ImportPolygon(section.getPolyPtr(), error, false);
    TEC_RETURN_IF_NULL(pPolygon, false);
    const auto pLoop = ImportUtil::CreateLoopFromPolygon(pPolygon.get());
    if (!pLoop)
        return RejectTypeOutline(source.key, source.name, error);
    if (vela::Vector2d point; !pPolygon->GetReferencePoint(point))
        return true;

    const auto* pInsertPt = section.getInsertPtPtr();
    TEC_RETURN_IF_NULL(pInsertPt, false);
    // Makes the insert point the origin of the outline. With an insert point of (450, 0), a corner
    // at (900, 2100) ends up at (450, 2100).
    pLoop->Translate({-RixImportUtil::ImportVector2d(pInsertPt), 0});
    return ParseOutline(source, *pLoop);
}

bool PointOpeningConverter::ParseOutline(const TypeSource& source, const vela::IPolyCurve& loop)
{
    // A shape that is no upright rectangle is recorded as rejected under the entity's key, and the
    // answer is true because the entity has been dealt with.
    const auto rejectShape = [&] {
        RejectType(source.key, source.name, L"洞口不是矩形");
        return true;
    };
    RixTovSectionInfo info;
    if (!AlienSectionIdentifier::ParseLoopInfo(&loop, info))
        return rejectShape();
    const RixSection* pSection = info.opSection.get();
    TEC_RETURN_IF_NULL(pSection, false);
    const auto* pRectangle = SectionCast<RixRectangularSection>(pSection);
    if (!pRectangle)
        return rejectShape();

    const vela::RectSize size{pRectangle->GetWidth(), pRectangle->GetHeight()};
    if (!CheckSize(m_kind, source.key, source.name, size))
        return false;
    // Width and height describe the opening only if the rectangle is not turned within its
    // outline, so one found at 30 degrees is rejected, as is one without a placement.
    if (!info.opPlacement || std::abs(info.opPlacement->angle) >= vela::Constants::ANGLE_EPS)
        return rejectShape();

    std::wstring typeName = source.GetTypeName(info.sizeText);
    if (JoinType(GetInstanceTypeByDiffrentPath(source.key, m_kind.recordName, typeName), source.key))
        return false;
    AddTypeOf(source, std::move(typeName), size);
    return true;
}

// Both section paths end here, so a new type carries the name of its source entity whichever way
// its size was found.
void PointOpeningConverter::AddTypeOf(const TypeSource& source, std::wstring typeName, const vela::RectSize& size)
{
    AddOpeningType(m_kind, source.key, std::move(typeName), size)
        .SetOriginalType(RixImportUtil::GetRix2EntityName(&source.entity));
}

bool PointOpeningConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto source = BeginInstance<Rix2PointOpening>(pEntity, levelId);
    if (!source)
        return false;
    const Rix2Shape* shape = pEntity->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pPointShape = rix_cast<Rix2SectionPointShape>(shape);
    if (!pPointShape)
        return ReportUnknownShape();
    const auto placement =
        ReadPointPlacement(*pPointShape, RixImportUtil::Rix2Coord3dToOrlaCoord3d(shape->getLocalCoordinatePtr()));
    if (!placement)
        return false;

    // Of the placement, the insert point alone is passed on, together with the height above the
    // floor; the shape's angle and mirror flag are not used.
    AddOpening(std::make_unique<RixWallOpening>(source->id, *source->pTypeGuid, levelId, m_kind.code,
                                                RixWinPositionEnum::TowardsStart, 0.0),
               *source, placement->insertPoint, (*source)->getAboveFloorHeight());
    return true;
}

void PointOpeningConverter::Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId)
{
    CopyOpenings(m_kind, sourceLevelId, targetLevelId);
}

// Decimals are normalised before the insert points are applied, and positions are checked only if
// applying them succeeded.
void PointOpeningConverter::PostProcess()
{
    NormalizeDecimal();
    if (ApplyInsertPoint())
        CheckPositions(m_kind);
}

bool PointOpeningConverter::CreateType(vela::IDocument* pDoc)
{
    // Must precede the next call, which reads the types that this step works over.
    PostProcess();
    return RixImportUtil::CreateDoorOrWindowTypes(pDoc, GetAllTecInstanceTypes(), CheckUpdate(), Tr(m_kind.label));
}

bool PointOpeningConverter::PrepareInput(OpeningInput& input, const RixWallOpening& opening,
                                         const vela::IFamily& family) const
{
    // The type is looked up as a guard and not passed on: an opening whose type is unknown gets no
    // input.
    const RixInstanceType* pRixInstanceType = GetInstanceTypeById(opening.GetInstanceTypeId());
    TEC_RETURN_IF_NULL(pRixInstanceType, false);
    return FillInput(input, m_kind, opening, family, FindHostElement(*family.GetDocument(), opening));
}

// An invalid id means that there is no earlier element, and it is returned unchanged. A valid one
// is returned even when its type is not found; the element then keeps the type it has.
vela::ElementId PointOpeningConverter::RetypeEarlierElement(vela::IDocument* pDoc, const RixWallOpening& opening,
                                                            const std::wstring& familyName) const
{
    vela::ElementId id = FindElementToUpdate(pDoc, opening);
    if (const RixInstanceType* pType = id.IsValid() ? GetInstanceTypeById(opening.GetInstanceTypeId()) : nullptr)
        RixImportUtil::UpdateInstanceTypeIdByName(pDoc, id, pType->GetRixId(), pType->GetType(), familyName, true);
    return id;
}

} // namespace tec
