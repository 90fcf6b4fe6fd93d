// The part of RixBeddingConverter that turns entities into type and instance records.
#include "TecRixConverter/RixBeddingConverter.h"

#include "TecRixConverter/Common/LineMember.h"
#include "TecRixConverter/Common/Sections.h"
#include "importer/ImportUtil.h"
#include "importer/ProfileCurvesUtil.h"
#include "vela/geometry/Algorithms.h"

namespace tec {

/// A bedding entity whose type is being parsed.
struct RixBeddingConverter::TypeSource
{
    std::wstring id;
    std::wstring name;
    std::wstring originalName;
    std::wstring grade;

    // The first size follows an underscore and later ones an X, because exchange hands out the
    // separator and leaves X behind. Name DC, sizes 800, 600 and 100 and grade C15 give
    // DC_800X600X100-C15, provided SizeText prints whole numbers plainly. Types are shared by this
    // name, so whatever tells two types apart has to be in it.
    std::wstring GetTypeName(std::initializer_list<double> sizes) const
    {
        std::wstring typeName = name;
        wchar_t separator = L'_';
        for (const double size : sizes)
            typeName.append(1, std::exchange(separator, L'X')).append(SizeText(size));
        return typeName.append(L"-").append(grade);
    }
};

namespace {

using vela::Constants::DOUBLE_EPS;

constexpr wchar_t NoTopElevation[] = L"rix中无topElev值，导致标高偏移不正确";

bool IsZero(double size)
{
    return vela::MathUtils::IsZero(size, DOUBLE_EPS);
}

// The default stands in for a missing name object; a name that is present but empty does not bring
// it in.
std::wstring GetNameOr(const Rix2Entity& entity, const wchar_t* defaultName)
{
    return entity.getNamePtr() ? RixImportUtil::GetRix2EntityName(&entity) : defaultName;
}

// Cleans the name with the same GetValidName as OpenType, so that a rejected instance is reported
// in the same form as a type.
std::wstring GetLineBeddingName(const ParseSource& source, const wchar_t* defaultName)
{
    return ImportUtil::GetValidName(GetNameOr(*source.pEntity, defaultName));
}

// Records hold elevations relative to their level. A top at -1500 on a level at -1400 gives -100.
// The source must have its level set, as it is dereferenced here.
double ReadTopAboveLevel(const ParseSource& source, const Rix2String* pText)
{
    return source.GetElevationOrWarn(pText, NoTopElevation) - source.pLevel->GetHeight();
}

// Files the loop among the openings or the outer loops, of which it may turn earlier ones into openings.
void SortLoop(vela::OwnerPtr<vela::IPolyCurve> opLoop, OwnedLoops& outerLoops, OwnedLoops& openings)
{
    // Slots emptied by an earlier move stay in the vector as null, because erasing them here would
    // upset the running iteration. ExtractFloorAndOpenings removes them at the end.
    for (auto& opCandidate : outerLoops) {
        if (!opCandidate)
            continue;
        // The answer describes the new loop as seen from the candidate: Inside means that the new
        // loop lies within the candidate, Contains that it surrounds it.
        const auto position = vela::AlgorithmPositionJudge::GetPosition(*opLoop, *opCandidate);
        if (position == vela::LoopsPositionTypes::Inside) {
            // One surrounding loop is enough to settle the matter. An island within a hole
            // therefore also ends up among the openings, since it lies inside the outermost loop
            // too.
            openings.push_back(std::move(opLoop));
            return;
        }
        // Happens when a hole is listed before its outline. With the small loop first, it is filed
        // as outer; the large one then moves it to the openings, leaves a null in its slot and is
        // itself appended below. The search goes on, as the new loop may surround several earlier
        // ones.
        if (position == vela::LoopsPositionTypes::Contains)
            openings.push_back(std::move(opCandidate));
    }
    // Reached when no candidate surrounds the new loop. Loops that lie apart thus stay side by
    // side as separate outer loops.
    outerLoops.push_back(std::move(opLoop));
}

// The outer loops are those that lie in no other; all come out counter-clockwise.
void ExtractFloorAndOpenings(const vela::IPolygon* pPolygon, OwnedLoops& outerLoops, OwnedLoops& openings)
{
    TEC_RETURN_IF(!pPolygon, L"pPolygon为空！");
    for (int index = 0; index < pPolygon->GetLoopCount(); ++index) {
        auto newLoop = pPolygon->GetLoop(index);
        if (!newLoop) {
            // A loop that cannot be read costs just itself; the remaining ones are still sorted.
            Warn(L"newLoop为空");
            continue;
        }
        // With one common direction, a signed offset such as the one in GrowLoops means the same
        // side for each loop.
        if (!newLoop->IsCounterClockwise())
            newLoop->Reverse();
        SortLoop(std::move(newLoop), outerLoops, openings);
    }
    // Callers dereference the outer loops without a null check, so the slots emptied by SortLoop
    // have to go before the list is handed out.
    std::erase(outerLoops, nullptr);
}

// A bedding runs on under the holes of its outline. Empty after a warning.
OwnedLoops GetOuterLoops(const vela::IPolygon& polygon)
{
    // The openings are collected just to keep them out of the profiles, and are dropped on return.
    OwnedLoops profiles, openings;
    ExtractFloorAndOpenings(&polygon, profiles, openings);
    if (profiles.empty())
        Warn(L"profiles为空！");
    return profiles;
}

// Changes the loop in place, and leaves it untouched when the system already coincides with the
// world.
void TransformToWorld(vela::IPolyCurve& loop, const vela::Coordinate3d& system)
{
    if (const auto toWorld = system.GetWorldMatrix(); !toWorld.IsIdentity())
        loop.Transform(toWorld);
}

// The shape's polygon is drawn as it lies, so the angle and the mirror flag play no part.
bool MoveToInsertPoint(vela::IPolyCurve& loop, const Rix2SectionPointShape& shape, const vela::Coordinate3d& system,
                       const vela::Vector2d& insertPoint)
{
    const auto* pBaseInsertPt = shape.getBaseInsertPtPtr();
    TEC_RETURN_IF_NULL(pBaseInsertPt, false);
    // The base point is given in the shape's own system and has to be brought into the world
    // before it can be compared with the insert point.
    const auto base = system.GetWorldPoint({RixImportUtil::ImportVector2d(pBaseInsertPt), 0});
    // Has to come before the shift, which is measured in world coordinates.
    TransformToWorld(loop, system);
    // Carries the base point onto the insert point, in plan only. A base at (100, 50) in an
    // unrotated system with its origin at (1000, 0) lies at (1100, 50) in the world; an insert
    // point at (1500, 250) then shifts the loop by (400, 200).
    return loop.Translate({insertPoint - base.Vec2(), 0});
}

// A loop of which nothing is left becomes null.
void GrowLoops(OwnedLoops& loops, double edgeOffset)
{
    for (auto& opLoop : loops) {
        const auto opRepaired = ProfileCurvesUtil::PretreatmentLoop(opLoop.get());
        // Emptied before the offset, so that the old outline cannot survive when the offset yields
        // nothing.
        opLoop.reset();
        // The sign is turned because a positive edge offset is meant to widen the outline. Extend
        // prolongs the edges until they meet, which keeps the corners sharp: a square of 1000
        // grown by 100 becomes a square of 1200.
        vela::AlgorithmOffset::Offset(*opRepaired, opLoop, -edgeOffset, vela::OffsetConnect::Extend,
                                      vela::Constants::DISTANCE_ITERATION_EPS);
    }
}

// The higher of the first two corners of the shape's profile; 0 when they cannot be read.
double GetLineBeddingHeight(const Rix2SectionLineShape* pSectionLineShape)
{
    constexpr int RectangleEdgeCount = 4;
    TEC_RETURN_IF_NULL(pSectionLineShape, 0);
    std::wstring error;
    const auto opPoly = RixImportUtil::ImportPolygon(pSectionLineShape->getPolyPtr(), error, false);
    TEC_RETURN_IF_NULL(opPoly, 0);
    if (opPoly->IsEmpty())
        return 0;
    const auto& loop = opPoly->Loops().front();
    // The two corners say something about the height just for a four-edged profile; other outlines
    // give 0, and the caller falls back on the section.
    TEC_RETURN_IF(loop.GetCurveCount() != RectangleEdgeCount, L"线性垫层的截面轮廓线段数不为4", 0);
    const auto opline1 = loop.GetCurve(0);
    TEC_RETURN_IF_NULL(opline1, 0);
    const auto opline2 = loop.GetCurve(1);
    TEC_RETURN_IF_NULL(opline2, 0);
    // The start points of the first two edges are the first two corners. The result is a y
    // coordinate and not a difference, so it counts on a profile standing on y = 0. Corners (0, 0)
    // and (0, 150) give 150, while (0, 0) and (500, 0) give 0.
    const double first = opline1->GetStartPoint().y, second = opline2->GetStartPoint().y;
    return vela::MathUtils::IsGreaterThan(first, second, DOUBLE_EPS) ? first : second;
}

} // namespace

// Line beddings take no level, because neither their type name nor their lookup depends on it.
// False also answers entities of other types.
bool RixBeddingConverter::ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    switch (pEntity->getTypeId()) {
    case EntityType::FaceBedding:
        return ParseFaceBeddingEntity(pEntity, levelId);
    case EntityType::LineBedding:
        return ParseLineBeddingEntity(pEntity);
    case EntityType::PointBedding:
        return ParsePointBeddingEntity(pEntity, levelId);
    default:
        return false;
    }
}

