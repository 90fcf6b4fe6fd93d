/*
 * Builds a stair out of separate flight, landing and beam elements that the stair owns and lists
 * by id. The stair must be created first, since each part looks it up by id and is then placed,
 * owned and recorded through Attach. Landings also need their boundary lines, and stair beams an
 * existing basic beam. The stair's own body is put together on demand from the bodies of its
 * parts. Further helpers work out beam positions and keep preset types in the document's indexes.
 */
#include "product/Stair.h"

#include "host/product/LineForms.h"
#include "host/product/StairForms.h"
#include "host/vela/model/DocumentIndexes.h"
#include "product/ElementUtils.h"
#include "product/Level.h"
#include "vela/model/ModelLine.h"

namespace tec {
namespace {

using vela::ElementId;
using vela::IElementPosition;
using vela::ParameterDefinitionId;
using vela::Vector2d;
using vela::Vector3d;

// Gives null both for an unknown id and for an element that is not a stair, so callers need one
// check.
CombindStair* FindStair(const vela::IDocument* pDocument, ElementId id)
{
    return dynamic_cast<CombindStair*>(ElementUtils::GetElement(pDocument, id));
}

// A size that the type does not hold reads as 0. For the tread width this makes the flight
// invalid, while a flight thickness of 0 is accepted.
double GetSize(const vela::IFamilyType& type, std::wstring_view name)
{
    return type.GetParameters()->GetNamedDouble(name).value_or(0);
}

// The offset is measured from the level, not from the stair, so callers add the stair's own bottom
// offset where it applies.
void PlaceOnLevel(vela::IElement& element, ElementId levelId, const Vector3d& point, double offset)
{
    IElementPosition::CreatePoint2dOnBottomAssociatedPlanePositionBehavior(&element, levelId, point, Vector3d::UnitX,
                                                                           Vector3d::UnitY, offset);
    StructureInstanceLevelUtils::CreateInstanceStoreyLevel(element.GetDocument(), element.GetElementId(), levelId);
}

FlightShape GetShape(const StairFlightsInput& input, const vela::IFamilyType& type, double lowestZ)
{
    const Vector3d run = input.endPoint - input.startPoint;
    const double length = run.Vec2().Length();
    const double tread = GetSize(type, StairSize::TreadWidth);
    // A flight has one riser more than treads: a plan length of 2700 with treads of 300 gives 9 +
    // 1 = 10 risers. Without a positive tread the count is 0, which IsValid refuses.
    return {.riserCount = tread > 0 ? std::round(length / tread) + 1 : 0,
            .height = run.z,
            .length = length,
            .width = input.width,
            .thickness = GetSize(type, StairSize::FlightThickness),
            .lowestZ = lowestZ};
}

// Empty when a line is missing or a loop stays open.
vela::IPolygon JoinLines(const vela::IDocument& document, const std::vector<ElementId>& lineIds)
{
    vela::IPolygon outline;
    std::vector<vela::Edge2d> edges;
    edges.reserve(lineIds.size());
    for (const ElementId id : lineIds) {
        const auto* pLine = document.GetElement<vela::IModelLine>(id);
        if (!pLine)
            return {};
        edges.push_back(pLine->Edge());
        // The loop is complete once the latest edge ends where the first one began. For a
        // rectangle the gap is still open after three sides and vanishes with the fourth, so lines
        // must be listed in order, loop by loop.
        if (!vela::Edge2d{edges.front().start, edges.back().end}.IsDegenerate())
            continue;
        // The exchange leaves edges empty, so that the next line starts a new loop, such as a
        // hole.
        outline.AddLoop(vela::IPolyCurve(std::exchange(edges, {})));
        if (!outline.Loops().back().IsClosed())
            return {};
    }
    // Edges left over here belong to a last loop that did not return to its start, which voids the
    // whole outline.
    return edges.empty() ? std::move(outline) : vela::IPolygon();
}

vela::OwnerPtr<vela::IBody> BuildSlab(const vela::IPolygon& outline, const vela::IFamilyType& type)
{
    // The sign of the stored thickness does not matter: 120 and -120 both give a slab from -120 to
    // 0, with its top at the landing's height.
    return vela::IBody::CreatePrism(outline, -std::abs(GetSize(type, StairSize::LandingThickness)), 0);
}

} // namespace

CombindStair* CombindStair::Create(const CombindStairInput& input)
{
    const auto* pType = FindInputType(&input);
    // A NaN in either the height or the offset makes the sum NaN, so one test covers both.
    if (!pType || input.stepCount < 1 || !vela::MathUtils::IsValid(input.height + input.bottomOffset))
        return nullptr;
    auto* pStair = input.pDocument->AddElement<CombindStair>(*pType, input);
    if (!pStair)
        return nullptr;
    PlaceOnLevel(*pStair, input.levelId, input.position, input.bottomOffset);
    pStair->GetParameters()->AddParameter({ParameterDefinitionId::ConcreteStrengthGrade, input.concreteGrade});
    pStair->GetStatus()->SetFlag(input.statusFlag);
    // Attach copies this visibility to the parts, so it has to be set before parts are added.
    pStair->SetVisible(input.firstCreationFlag);
    return pStair;
}

CombindStair::CombindStair(vela::IDocument& document, const vela::IFamilyType& type, const CombindStairInput& input)
    : IInstance(document, type, input.category, {}), m_stepCount(input.stepCount), m_materialType(input.materialType),
      m_concreteType(input.concreteType), m_cover(input.cover), m_height(input.height)
{}

// Needs the position behavior that Create sets up through PlaceOnLevel; it must not be called on a
// stair that has not been placed.
double CombindStair::GetBottomOffset() const
{
    return GetPositionBehavior()->GetAssociatedPlane()->GetOffset();
}

// The ids argument is the stair's own list for this kind of part, and it decides how BuildBody
// treats the part. The plan position is zero because flights and landings carry plan coordinates
// in their own geometry.
void CombindStair::Attach(vela::IElement& part, std::vector<ElementId>& ids, double offset)
{
    PlaceOnLevel(part, GetLevelId(), Vector3d::Zero, offset);
    part.SetOwnerId(GetElementId());
    part.SetVisible(IsVisible());
    ids.push_back(part.GetElementId());
}

// Stores the plan size of the box around the parts. Attach does not refresh it, so it has to be
// called again after parts are added or changed. A stair without a body gets zero.
void CombindStair::UpdateStairContourParameter()
{
    const auto opBody = BuildBody();
    m_contour = opBody ? opBody->GetBox().GetSize().Vec2() : Vector2d::Zero;
}

vela::OwnerPtr<vela::IBody> CombindStair::BuildBody() const
{
    std::vector<vela::OwnerPtr<vela::IBody>> bodies;
    bodies.reserve(m_flightIds.size() + m_landingIds.size() + m_beamIds.size());
    for (const auto* pIds : {&m_flightIds, &m_landingIds}) {
        for (const ElementId id : *pIds)
            bodies.push_back(ElementUtils::GetElementIBody(GetDocument()->GetElement(id)));
    }
    // A stair beam has no body of its own, so the body comes from its model shape. The static cast
    // relies on this list holding nothing but StairBeam ids, which is why StairBeam::Create passes
    // this list to Attach.
    for (const ElementId id : m_beamIds) {
        if (const auto* pBeam = static_cast<const StairBeam*>(GetDocument()->GetElement(id)))
            bodies.push_back(ElementUtils::GetElementIBody(pBeam->GetModelShape()));
    }
    return vela::IBody::CreateCompound(std::move(bodies));
}

void CombindStair::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    IInstance::ForEachParameter(visit);
    visit(L"BottomOffset", GetBottomOffset());
    visit(L"Height", m_height);
    visit(L"StepCount", m_stepCount);
    visit(L"ContourX", m_contour.x);
    visit(L"ContourY", m_contour.y);
    visit(L"EngMaterialType", m_materialType);
    visit(L"ConcreteType", m_concreteType);
    visit(L"ProtectiveLayer", m_cover);
}

