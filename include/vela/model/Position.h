// Where an element is: its place in plan, and the planes and offsets that give its height.
#pragma once

#include "vela/geometry/Curve.h"
#include "vela/model/ElementId.h"
#include "vela/model/ParameterDefinitions.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vela {

class IElement;

/// The element's own plane is its level. Its height is that plane's elevation plus the offset.
class IPositionAssociatedPlane
{
public:
    ElementId GetAssociatedPlaneId() const { return m_planeId; }
    ElementId GetTopAssociatedPlaneId() const { return m_topPlaneId; }
    /// An element on a top plane alone moves to the new one. False for an invalid id.
    bool SetTopAssociatedPlaneId(ElementId planeId);

    double GetOffset() const { return m_offset; }
    void SetOffset(double offset) { m_offset = offset; }

private:
    friend class IElementPosition;

    double m_offset = 0;
    ElementId m_planeId;
    ElementId m_topPlaneId;
    bool m_isOnTopPlane = false;
};

class IPositionSingleAssociatedPlane : public IPositionAssociatedPlane
{};

/// A path that may slope. Its start and end offsets count from the plane, not from the offset.
class IPositionSingleAssociatedPlaneWithTwoOffsets : public IPositionSingleAssociatedPlane
{
public:
    double GetStartOffset() const { return m_startOffset; }
    void SetStartOffset(double offset) { m_startOffset = offset; }
    double GetEndOffset() const { return m_endOffset; }
    void SetEndOffset(double offset) { m_endOffset = offset; }

    bool IsOffsetEditable() const { return m_isOffsetEditable; }
    void SetOffsetEditable(bool isEditable) { m_isOffsetEditable = isEditable; }
    /// The parameter through which the user sees the offset.
    ParameterDefinitionId GetOffsetParameter() const { return m_offsetParameter; }
    void BindOffsetParameter(UniIdentity uid) { m_offsetParameter = IParameterDefinitionLibrary::GetDefinitionId(uid); }

private:
    bool m_isOffsetEditable = false;
    ParameterDefinitionId m_offsetParameter = ParameterDefinitionId::Invalid;
    double m_startOffset = 0;
    double m_endOffset = 0;
};

/// The element's own plane is the bottom one, and its offset the bottom offset. The top plane may be absent.
class IPositionTwoAssociatedPlanes : public IPositionAssociatedPlane
{
public:
    double GetBottomOffset() const { return GetOffset(); }
    void SetBottomOffset(double offset) { SetOffset(offset); }
    double GetTopOffset() const { return m_topOffset; }
    void SetTopOffset(double offset) { m_topOffset = offset; }

private:
    double m_topOffset = 0;
};

/// The inherited offsets are those at the start of the curve.
class IPositionTwoAssociatedPlanesWithFourOffsets : public IPositionTwoAssociatedPlanes
{
public:
    double GetEndBottomOffset() const { return m_endBottomOffset; }
    void SetEndBottomOffset(double offset) { m_endBottomOffset = offset; }
    double GetEndTopOffset() const { return m_endTopOffset; }
    void SetEndTopOffset(double offset) { m_endTopOffset = offset; }

private:
    double m_endBottomOffset = 0;
    double m_endTopOffset = 0;
};

/// Keeps an element's parameters in step with the user's edits of its curve; plain data in this host.
struct PositionParametersUpdater
{
    UniIdentity kind;
};

/// The line or arc along which an element runs, in world coordinates.
class IPositionCurve2d
{
public:
    explicit IPositionCurve2d(const Edge2d& edge) : m_edge(edge) {}

    const Edge2d& Edge() const { return m_edge; }

private:
    friend class IElementPosition;
    friend class IElementTransformation;

    Edge2d m_edge;
    PositionParametersUpdater m_updater;
};

/// An element's place in plan: a point with axes, or a curve.
class IElementTransformation
{
public:
    /// False, with the reason, for an element whose direction follows its host.
    bool CanRotate(std::wstring& reason) const;

    /// False, and no change, unless the axis is vertical and the element may rotate.
    bool Rotate(const Vector3d& point, const Vector3d& axis, double angle);
    /// False, and no change, unless the matrix is a move in plan, a turn about Z or a mirror in a vertical plane.
    bool Transform(const Matrix4d& matrix);

protected:
    Vector2d GetYAxis() const { return m_isMirrored ? -m_xAxis.Left() : m_xAxis.Left(); }

    OwnerPtr<IPositionCurve2d> m_opCurve;
    Vector2d m_point;
    Vector2d m_xAxis = Vector2d::UnitX;
    bool m_isMirrored = false;
    bool m_followsHost = false;
};