RixBeddingConverter::TypeSource RixBeddingConverter::OpenType(const Rix2Entity& entity, std::wstring originalName)
{
    // Has to be made before originalName is moved into the result below.
    auto name = ImportUtil::GetValidName(originalName);
    // Besides returning the grade, the call is given m_instanceParameters to file the entity's
    // concrete parameters under its id, where AddBedding fetches them by the type key. This comes
    // before the size checks of the parsers.
    return {IntToString(entity.getID()), std::move(name), std::move(originalName),
            ReadConcreteGrade(entity, entity.getID(), m_instanceParameters)};
}

// A null section marks a type whose outline comes from its instances, as with the face kind. The
// thickness may be 0 for a line type, which CompleteLineType fills in later.
vela::OwnerPtr<TECRixBeddingType> RixBeddingConverter::MakeType(const TypeSource& source, BeddingKind kind,
                                                                std::wstring typeName, double thickness,
                                                                vela::OwnerPtr<RixSection> opSection)
{
    // Indexed by the value of the kind, so the order here must follow that of BeddingKind.
    constexpr const wchar_t* labels[] = {PointLabel, LineLabel, FaceLabel};
    auto opType = std::make_unique<TECRixBeddingType>(source.id, labels[static_cast<int>(kind)], std::move(typeName),
                                                      std::move(opSection));
    opType->SetKind(kind);
    opType->SetThickness(thickness);
    opType->SetConcreGrade(source.grade);
    opType->SetOriginalType(source.originalName);
    return opType;
}

