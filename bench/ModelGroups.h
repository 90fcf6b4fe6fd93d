// Generates valid exchange files of any size, one for each group of element kinds.
#pragma once

#include "bench/ExchangeText.h"

namespace tec::text {

/// Ten storeys of 3 m with the level ids 1 to 10, and a grid on each. Every generator has a grid of its own.
class Site
{
public:
    static constexpr int StoreyCount = 10;
    static constexpr double StoreyHeight = 3000;
    static constexpr double CellSize = 12000;

    Site(Model& target, Point origin) : model(target), m_origin(origin) {}

    /// Consecutive cells go up through the storeys, then on along the grid.
    static int GetLevelId(int cell) { return 1 + cell % StoreyCount; }
    static double GetElevation(int cell) { return cell % StoreyCount * StoreyHeight; }
    /// The point (x, y) of a cell, from its lower left corner.
    Point At(int cell, double x = 0, double y = 0) const;

    Model& model;

private:
    Point m_origin;
};

// Each adds about `count` element entities.
void AddColumns(Site& site, int count);
void AddLinearMembers(Site& site, int count);
void AddOpenings(Site& site, int count);
void AddStairs(Site& site, int count);
void AddFootings(Site& site, int count);
void AddColumnEnds(Site& site, int count);
void AddPilesAndSumps(Site& site, int count);
void AddBeddings(Site& site, int count);
void AddReinforcement(Site& site, int count);

/// With "building", which is all the others together, at the end.
std::vector<std::string> GetGroupNames();
Model MakeModel(std::string_view group, int count);

} // namespace tec::text
