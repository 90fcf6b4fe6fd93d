// What the stair converters read from a flight's outline and heights, and what a flight touches in its stair.
#pragma once

#include "Records/StairRecords.h"
#include "TecRixConverter/Common/ParseSource.h"
#include "rix/Stairs.h"

namespace tec {

/// Added to a number of steps before it is truncated, so that rounding noise does not cost a step.
inline constexpr double STEP_NOISE = 0.01;

/// A whole number of risers as an integer. Nothing for fewer than two, which leave no tread, and for an absurd number.
std::optional<int> ToStepCount(double risers);

inline bool HasName(const Rix2Entity& entity)
{
    return entity.getNamePtr() && !entity.getNamePtr()->getValue().empty();
}

/// The name followed by "_" and each size, without decimals.
std::wstring NameWithSizes(std::wstring name, std::initializer_list<double> sizes);

/// Gives the flight its width, length, direction and position from its first riser's edge and the edge after that.
void SetFlightPlan(TecFaceFlight& flight, const vela::Edge2d& startStepEdge, const vela::Edge2d& nextEdge);

/// The height of a flight's foot: that of its shape's own system, or else its bottom elevation. Nothing after a
/// warning.
std::optional<double> ReadFlightFoot(const Rix2FaceShape& shape, double bottomElevation);

/// Takes an outline from the shape's own system into the world. False after a warning.
bool MoveIntoWorld(vela::IPolygon& outline, const Rix2Shape& shape);

// Where these three fail over what the file says, they leave a translated `message` for the user.

/// The outline in world coordinates, or null.
vela::OwnerPtr<vela::IPolygon> ReadFlightOutline(const Rix2FaceFlight& flight, std::wstring& message);
/// Reads a rectangular outline into the flight, which may be null. Its points get the z 0.
bool GetFaceFlightInfo(const vela::IPolygon* pOutline, int startStepIndex, std::wstring& message,
                       TecFaceFlight* pFlight);
/// The run from the first riser to the last.
std::optional<double> GetFaceFlightLength(const Rix2FaceFlight* pFlight, std::wstring& message);

/// From foot to head, in world heights. Nothing for an entity that is no flight or has no name.
std::optional<vela::Interval> GetTopHeightAndBottomHeightOfFaceFlight(const Rix2Entity* pEntity,
                                                                      const std::wstring& levelId);

/// The type's landing thickness, when the point lies on the top of one of the stair's landings.
std::optional<double> GetThicknessOfFaceSlabConnectedToStartPoint(const vela::Vector3d& point,
                                                                  const TecRixCombinedStair& stair,
                                                                  const TecRixCombinedStairType& stairType);

/// Only rectangular beams count, each as straight and level at the height of its end point.
bool IsEndPointInStairBeam(const vela::Vector3d& point, const TecRixCombinedStair& stair,
                           const TecRixCombinedStairType& stairType);

} // namespace tec