StairFlights* StairFlights::Create(const StairFlightsInput& input)
{
    auto* pStair = FindStair(input.pDocument, input.stairId);
    // The shape is tested before anything is added, so refused input leaves the document
    // unchanged. The lowest height of 0 is a filler, as IsValid does not look at it.
    if (!pStair || !GetShape(input, *pStair->GetFamilyType(), 0).IsValid())
        return nullptr;
    auto* pFlight = input.pDocument->AddElement<StairFlights>(*pStair->GetFamilyType(), input);
    // The start point carries a full height, while Attach wants an offset: a start at 4500 over a
    // plane at 3000 gives 1500.
    if (pFlight)
        pStair->Attach(*pFlight, pStair->m_flightIds,
                       input.startPoint.z - pStair->GetPositionBehavior()->GetPlaneElevation());
    return pFlight;
}

StairFlights::StairFlights(vela::IDocument& document, const vela::IFamilyType& type, const StairFlightsInput& input)
    : IInstance(document, type, GetCategory(), {}), m_input(input)
{}

// Sets how far below its foot the flight's slab may reach, so the value is zero or negative: -100
// lets it run 100 lower. Positive or invalid values are refused and the old one stays. The body
// changes when it is next built.
bool StairFlights::SetFirstRiserExtendHeight(double height)
{
    if (!vela::MathUtils::IsValid(height) || height > 0)
        return false;
    m_firstRiserExtendHeight = height;
    return true;
}