bool RixBeddingConverter::ParsePointBeddingEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pBedding = rix_cast<Rix2PointBedding>(pEntity);
    TEC_RETURN_IF_NULL(pBedding, false);
    const auto* pSection = pBedding->getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    // The id already has a type, so neither a second type nor a second rejection is produced.
    if (FindTypeGuid(pBedding->getID()))
        return false;

    const auto source = OpenType(*pBedding, GetNameOr(*pBedding, PointLabel));
    // Decides the kind of the type and with it the path of the instances: a polygon gives a face
    // type, a rectangle a point type. A section that is neither ends below with true and files no
    // type.
    if (pSection->getTypeId() == EntityType::Section)
        return ParsePolygonSection(source, pBedding->getThickness(), levelId);
    const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection);
    return !pRectangle || ParseRectangleSection(source, *pRectangle, pBedding->getThickness());
}

// Files the type under the face label although the entity is a point bedding. The outline is not
// read here; ParsePointBeddingEdo takes it from the shape of the instance. Unlike the other
// parsers, this one does not look for an existing type to join.
bool RixBeddingConverter::ParsePolygonSection(const TypeSource& source, double thickness, const std::wstring& levelId)
{
    if (IsZero(thickness))
        return RejectType(source.id, source.name, L"点式垫层的厚度为0");
    auto typeName = source.GetTypeName({thickness});
    if (CheckUpdate()) {
        // The level goes behind the grade, as in DC_100-C15_F1. It is looked for in the entity's
        // name, so a bedding already called DC_F1 does not get the level a second time.
        const auto suffix = L"_" + RixLevelsConverter::GetInstance()->GetLevelNameById(levelId);
        if (source.name.find(suffix) == std::wstring::npos)
            typeName += suffix;
    }
    AddType(MakeType(source, BeddingKind::Face, std::move(typeName), thickness, nullptr));
    return true;
}

