/*
 * Turns the sizes of a sump into a solid and measures how much of a raft the sump displaces.
 * GetHull checks the sizes and works out the outer faces, or gives nothing, and both results start
 * from that hull. The body is a prism above the shoulder and a frustum below it, with the pit
 * taken out by HollowedBody. The cut volume needs no body of the sump: it intersects the hull's
 * plan at a few heights with the raft's plan. Heights count from the raft's top, downwards
 * negative.
 */
#include "host/product/SumpPitForm.h"

#include "vela/geometry/Body.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tec {
namespace {

using vela::IBody;
using vela::IPolygon;
using vela::OwnerPtr;
using vela::PointBodyPositionTypes;
using vela::Vector2d;
using Id = vela::ParameterDefinitionId;
using Sides = std::array<double, TecSumpPitInput::SideCount>;

constexpr double UprightDegrees = 90;

/// A solid with a pit sunk into its top.
class HollowedBody final : public IBody
{
public:
    HollowedBody(OwnerPtr<IBody> opSolid, OwnerPtr<IBody> opPit)
        : m_opSolid(std::move(opSolid)), m_opPit(std::move(opPit))
    {}

    // A plain difference is right only because the pit lies wholly within the solid, which GetHull
    // ensures by refusing negative outsides and slab thicknesses.
    double GetVolume() const override { return m_opSolid->GetVolume() - m_opPit->GetVolume(); }
    vela::Box3d GetBox() const override { return m_opSolid->GetBox(); }

    PointBodyPositionTypes GetPosition(const vela::Vector3d& point, double tolerance) const override
    {
        // Just below the top, so that the open mouth of the pit is no face.
        const double belowMouth = m_opPit->GetBox().GetMax().z - 2 * tolerance;
        const auto inSolid = m_opSolid->GetPosition(point, tolerance);
        // A point in the mouth is tested a little lower: with the pit's top at 0 and a tolerance
        // of 1, one at z 0 is tested at -2, lands inside the pit and so counts as outside the
        // body.
        const auto inPit = m_opPit->GetPosition({point.Vec2(), std::min(point.z, belowMouth)}, tolerance);
        if (inSolid == PointBodyPositionTypes::Outside || inPit == PointBodyPositionTypes::Inside)
            return PointBodyPositionTypes::Outside;
        return inPit == PointBodyPositionTypes::OnFace ? inPit : inSolid;
    }

    Outline GetOutline() const override
    {
        Outline outline = m_opSolid->GetOutline();
        outline.push_back(m_opPit->GetOutline().front());
        return outline;
    }

    void Transform(const vela::Matrix4d& matrix) override
    {
        m_opSolid->Transform(matrix);
        m_opPit->Transform(matrix);
    }

private:
    OwnerPtr<IBody> m_opSolid;
    OwnerPtr<IBody> m_opPit;
};

/// The outer faces of a sump: upright from z 0 down to the shoulder, then sloping in to the bottom.
struct Hull
{
    Vector2d halfPit;
    // How far the bottom lies beyond the pit on each side, in the order low y, high x, high y, low
    // x.
    Sides outsides = {};
    Sides runs = {};
    double shoulderZ = 0;
    double bottomZ = 0;

    bool HasSlopes() const { return shoulderZ - bottomZ > vela::Constants::LENGTH_EPS; }

    IPolygon GetPlanBeyondPit(const Sides& reach) const
    {
        // With halfPit (500, 400) and a reach of 100, 200, 300, 400 the corners are (-900, -500)
        // and (700, 700).
        const Vector2d low = -halfPit - Vector2d(reach[3], reach[0]);
        const Vector2d high = halfPit + Vector2d(reach[1], reach[2]);
        return IPolygon(vela::IPolyCurve::FromCorners({low, {high.x, low.y}, high, {low.x, high.y}}));
    }