vela::OwnerPtr<vela::IBody> StairFlights::BuildLocalBody() const
{
    auto opBody = GetShape(m_input, *GetFamilyType(), m_firstRiserExtendHeight).BuildBody();
    if (!opBody)
        return nullptr;
    // The shape is known to be valid here, so the run has a plan length and can be normalized.
    const Vector2d up = (m_input.endPoint - m_input.startPoint).Vec2().Normalized();
    const Vector2d right = -up.Left();
    // The shape's origin is the right end of the first riser, while the input gives its middle.
    // Running along +y from (0, 0) with a width of 1200, the corner is (600, 0) and the flight
    // covers x from -600 to 600.
    const Vector2d corner = m_input.startPoint.Vec2() + right * (m_input.width / 2);
    // The height stays 0 because Attach has already put the start height into the plane offset.
    opBody->Transform({{right, 0}, {up, 0}, Vector3d::UnitZ, {corner, 0}});
    return opBody;
}

void StairFlights::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    IInstance::ForEachParameter(visit);
    visit(L"BottomStep", m_input.bottomStep);
    visit(L"RiserCount", GetShape(m_input, *GetFamilyType(), 0).riserCount);
    visit(L"Width", m_input.width);
    visit(L"FirstRiserExtendHeight", m_firstRiserExtendHeight);
    visit(L"EndInBeam", m_input.isEndInBeam);
}

StairLanding* StairLanding::Create(const StairLandingInput& input)
{
    auto* pStair = FindStair(input.pDocument, input.stairId);
    if (!pStair || !vela::MathUtils::IsValid(input.levelOffset))
        return nullptr;
    vela::IPolygon outline = JoinLines(*input.pDocument, input.boundaryIds);
    // A trial slab shows whether the outline and the type's thickness give a body, before the
    // landing is added and takes over the outline.
    if (!BuildSlab(outline, *pStair->GetFamilyType()))
        return nullptr;
    auto* pLanding = input.pDocument->AddElement<StairLanding>(*pStair->GetFamilyType(), std::move(outline));
    if (!pLanding)
        return nullptr;
    // The landing height is relative to the stair's foot: a bottom offset of 100 and a level
    // offset of 1500 place it at 1600 above the level.
    pStair->Attach(*pLanding, pStair->m_landingIds, pStair->GetBottomOffset() + input.levelOffset);
    // The landing becomes owner of its boundary lines. The lookup is unchecked because JoinLines
    // has already gone through the same ids.
    for (const ElementId id : input.boundaryIds)
        input.pDocument->GetElement(id)->SetOwnerId(pLanding->GetElementId());
    return pLanding;
}

StairLanding::StairLanding(vela::IDocument& document, const vela::IFamilyType& type, vela::IPolygon outline)
    : IInstance(document, type, GetCategory(), {}), m_outline(std::move(outline))
{}

vela::OwnerPtr<vela::IBody> StairLanding::BuildLocalBody() const
{
    return BuildSlab(m_outline, *GetFamilyType());
}

vela::IInstance* IStructureBasicBeam::Create(const StructureBeamInput& input)
{
    const auto* pType = FindInputType(&input);
    auto* pBeam = pType ? input.pDocument->AddElement<vela::IInstance>(*pType, input.category, L"") : nullptr;
    if (!pBeam || !PlaceAlongPath(*pBeam, input, 0, 0))
        return nullptr;
    pBeam->GetParameters()->AddParameter({ParameterDefinitionId::ConcreteStrengthGrade, input.concreteGrade});
    return pBeam;
}

