/*
 * Fills a model with the ten levels and then runs the generators of the chosen group from a table.
 * Each generator appends to the same model but gets a Site with its own origin, so the grids lie
 * side by side along x. The table also yields the list of group names, so a new row is enough to
 * offer a new group.
 */
#include "bench/ModelGroups.h"

#include <algorithm>

namespace tec::text {
namespace {

constexpr std::string_view WholeBuilding = "building";
constexpr int CellsInRow = 100;

struct Generator
{
    std::string_view group;
    void (*add)(Site& site, int count);
};

// The generators of one group stand together and share its count.
// clang-format off
constexpr Generator Generators[] = {
    {"columns", AddColumns},
    {"linear", AddLinearMembers},
    {"openings", AddOpenings},
    {"stairs", AddStairs},
    {"foundations", AddFootings},
    {"foundations", AddColumnEnds},
    {"groundwork", AddPilesAndSumps},
    {"groundwork", AddBeddings},
    {"reinforcement", AddReinforcement},
};
// clang-format on

} // namespace

Point Site::At(int cell, double x, double y) const
{
    // Ten consecutive cells share one place, one on each storey. Cell 1234 has place 123, thus row
    // 1 and column 23, and starts at (276000, 12000) from the origin, on level 5.
    const int place = cell / StoreyCount;
    const int row = place / CellsInRow;
    return {m_origin.x + place % CellsInRow * CellSize + x, m_origin.y + row * CellSize + y};
}

std::vector<std::string> GetGroupNames()
{
    std::vector<std::string> names;
    for (const Generator& generator : Generators) {
        // Only the previous name is compared, which suffices because rows of one group are
        // adjacent.
        if (names.empty() || names.back() != generator.group)
            names.emplace_back(generator.group);
    }
    names.emplace_back(WholeBuilding);
    return names;
}

Model MakeModel(std::string_view group, int count)
{
    Model model;
    // The levels take the ids 1 to 10 first, so the generators' entities start at 11.
    for (int storey = 0; storey < Site::StoreyCount; ++storey)
        model.Level(Site::GetLevelId(storey), std::to_string(storey + 1) + "F", Site::GetElevation(storey));

    const bool isWhole = group == WholeBuilding;
    // One is subtracted for "building" itself. With seven groups, 7000 gives 1000 to each, and the
    // two generators of "foundations" get 500 apiece.
    const int groupCount = isWhole ? count / static_cast<int>(GetGroupNames().size() - 1) : count;
    double x = 0;
    for (const Generator& generator : Generators) {
        if (!isWhole && generator.group != group)
            continue;
        const auto sharers = static_cast<int>(std::ranges::count(Generators, generator.group, &Generator::group));
        Site site(model, {x, 0});
        // Small counts can divide down to 0, yet each chosen generator still runs with at least 1.
        generator.add(site, std::max(1, groupCount / sharers));
        x += (CellsInRow + 1) * Site::CellSize;
    }
    return model;
}

} // namespace tec::text
