// Walls and their openings as exchange objects, for the model generator and for the fixtures of the tests.
#pragma once

#include "bench/ExchangeText.h"

namespace tec::text {

/// From the bottom of its level to the top.
Object Wall(int levelId, const Object& axis, double thickness = 200);

/// An opening without sizes, at a point of the wall `hostId`.
Object Opening(const std::string& className, const std::string& name, int levelId, int hostId, Point insertPoint,
               double angle = 0);

/// "M1", 900 by 2100.
Object Door(int levelId, int hostId, Point insertPoint);
/// "C1", 1500 by 1200 on a sill of 900.
Object Window(int levelId, int hostId, Point insertPoint);
/// "MLC": a door of 1500 by 2400 and, towards the start of the wall, a window of 900 by 1500.
Object DoorWindow(int levelId, int hostId, Point insertPoint);
/// "PC", rectangular, on a sill of 600.
Object BayWindow(int levelId, int hostId, Point insertPoint, double angle = 0);

} // namespace tec::text