/// Each Create... gives the element a new position behaviour, which forgets rotation, mirror and offsets. It answers
/// false, and changes nothing, for a null element, a plane that is no level, or degenerate geometry.
class IElementPosition : public IElementTransformation
{
public:
    /// The z of these points plays no part.
    static bool CreatePoint2dOnTopAssociatedPlanePositionBehavior(IElement* pElement, ElementId planeId,
                                                                  const Vector3d& point, const Vector3d& xAxis,
                                                                  const Vector3d& yAxis, double offset);
    static bool CreatePoint2dOnBottomAssociatedPlanePositionBehavior(IElement* pElement, ElementId planeId,
                                                                     const Vector3d& point, const Vector3d& xAxis,
                                                                     const Vector3d& yAxis, double offset);
    static bool CreatePoint2dOnTwoAssociatedPlanesPositionBehavior(IElement* pElement, ElementId planeId,
                                                                   const Vector3d& point, const Vector3d& xAxis,
                                                                   const Vector3d& yAxis, ElementId topPlaneId);

    /// These two need the element's host, and start with the offset that brings the element to the point's z.
    /// The first puts it on the closest point of the host's curve, with its x axis along the curve.
    static bool CreatePointOnCurve2dOnBottomAssociatedPlanePositionBehavior(IElement* pElement, ElementId planeId,
                                                                            const Vector3d& point);
    static bool CreatePointRelativeHostPoint2dOnSingleAssociatedPlanePositionBehavior(
        IElement* pElement, ElementId planeId, const Vector3d& point, const Vector3d& xAxis, const Vector3d& yAxis);

    /// A path is the start and end of a line, or the start, end and middle of an arc.
    static bool CreateCurve2dOnTopAssociatedPlanePositionBehavior(IElement* pElement, ElementId planeId,
                                                                  const std::vector<Vector3d>& path);
    static bool CreateCurve2dOnTopAssociatedPlaneWithTwoOffsetsPositionBehavior(IElement* pElement, ElementId planeId,
                                                                                const std::vector<Vector3d>& path);
    static bool CreateCurve2dOnTwoAssociatedPlanesPositionBehavior(IElement* pElement, ElementId planeId,
                                                                   const std::vector<Vector3d>& path,
                                                                   ElementId topPlaneId);
    static bool CreateCurve2dOnTwoAssociatedPlanesWithFourOffsetsPositionBehavior(IElement* pElement, ElementId planeId,
                                                                                  const std::vector<Vector3d>& path,
                                                                                  ElementId topPlaneId);

    /// Invalid for a null element and for one without a position.
    static ElementId GetAssociatedPlaneId(const IElement* pElement);

    explicit IElementPosition(const IElement& owner) : m_owner(owner) {}

    /// Null only while the element has no position.
    IPositionAssociatedPlane* GetAssociatedPlane();
    const IPositionAssociatedPlane* GetAssociatedPlane() const;

    /// The position as one of the kinds above, e.g. `As<IPositionTwoAssociatedPlanes>()`; null for another kind.
    template <class Kind>
    Kind* As()
    {
        return std::visit(Pick<Kind>(), m_planes);
    }
    template <class Kind>
    const Kind* As() const
    {
        return const_cast<IElementPosition*>(this)->As<Kind>();
    }

    /// Null for a point position.
    const IPositionCurve2d* GetCurve() const { return m_opCurve.get(); }

    /// The elevation of the element's own plane.
    double GetPlaneElevation() const;
    /// How far the top of the element's body lies above that plane; the offset when there is no body.
    double GetTopAbovePlane() const;

    /// Takes a family's form into the world. For a point, the origin is that point at the offset. For a curve, which
    /// is in world coordinates already, it only lifts by the plane's elevation.
    Matrix4d GetPlacement() const;
    /// One system: at the point, or at the start of the curve and along it.
    std::vector<Coordinate3d> GetCoordinateSystems() const;
    /// The point, or the curve's path, at the height of the offset.
    std::vector<Vector3d> GetControlPoints() const;

    /// Only a curve has an updater.
    void SetParametersUpdater(const PositionParametersUpdater& updater);
    PositionParametersUpdater GetParametersUpdater() const;

private:
    using Planes =
        std::variant<std::monostate, IPositionSingleAssociatedPlane, IPositionSingleAssociatedPlaneWithTwoOffsets,
                     IPositionTwoAssociatedPlanes, IPositionTwoAssociatedPlanesWithFourOffsets>;

    template <class Kind>
    struct Pick
    {
        template <class Held>
        Kind* operator()(Held& held) const
        {
            if constexpr (std::is_base_of_v<Kind, Held>)
                return &held;
            else
                return nullptr;
        }
    };

    template <class Kind>
    static Kind MakePlanes(ElementId planeId, ElementId topPlaneId, double offset = 0);
    template <class Kind>
    static Kind MakeTopPlane(ElementId planeId, double offset = 0);
    static bool PlaceAtPoint(IElement* pElement, ElementId planeId, Planes planes, const Vector2d& point,
                             Vector2d xAxis, const Vector2d& yAxis);
    static bool PlaceAlong(IElement* pElement, ElementId planeId, Planes planes, const std::vector<Vector3d>& path);

    const IElement& m_owner;
    Planes m_planes;
};

} // namespace vela