    IPolygon GetPlanAt(double z) const
    {
        // 0 at the bottom, 1 from the shoulder up: between -1500 and -500, z -1000 gives 0.5.
        // Without slopes the division would fail, and runs given as widths must not count, so the
        // share stays 0.
        const double share = HasSlopes() ? std::clamp((z - bottomZ) / (shoulderZ - bottomZ), 0.0, 1.0) : 0;
        Sides reach = outsides;
        for (std::size_t side = 0; side < reach.size(); ++side)
            reach[side] += share * runs[side];
        return GetPlanBeyondPit(reach);
    }
};

// Negative for a slope that cannot be built.
double GetRun(SumpSlopeType type, double slope, double height)
{
    if (type == SlopedByWidth)
        return slope;
    // Angles count from the horizontal: at 0 the run would be endless, and above 90 the side would
    // lean the other way.
    if (slope <= 0 || slope > UprightDegrees)
        return -1;
    return height * std::tan(vela::MathUtils::AngleToRadians(UprightDegrees - slope));
}

std::optional<Hull> GetHull(const TecSumpPitInput& input, double raftThickness)
{
    const auto& slopes = input.SlopeType == SlopedByWidth ? input.SlopeWidths : input.SlopeAngles;
    if (input.Width <= 0 || input.Length <= 0 || input.Depth < 0 || input.BottomSlabThickness < 0 ||
        slopes.size() != input.SideCount || input.BottomSlabOutSides.size() != input.SideCount)
        return std::nullopt;

    Hull hull{.halfPit = Vector2d(input.Width, input.Length) / 2, .bottomZ = -input.Depth - input.BottomSlabThickness};
    // With a raft 500 thick and a bottom at -1300 the slopes run from -500 down; a raft of 1500
    // would pass the bottom, so the shoulder stops at -1300 and no slope is left.
    hull.shoulderZ = std::max(-raftThickness, hull.bottomZ);
    for (std::size_t side = 0; side < input.SideCount; ++side) {
        hull.outsides[side] = input.BottomSlabOutSides[side];
        hull.runs[side] = GetRun(input.SlopeType, slopes[side], hull.shoulderZ - hull.bottomZ);
        if (hull.outsides[side] < 0 || hull.runs[side] < 0)
            return std::nullopt;
    }
    return hull;
}

std::vector<double> ReadSides(const vela::IInstance& instance, Id id)
{
    // An absent parameter, or one of another kind, gives an empty list, which GetHull refuses
    // where it needs one.
    const auto parameter = instance.GetParameters()->GetParameter(id);
    const auto* pValues = parameter ? std::get_if<std::vector<double>>(&parameter->GetValue()) : nullptr;
    return pValues ? *pValues : std::vector<double>();
}

TecSumpPitInput ReadSizes(const vela::IInstance& instance)
{
    const auto* pProfile = instance.GetFamilyType()->GetProfile();
    const auto plan = pProfile ? pProfile->GetBox().GetSize() : vela::Vector3d::Zero;
    TecSumpPitInput sizes;
    sizes.Width = plan.x;
    sizes.Length = plan.y;
    sizes.Depth = instance.FindDouble(Id::SumpPitDepth).value_or(0);
    sizes.BottomSlabThickness = instance.FindDouble(Id::SumpPitBottomSlabThickness).value_or(0);
    sizes.BottomSlabOutSides = ReadSides(instance, Id::SumpPitBottomSlabOutSide);
    sizes.SlopeType = instance.FindDouble(Id::SumpPitSlopType).value_or(0) != 0 ? SlopedByWidth : SlopedByAngle;
    sizes.SlopeAngles = ReadSides(instance, Id::SumpPitSlopAngle);
    sizes.SlopeWidths = ReadSides(instance, Id::SumpPitSlopWidth);
    return sizes;
}

double ReadRaftThickness(const vela::IInstance& instance)
{
    return instance.FindDouble(Id::RaftFoundationThickness).value_or(0);
}

IPolygon GetPlan(const IBody& body)
{
    IPolygon plan;
    for (const auto& corners : body.GetOutline())
        plan.AddLoop(vela::IPolyCurve::FromCorners(corners));
    return plan;
}

} // namespace

