/*
 * Fills a site with rooms of five walls and nine openings, one room per cell, until the wanted
 * number of entities is reached. The walls go into the model first, because each opening names its
 * host by the id that `Append` returned for the wall.
 */
#include "bench/ModelGroups.h"
#include "bench/OpeningText.h"

#include <numbers>

namespace tec::text {
namespace {

// Must match the number of `Append` calls in `AddRoom`, since the loop below counts rooms with it.
constexpr int EntitiesInRoom = 14;

// The front is two walls, and the door of its door-window belongs into the second. The back is an arc.
void AddRoom(Site& site, int cell)
{
    constexpr double widths[] = {900, 1000, 1200};
    const int level = Site::GetLevelId(cell);
    const double width = widths[cell % std::ssize(widths)];
    const auto at = [&](double x, double y) { return site.At(cell, x, y); };
    Model& model = site.model;

    const int front = model.Append(Wall(level, Line(at(0, 0), at(5000, 0)), 240));
    model.Append(Wall(level, Line(at(5000, 0), at(9000, 0))));
    const int right = model.Append(Wall(level, Line(at(9000, 0), at(9000, 8000))));
    const int back = model.Append(Wall(level, Arc(at(9000, 8000), at(4500, 9500), at(0, 8000))));
    const int left = model.Append(Wall(level, Line(at(0, 8000), at(0, 0)), 240).Set("endPtTopElev", "top-0.5"));

    model.Append(Window(level, front, at(1500, 0)));
    model.Append(DoorWindow(level, front, at(5400, 0)));
    model.Append(Door(level, right, at(9000, 1500)).Set("section", RectangleSection(width, 2100)));
    model.Append(BayWindow(level, right, at(9000, 4000), 3 * std::numbers::pi / 2));
    model.Append(Window(level, right, at(9000, 6500)).Set("name", "C2").Set("section", RectangleSection(width, 1500)));
    model.Append(Window(level, back, at(4500, 9500)));
    model.Append(Door(level, left, at(0, 6500)));
    model.Append(Door(level, left, at(0, 4000)).Set("name", "M2"));
    model.Append(Window(level, left, at(0, 1500)));
}

} // namespace

void AddOpenings(Site& site, int count)
{
    // Rooms are added whole, so the total is rounded up: a count of 15 gives two rooms with 28
    // entities, and zero gives none.
    for (int cell = 0; cell * EntitiesInRoom < count; ++cell)
        AddRoom(site, cell);
}

} // namespace tec::text