bool RixBeddingConverter::ParseRectangleSection(const TypeSource& source, const Rix2RectangleSection& section,
                                                double thickness)
{
    // Width and height are the two sides of the section; how deep the bedding is comes separately
    // as the thickness.
    const double width = section.getWidth(), height = section.getHeight();
    if (IsZero(width))
        return RejectType(source.id, source.name, L"点式垫层的宽度为0");
    if (IsZero(height))
        return RejectType(source.id, source.name, L"点式垫层的高度为0");
    if (IsZero(thickness))
        return RejectType(source.id, source.name, L"点式垫层的厚度为0");

    auto typeName = source.GetTypeName({width, height, thickness});
    // Beddings that agree in name, sizes and grade share one type: the id joins the type found
    // under the label, and a new one is made just when there is none. The condition is evaluated
    // before typeName is moved from.
    if (!JoinType(GetInstanceTypeByDiffrentPath(source.id, PointLabel, typeName), source.id))
        AddType(MakeType(source, BeddingKind::Point, std::move(typeName), thickness,
                         std::make_unique<RixRectangularSection>(width, height)));
    return true;
}

bool RixBeddingConverter::ParseLineBeddingEntity(const Rix2Entity* pEntity)
{
    const auto* pLineBedding = rix_cast<Rix2LineBedding>(pEntity);
    TEC_RETURN_IF_NULL(pLineBedding, false);
    const auto* pSection = pLineBedding->getSectionPtr();
    TEC_RETURN_IF_NULL(pSection, false);
    if (FindTypeGuid(pLineBedding->getID()))
        return false;

    const auto source = OpenType(*pLineBedding, GetNameOr(*pLineBedding, LineLabel));
    const auto* pRectangle = rix_cast<Rix2RectangleSection>(pSection);
    // Instances are built on a rectangular section, and CompleteLineType casts to one, so other
    // sections are turned away here.
    if (!pRectangle)
        return RejectType(source.id, source.name, L"不支持异形线式垫层");
    const double width = pRectangle->getWidth(), height = pRectangle->getHeight();
    // The height must be there already, because CompleteLineType falls back on it when the profile
    // shows none.
    if (IsZero(height))
        return RejectType(source.id, source.name, L"线式垫层的高度为0");

    // The thickness, and a width of 0, are left to the type's first instance.
    auto typeName = source.GetTypeName({width, height});
    // The name is settled here with the sizes read from the section. A width of 0 that an instance
    // fills in later changes the section but not the name.
    if (!JoinType(GetInstanceTypeByDiffrentPath(source.id, LineLabel, typeName), source.id))
        AddType(MakeType(source, BeddingKind::Line, std::move(typeName), 0,
                         std::make_unique<RixRectangularSection>(width, height)));
    return true;
}

bool RixBeddingConverter::ParseFaceBeddingEntity(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pFaceBedding = rix_cast<Rix2FaceBedding>(pEntity);
    TEC_RETURN_IF_NULL(pFaceBedding, false);
    // The name is read through the opened source and not through GetNameOr, so a face bedding gets
    // no default name and is dropped when the reading fails.
    const auto onLevel = OpenOnLevel(*pFaceBedding, levelId, m_pRelationshipCenter);
    auto name = onLevel ? ReadName(*onLevel) : std::nullopt;
    if (!name)
        return false;

    const auto source = OpenType(*pFaceBedding, std::move(*name));
    const double thickness = pFaceBedding->getThickness();
    if (IsZero(thickness))
        return RejectType(source.id, source.name, L"面式垫层的厚度为0");

    // The thickness is the sole size in the name: face beddings of different outlines share a
    // type, as the outline belongs to the instance.
    auto typeName = source.GetTypeName({thickness});
    if (!JoinType(GetInstanceTypeByDiffrentPath(source.id, FaceLabel, typeName), source.id))
        AddType(MakeType(source, BeddingKind::Face, std::move(typeName), thickness, nullptr));
    return true;
}

