// The parts of stairs as exchange objects, for the model generator and for the fixtures of the tests.
#pragma once

#include "bench/ExchangeText.h"

namespace tec::text {

/// The shape of a combined stair, which only tells where it stands.
Object StairShape(const Object& coordinates);

// The outlines and lines lie in `coordinates`, whose origin must be at the height of the elevation text.

/// The first riser stands on the outline's first edge.
Object Flight(const std::string& name, const std::vector<Point>& outline, const Object& coordinates,
              const std::string& bottomElev, double height = 1500, double riser = 150, double thickness = 120);
Object Landing(const std::string& name, const std::vector<Point>& outline, const Object& coordinates,
               const std::string& topElev, double thickness = 100);
/// Centred on its line.
Object Beam(const std::string& name, const Object& line, const Object& coordinates, const std::string& topElev,
            double width = 200, double height = 400);

} // namespace tec::text