std::vector<vela::IParameter> GetSumpPitParameters(const TecSumpPitInput& input)
{
    return {{Id::SumpPitDepth, input.Depth},
            {Id::SumpPitBottomSlabThickness, input.BottomSlabThickness},
            {Id::SumpPitBottomSlabOutSide, input.BottomSlabOutSides},
            {Id::SumpPitSlopType, static_cast<int>(input.SlopeType)},
            {Id::SumpPitSlopAngle, input.SlopeAngles},
            {Id::SumpPitSlopWidth, input.SlopeWidths},
            {Id::KZGrade, input.seismicGrade},
            {Id::SumpPitEngMaterialConcrete, input.materialType},
            {Id::QuantityConcreteType, input.concreteType},
            {Id::ConcreteStrengthGrade, input.ConcreteStrengthGrade}};
}

OwnerPtr<IBody> BuildSumpPitBody(const TecSumpPitInput& input, double raftThickness)
{
    const auto hull = GetHull(input, raftThickness);
    if (!hull)
        return nullptr;
    // Shared by the prism and the frustum's upper end, so that the two meet without a step.
    const IPolygon top = hull->GetPlanAt(0);
    std::vector<OwnerPtr<IBody>> parts;
    parts.push_back(IBody::CreatePrism(top, hull->shoulderZ, 0));
    if (hull->HasSlopes())
        parts.push_back(IBody::CreateFrustum(hull->GetPlanAt(hull->bottomZ), hull->bottomZ, top, hull->shoulderZ));

    auto opSolid = IBody::CreateCompound(std::move(parts));
    auto opPit = IBody::CreatePrism(hull->GetPlanBeyondPit({}), -input.Depth, 0);
    // Without a pit the solid stands by itself; without a solid this returns null.
    if (!opSolid || !opPit)
        return opSolid;
    auto opBody = std::make_unique<HollowedBody>(std::move(opSolid), std::move(opPit));
    // Upright sides with no outsides and no slab leave solid and pit alike, with a volume near 0;
    // that counts as no body.
    constexpr double leastVolume = 1;
    return opBody->GetVolume() >= leastVolume ? std::move(opBody) : nullptr;
}

OwnerPtr<IBody> SumpPitForm::BuildBody(const vela::IInstance& instance) const
{
    return BuildSumpPitBody(ReadSizes(instance), ReadRaftThickness(instance));
}

std::optional<double> SumpPitForm::GetCutVolume(const vela::IInstance& instance, const vela::IElement& host) const
{
    const auto hull = GetHull(ReadSizes(instance), ReadRaftThickness(instance));
    const auto opRaft = host.BuildBody();
    if (!hull || !opRaft)
        return 0.0;

    const auto placement = instance.GetPositionBehavior()->GetPlacement();
    const IPolygon raftPlan = GetPlan(*opRaft);
    // Area of the hull's plan at a height, as far as the raft covers it. The pieces are summed,
    // since the raft's outline may split the plan.
    const auto areaAt = [&](double z) {
        IPolygon plan = hull->GetPlanAt(z);
        plan.Transform(placement);
        double area = 0;
        for (const IPolygon& piece : vela::AlgorithmBoolean::Intersection(plan, raftPlan))
            area += piece.GetArea();
        return area;
    };

    // The slopes only reach into a raft that has changed since the pit was last fitted to it.
    const auto raftBox = opRaft->GetBox();
    // The raft's box is brought to the sump's own heights before the two ranges are compared.
    const double low = std::max(raftBox.GetMin().z - placement.origin.z, hull->bottomZ);
    const double high = std::min(raftBox.GetMax().z - placement.origin.z, 0.0);
    if (low >= high)
        return 0.0;
    const double shoulder = std::clamp(hull->shoulderZ, low, high);
    // From the shoulder up the plan stays the same, so one area serves for the whole height.
    double volume = areaAt(high) * (high - shoulder);
    // Simpson's rule, exact where the raft covers the whole plan, as the area is then quadratic in
    // height: squares of 1000, 1500 and 2000 over a height of 600 give 14000000 / 6 * 600 = 1.4e9.
    if (shoulder - low > vela::Constants::LENGTH_EPS)
        volume += (areaAt(low) + 4 * areaAt((low + shoulder) / 2) + areaAt(shoulder)) / 6 * (shoulder - low);
    return volume;
}

} // namespace tec