bool RixBeddingConverter::ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    TEC_RETURN_IF_NULL(pEntity, false);
    switch (pEntity->getTypeId()) {
    case EntityType::FaceBedding:
        return ParseFaceBeddingEdo(pEntity, levelId);
    case EntityType::LineBedding:
        return ParseLineBeddingEdo(pEntity, levelId);
    case EntityType::PointBedding:
        return ParsePointBeddingEdo(pEntity, levelId);
    default:
        return false;
    }
}

bool RixBeddingConverter::ParsePointBeddingEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pBedding = rix_cast<Rix2PointBedding>(pEntity);
    TEC_RETURN_IF_NULL(pBedding, false);
    // Checked before the instance is begun, since both the top elevation and the position are
    // measured from the level.
    TEC_RETURN_IF(!RixLevelsConverter::GetInstance()->GetRixLevelById(levelId), L"pLevel为空", false);
    const auto source = BeginInstance<Rix2PointBedding>(pBedding, levelId);
    if (!source)
        return false;
    // The type is needed further down, where its kind decides how the instance is recorded.
    const auto* pBeddingType = FindType<TECRixBeddingType>(*source->pTypeGuid);
    TEC_RETURN_IF_NULL(pBeddingType, false);
    // Ends a point bedding without a top elevation. Line and face beddings have no such check and
    // leave the matter to GetElevationOrWarn.
    TEC_RETURN_IF(!pBedding->getTopElevPtr(), L"pBedding->getTopElevPtr为空", false);
    const double top = ReadTopAboveLevel(*source, pBedding->getTopElevPtr());

    const auto* shape = pBedding->getShapePtr();
    TEC_RETURN_IF_NULL(shape, false);
    const auto* pPointShape = rix_cast<Rix2SectionPointShape>(shape);
    // A shape of another form is passed over: the answer is true, but no record is added.
    if (!pPointShape)
        return true;
    std::wstring error;
    const auto opPolygon = RixImportUtil::ImportPolygon(pPointShape->getPolyPtr(), error, false);
    if (!opPolygon || opPolygon->IsEmpty())
        return RejectAs(Label, *source, RixImportUtil::GetRix2EntityName(pBedding), L"点式垫层截面轮廓有问题",
                        UnImportReason::BadGeometry);

    // Read for both kinds, so a rectangular bedding also needs a usable outline although its
    // record does not keep it.
    auto profiles = GetOuterLoops(*opPolygon);
    const auto system = ReadLocalSystem(*shape);
    const auto placement = system ? ReadPointPlacement(*pPointShape, *system) : std::nullopt;
    if (profiles.empty() || !placement)
        return false;
    // A point type carries its rectangle in the section, so insert point, angle and mirror flag
    // are enough. A face type has no section and needs the outline itself.
    if (pBeddingType->GetKind() != BeddingKind::Face) {
        AddPointBedding(*source, *placement, top);
        return true;
    }
    if (!MoveToInsertPoint(*profiles.front(), *pPointShape, *system, placement->insertPoint))
        return false;
    // The record takes a single curve, so the first outer loop stands for the bedding.
    AddSectionFaceBedding(*source, std::move(profiles.front()), top);
    return true;
}