// Ties an existing basic beam to the stair. The new element records the relation and height, while
// the basic beam must have a position with two end offsets, or the request is refused.
StairBeam* StairBeam::Create(const StairBeamInput& input)
{
    auto* pStair = FindStair(input.pDocument, input.stairId);
    auto* pBasic = pStair ? input.pDocument->GetElement<vela::IInstance>(input.beamId) : nullptr;
    auto* pPosition = pBasic ? pBasic->GetPositionBehavior() : nullptr;
    auto* pOffsets = pPosition ? pPosition->As<vela::IPositionSingleAssociatedPlaneWithTwoOffsets>() : nullptr;
    if (!pOffsets || !vela::MathUtils::IsValid(input.relativeHeight))
        return nullptr;
    auto* pBeam = input.pDocument->AddElement<StairBeam>(*pBasic->GetFamilyType(), input.relativeHeight);
    if (!pBeam)
        return nullptr;
    const double offset = pStair->GetBottomOffset() + input.relativeHeight;
    pStair->Attach(*pBeam, pStair->m_beamIds, offset);
    // The links differ on purpose: the stair beam has the basic beam as host, and the basic beam
    // has the stair as owner.
    pBeam->SetHostId(input.beamId);
    pBasic->SetOwnerId(input.stairId);
    // The basic beam follows the stair beam's height. Plane, start and end get the same value, so
    // earlier differences between the two ends are lost.
    pOffsets->SetOffset(offset);
    pOffsets->SetStartOffset(offset);
    pOffsets->SetEndOffset(offset);
    return pBeam;
}

StairBeam::StairBeam(vela::IDocument& document, const vela::IFamilyType& type, double relativeHeight)
    : IInstance(document, type, GetCategory(), {}), m_relativeHeight(relativeHeight)
{}

vela::OwnerPtr<vela::IBody> StairBeam::BuildLocalBody() const
{
    // The geometry belongs to the basic beam; CombindStair::BuildBody reads the model shape
    // instead.
    return nullptr;
}

void StairBeam::ForEachParameter(const vela::ParameterVisitor& visit) const
{
    IInstance::ForEachParameter(visit);
    visit(L"RelativeHeight", m_relativeHeight);
}

bool StructureInstanceUtils::GetBeamThickness(const vela::IDocument* pDocument, ElementId familyTypeId,
                                              double& thickness)
{
    const auto* pType = pDocument ? pDocument->GetElement<vela::IFamilyType>(familyTypeId) : nullptr;
    if (!pType || !pType->GetProfile())
        return false;
    // Thickness is the profile's extent along x. On failure the caller's variable is left
    // untouched.
    thickness = pType->GetProfile()->GetBox().GetSize().x;
    return true;
}

std::vector<Vector3d> StructureInstanceUtils::GetPositioningPoints(const std::vector<Vector3d>& points,
                                                                   double thickness, PositionCurveSide side)
{
    // Exactly two points are needed, and they must differ in plan, since a vertical pair has no
    // left or right side.
    if (points.size() != 2 || vela::Edge2d{points[0].Vec2(), points[1].Vec2()}.IsDegenerate())
        return {};
    if (side == PositionCurveSide::Centre)
        return points;
    const Vector3d toLeft((points[1] - points[0]).Vec2().Normalized().Left() * (thickness / 2), 0);
    // A line along the left face has to move right to reach the centre, and the reverse. From (0,
    // 0) to (1000, 0) with a thickness of 200, Left shifts both points by -100 in y; heights stay
    // as they are.
    const Vector3d shift = side == PositionCurveSide::Left ? -toLeft : toLeft;
    return {points[0] + shift, points[1] + shift};
}

// A later call for the same category and key replaces the earlier type. The type id is stored
// without a check, and false means that there was no document.
bool TecPresetParameterUtils::SetPresetType(vela::IDocument* pDocument, vela::UniIdentity category, int secondKey,
                                            ElementId typeId)
{
    if (pDocument)
        pDocument->GetIndexes().presetTypes[{category, secondKey}] = typeId;
    return pDocument != nullptr;
}

ElementId TecPresetParameterUtils::GetPresetType(const vela::IDocument& document, vela::UniIdentity category,
                                                 int secondKey)
{
    const auto& presets = document.GetIndexes().presetTypes;
    // Looking up with find adds no entry, so a pair that was not set gives InvalidID and leaves
    // the index alone.
    const auto found = presets.find({category, secondKey});
    return found == presets.end() ? ElementId::InvalidID : found->second;
}

} // namespace tec
