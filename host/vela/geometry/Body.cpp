/*
 * Implements the solid with one plan section throughout and the body made of several parts, along
 * with their factories. The factories turn unusable input into a null result, so the classes
 * themselves work without checks: a prism has a height to divide by, and a compound has at least
 * one part and no null ones. A compound answers by asking its parts and merging what they say.
 */
#include "vela/geometry/Body.h"

#include "host/vela/geometry/BodyParts.h"

#include <algorithm>

namespace vela {
namespace {

class Prism final : public IBody
{
public:
    Prism(const IPolygon& plan, double area, double bottomZ, double topZ, const Vector2d& topRun)
        : m_plan(plan), m_area(area), m_bottomZ(bottomZ), m_topZ(topZ), m_topRun(topRun)
    {}

    // Shifting the top sideways by m_topRun leaves area times height unchanged. The height is
    // taken as an absolute value because the top may lie below the bottom.
    double GetVolume() const override { return m_area * std::abs(m_topZ - m_bottomZ); }

    Box3d GetBox() const override
    {
        const Box3d planBox = m_plan.GetBox();
        Box3d box = AtHeight(planBox, m_bottomZ);
        // The top face is the plan moved by m_topRun, so its two box corners, moved alike, are
        // enough to cover it.
        box.MergePoint({planBox.GetMin().Vec2() + m_topRun, m_topZ});
        box.MergePoint({planBox.GetMax().Vec2() + m_topRun, m_topZ});
        return box;
    }

    PointBodyPositionTypes GetPosition(const Vector3d& point, double tolerance) const override
    {
        const double share = (point.z - m_bottomZ) / (m_topZ - m_bottomZ);
        // The vertical distance to the nearer end face, negative beyond either end. With heights 0
        // and 10, z = 3 gives a share of 0.3 and a depth of 3, while z = 12 gives 1.2 and -2.
        const double depth = std::min(share, 1 - share) * std::abs(m_topZ - m_bottomZ);
        // Undoes the sideways run at the point's height so that one plan serves every level. The
        // clamp keeps points slightly beyond an end, but within tolerance, compared with that
        // end's section.
        const Vector2d inPlan = point.Vec2() - m_topRun * std::clamp(share, 0.0, 1.0);
        return CombinePositions(AlgorithmPositionJudge::GetPosition(inPlan, m_plan, tolerance), depth, tolerance);
    }

    Outline GetOutline() const override
    {
        Outline outline;
        for (const IPolyCurve& loop : m_plan.Loops())
            outline.push_back(loop.Flatten(OUTLINE_TOLERANCE));
        return outline;
    }

    void Transform(const Matrix4d& matrix) override
    {
        m_plan.Transform(matrix);
        m_topRun = matrix.InPlan().TransformVector(m_topRun);
        m_bottomZ += matrix.origin.z;
        m_topZ += matrix.origin.z;
    }

private:
    IPolygon m_plan;
    double m_area;
    double m_bottomZ;
    double m_topZ;
    Vector2d m_topRun;
};

double LargestLoopArea(const IBody::Outline& outline)
{
    double largest = 0;
    // The signed area depends on the loop's direction, so the absolute value is compared. An
    // outline without loops yields 0.
    for (const auto& corners : outline)
        largest = std::max(largest, std::abs(IPolyCurve::FromCorners(corners).GetSignedArea()));
    return largest;
}

class Compound final : public IBody
{
public:
    explicit Compound(std::vector<OwnerPtr<IBody>> parts) : m_parts(std::move(parts))
    {
        SetApproximate(std::ranges::any_of(m_parts, &IBody::IsApproximate));
    }

    double GetVolume() const override
    {
        double volume = 0;
        // A plain sum: space shared by overlapping parts is counted once for each of them.
        for (const auto& opPart : m_parts)
            volume += opPart->GetVolume();
        return volume;
    }

    Box3d GetBox() const override
    {
        Box3d box;
        for (const auto& opPart : m_parts)
            box.MergeBox(opPart->GetBox());
        return box;
    }

    PointBodyPositionTypes GetPosition(const Vector3d& point, double tolerance) const override
    {
        int faceCount = 0;
        for (const auto& opPart : m_parts) {
            const PointBodyPositionTypes position = opPart->GetPosition(point, tolerance);
            // Inside one part settles the matter, even if the point is also on the face of
            // another.
            if (position == PointBodyPositionTypes::Inside)
                return position;
            faceCount += position == PointBodyPositionTypes::OnFace;
        }
        if (faceCount == 0)
            return PointBodyPositionTypes::Outside;
        // The joint between two parts is no face of the whole.
        return faceCount > 1 && IsSurrounded(point, tolerance) ? PointBodyPositionTypes::Inside
                                                               : PointBodyPositionTypes::OnFace;
    }

    Outline GetOutline() const override
    {
        Outline widest;
        for (const auto& opPart : m_parts) {
            Outline outline = opPart->GetOutline();
            // Outlines are not merged; the part with the largest single loop stands for the whole.
            // On a tie the earlier part stays, and if no loop has any area the result is empty.
            if (LargestLoopArea(outline) > LargestLoopArea(widest))
                widest = std::move(outline);
        }
        return widest;
    }

    void Transform(const Matrix4d& matrix) override
    {
        for (const auto& opPart : m_parts)
            opPart->Transform(matrix);
    }

private:
    bool Holds(const Vector3d& point, double tolerance) const
    {
        return std::ranges::any_of(m_parts, [&](const auto& opPart) {
            // A corner on a face counts as held, so corners that land on another joint do not
            // break the test.
            return opPart->GetPosition(point, tolerance) != PointBodyPositionTypes::Outside;
        });
    }

    /// Whether the parts hold all corners of a cube about the point that reaches clear of the tolerance.
    bool IsSurrounded(const Vector3d& point, double tolerance) const
    {
        // Corners must be farther off than the tolerance, or a point on an outer face would seem
        // surrounded. With a tolerance of 0.01 they lie 0.04 away along each axis. At the rim of a
        // joint some corners fall outside all parts, and the point stays OnFace.
        const double reach = 4 * std::max(tolerance, Constants::LENGTH_EPS);
        for (const double x : {-reach, reach})
            for (const double y : {-reach, reach})
                for (const double z : {-reach, reach})
                    if (!Holds(point + Vector3d(x, y, z), tolerance))
                        return false;
        return true;
    }

    std::vector<OwnerPtr<IBody>> m_parts;
};

} // namespace

IBody::~IBody() = default;

OwnerPtr<IBody> IBody::CreatePrism(const IPolygon& plan, double bottomZ, double topZ, const Vector2d& topRun)
{
    const double area = plan.GetArea();
    if (!SpansVolume(area, std::abs(topZ - bottomZ)) || !MathUtils::IsValid(topRun.SquaredLength()))
        return nullptr;
    return std::make_unique<Prism>(plan, area, bottomZ, topZ, topRun);
}

OwnerPtr<IBody> IBody::CreateCompound(std::vector<OwnerPtr<IBody>> parts)
{
    // Results of the other factories can be passed in unchecked, since failed ones are dropped
    // here. The remaining parts pass into the compound's ownership.
    std::erase(parts, nullptr);
    if (parts.empty())
        return nullptr;
    return std::make_unique<Compound>(std::move(parts));
}

PointBodyPositionTypes AlgorithmPositionJudge::GetPosition(const Vector3d& point, const IBody& body, double tolerance)
{
    return body.GetPosition(point, tolerance);
}

} // namespace vela