bool RixBeddingConverter::ParseLineBeddingEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pBedding = rix_cast<Rix2LineBedding>(pEntity);
    TEC_RETURN_IF_NULL(pBedding, false);
    auto source = OpenOnLevel(*pBedding, levelId, m_pRelationshipCenter);
    // Without a filed type there is nothing to attach the instance to; RejectedType is the reason
    // passed on for that case.
    if (!source || !FindInstanceType(*source, UnImportReason::RejectedType))
        return false;
    const double startTop = ReadTopAboveLevel(*source, pBedding->getStartPtTopElevPtr());

    const auto* pShape = pBedding->getShapePtr();
    TEC_RETURN_IF_NULL(pShape, false);
    TEC_RETURN_IF(pShape->getTypeId() != EntityType::SectionLineShape, L"未支持的形体类型", false);
    const auto* pLineShape = rix_cast<Rix2SectionLineShape>(pShape);
    TEC_RETURN_IF_NULL(pLineShape, false);
    // Yields the centre line of the bedding, for which the axis offset and the width of the shape
    // are needed. Null means that the shape cannot be expressed as such a curve.
    auto opCurve = ImportCentreCurve(*pLineShape, pBedding->getAxisOffset(), pLineShape->getWidth());
    if (!opCurve)
        return RejectAs(Label, *source, GetLineBeddingName(*source, LineLabel), L"不支持的线式垫层类型",
                        UnImportReason::BadGeometry);

    // The order matters: a bedding that cannot be placed fails at the first step and so leaves no
    // sizes in the type it shares with others.
    if (!MoveIntoWorld(*opCurve, *pLineShape) || !CompleteLineType(*source, *pLineShape))
        return false;
    // The two ends are kept apart, so a sloping bedding keeps its slope.
    AddLineBedding(*source, std::move(opCurve), startTop, ReadTopAboveLevel(*source, pBedding->getEndPtTopElevPtr()));
    return true;
}

// Gives the type the sizes that it still lacks. One that gives no body would cost the other beddings of the type.
bool RixBeddingConverter::CompleteLineType(const ParseSource& source, const Rix2SectionLineShape& shape)
{
    const double height = GetLineBeddingHeight(&shape);
    auto* instanceTypeC = GetInstanceTypeById(*source.pTypeGuid);
    TEC_RETURN_IF_NULL(instanceTypeC, false);
    auto* pBeddingType = TypeCast<TECRixBeddingType>(instanceTypeC);
    TEC_RETURN_IF_NULL(pBeddingType, false);
    auto* pSection = SectionCast<RixRectangularSection>(pBeddingType->GetSection());
    TEC_RETURN_IF_NULL(pSection, false);

    // The first instance with a usable width settles it for the type; later ones find it set and
    // leave it alone, whatever their own width.
    if (IsZero(pSection->GetWidth())) {
        // Rejected before anything is written, so the type stays open for the next instance to
        // complete.
        if (shape.getWidth() <= vela::Constants::LENGTH_EPS)
            return RejectAs(Label, source, GetLineBeddingName(source, LineLabel), L"线式垫层宽度为0",
                            UnImportReason::BadGeometry);
        pSection->SetWidth(shape.getWidth());
    }
    // A profile that starts along its bottom edge shows no height.
    const double thickness = height > vela::Constants::LENGTH_EPS ? height : pSection->GetHeight();
    // Set once, like the width. A profile height of 150 gives 150; with a profile height of 0 and
    // a section height of 100 it becomes 100. The second test keeps a negligible height out of the
    // type.
    if (IsZero(pBeddingType->GetThickness()) && thickness > vela::Constants::LENGTH_EPS)
        pBeddingType->SetThickness(thickness);
    return true;
}

bool RixBeddingConverter::ParseFaceBeddingEdo(const Rix2Entity* pEntity, const std::wstring& levelId)
{
    const auto* pFaceBedding = rix_cast<Rix2FaceBedding>(pEntity);
    TEC_RETURN_IF_NULL(pFaceBedding, false);
    auto source = OpenOnLevel(*pFaceBedding, levelId, m_pRelationshipCenter);
    if (!source || !FindInstanceType(*source, UnImportReason::RejectedType))
        return false;

    const auto* pShape = rix_cast<Rix2FaceShape>(pFaceBedding->getShapePtr());
    if (!pShape)
        return RejectFaceOutline(*source, L"板轮廓无法读取");
    std::wstring error;
    const auto opPolygon = RixImportUtil::ImportPolygon(pShape->getPolyPtr(), error, false);
    // The importer's own message is preferred, and the general one serves when it left none.
    if (!opPolygon || opPolygon->IsEmpty())
        return RejectFaceOutline(*source, error.empty() ? L"板轮廓有问题" : error);
    auto profiles = GetOuterLoops(*opPolygon);
    if (profiles.empty())
        return false;
    const double top = ReadTopAboveLevel(*source, pFaceBedding->getTopElevPtr());

    // The local system is optional. Without one the outline is taken as it stands, as world
    // coordinates.
    if (pShape->hasLocalCoordinate()) {
        TEC_RETURN_IF(!pShape->getLocalCoordinatePtr(), L"pRix2Coord为空！", false);
        const auto system = RixImportUtil::Rix2Coord3dToOrlaCoord3d(pShape->getLocalCoordinatePtr());
        // The loops can be dereferenced unchecked, because GetOuterLoops returns no null entries;
        // after GrowLoops this no longer holds.
        for (const auto& opLoop : profiles)
            TransformToWorld(*opLoop, system);
    }
    // The test is for zero and not for the sign, so a negative offset gets through as well and
    // shrinks the outline.
    if (!IsZero(pFaceBedding->getOffSetEdge()))
        GrowLoops(profiles, pFaceBedding->getOffSetEdge());
    // Loops used up by GrowLoops stay in the list as null and go into the record that way, so
    // whoever reads the loops must expect them.
    AddFaceBedding(*source, std::move(profiles), top);
    return true;
}

// Reports under the label of the type that was found, where the point and line parsers use the
// general label. The callers pass the result straight on.
bool RixBeddingConverter::RejectFaceOutline(const ParseSource& source, const std::wstring& message) const
{
    const auto* instanceType = GetInstanceTypeById(*source.pTypeGuid);
    TEC_RETURN_IF_NULL(instanceType, false);
    return RejectEntity(source, instanceType->GetType(), message, UnImportReason::BadGeometry);
}

TecBedding& RixBeddingConverter::AddBedding(const ParseSource& source, BeddingKind kind)
{
    auto opBedding = std::make_unique<TecBedding>(source.id, *source.pTypeGuid, source.levelId, kind);
    // Fetched by the key of the type and not by the id of the instance, since the parameters were
    // filed when the type was opened.
    opBedding->SetParameters(m_instanceParameters.Get(source.typeKey));
    // Taken before the pointer is moved away. The object stays where it is on the heap, so the
    // reference holds as long as the record is kept.
    TecBedding& bedding = *opBedding;
    AddRecord(std::move(opBedding));
    return bedding;
}

void RixBeddingConverter::AddPointBedding(const ParseSource& source, const PointPlacement& placement,
                                          double topElevation)
{
    TecBedding& bedding = AddBedding(source, BeddingKind::Point);
    // The position lies at the height of the level, and the top is stored beside it relative to
    // that level. For a level at -3000 and a top at -3100 the record holds z = -3000 and a top of
    // -100, so the two must be added to get the real height.
    bedding.SetPosition({placement.insertPoint, source.pLevel->GetHeight()});
    bedding.SetTopElevation(topElevation);
    bedding.SetAngle(placement.angle);
    bedding.SetIsMirror(placement.isMirror);
}

void RixBeddingConverter::AddLineBedding(const ParseSource& source, vela::OwnerPtr<vela::ICurve3d> opCurve,
                                         double startTopElevation, double endTopElevation)
{
    TecBedding& bedding = AddBedding(source, BeddingKind::Line);
    // The curve is already in world coordinates, while both end elevations are relative to the
    // level.
    bedding.SetCurve(std::move(opCurve));
    bedding.SetStartPtTopElevation(startTopElevation);
    bedding.SetEndPtTopElevation(endTopElevation);
}

void RixBeddingConverter::AddFaceBedding(const ParseSource& source, OwnedLoops loops, double topElevation)
{
    TecBedding& bedding = AddBedding(source, BeddingKind::Face);
    // Takes over the outer loops, of which a single bedding may have several lying apart.
    bedding.SetLoops(std::move(loops));
    bedding.SetTopElevation(topElevation);
}

void RixBeddingConverter::AddSectionFaceBedding(const ParseSource& source, vela::OwnerPtr<vela::IPolyCurve> opLoop,
                                                double topElevation)
{
    TecBedding& bedding = AddBedding(source, BeddingKind::Face);
    // Fills the poly curve and leaves the loops unset, so code that handles the face kind has to
    // tell the two forms of outline apart.
    bedding.SetPolyCurve(std::move(opLoop));
    bedding.SetTopElevation(topElevation);
}

} // namespace tec
