/*
 * Fills a site with reinforced floors and custom section faces, one of each per cell. `AddFloor`
 * appends the slab or raft first and hangs four sets of face bars on its id, with a set of
 * negative bars along each edge. Both helpers return how many entities they appended, and
 * `AddReinforcement` subtracts that until the count is used up.
 */
#include "bench/ModelGroups.h"

namespace tec::text {
namespace {

constexpr double Size = Site::CellSize;

Object Bars(const std::string& className, const std::string& name, int cell, const Object& path)
{
    return Element(className, name, Site::GetLevelId(cell))
        .Set("leftHook", "120")
        .Set("rightHook", "120")
        .Set("curveData", path);
}

// A floor with bottom and top bars both ways, and negative bars along its edges. The lowest storey has rafts.
int AddFloor(Site& site, int cell)
{
    const bool isRaft = Site::GetElevation(cell) == 0;
    const auto outline = Rectangle(site.At(cell), site.At(cell, Size, Size));
    const int floorId =
        site.model.Append(Element(isRaft ? "Rix2FaceRaftFD" : "Rix2FaceSlab", "B1", Site::GetLevelId(cell))
                              .Set("topElev", isRaft ? "bottom-0.5" : "top-0.05")
                              .Set("shape", FaceShape(outline, isRaft ? 600 : 120)));

    const std::string names[] = {"C8@200", "C10@200", "C10@150", "C12@150"};
    const Object paths[] = {Line(site.At(cell, 0, Size / 2), site.At(cell, Size, Size / 2)),
                            Line(site.At(cell, Size / 2, 0), site.At(cell, Size / 2, Size))};
    // One pass adds a face set and the negative bars of one edge. `side % 2` picks the direction
    // and `side / 2` the `reinfType`, so the four passes cover both directions for both types.
    for (int side = 0; side < 4; ++side) {
        const std::string& name = names[(cell + side) % 4];
        site.model.Append(Bars(isRaft ? "Rix2FaceRaftFDReinf" : "Rix2FaceReinforcement", name, cell, paths[side % 2])
                              .Set("attachedTo", Value::Refs({floorId}))
                              .Set("reinfType", side / 2)
                              .Set("shape", Object("Rix2FaceShape2d").Set("poly", Polygon(outline))));

        const Point from = outline[side], to = outline[(side + 1) % 4];
        const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
        // The edge turned by a right angle and cut to an eighth, so the bar crosses the edge at
        // its middle. An edge from (0, 0) to (8, 0) has the reach (0, -1), and the bar runs from
        // (4, 1) to (4, -1).
        const Point reach{(to.y - from.y) / 8, (from.x - to.x) / 8};
        const Object path = Line({middle.x - reach.x, middle.y - reach.y}, {middle.x + reach.x, middle.y + reach.y});
        site.model.Append(Bars(isRaft ? "Rix2LineRaftFDNegReinf" : "Rix2LineNegReinforcement", name, cell, path)
                              .Set("leftLabel", "1500")
                              .Set("rightLabel", "1500")
                              .Set("shape", Object("Rix2LineShape2d").Set("line", Line(from, to))));
    }
    // The slab and two sets of bars for each of four sides. It must follow the `Append` calls
    // above.
    return 9;
}

// Every fourth section reaches into the one before it.
int AddSection(Site& site, int cell)
{
    const int number = cell / Site::StoreyCount % 4;
    const auto outline = Rectangle(site.At(cell, number == 3 ? -1000 : 0), site.At(cell, Size, Size));
    const Value properties = {Object("Rix2StringProperty").Set("value", "etSubjectConstruct"),
                              Object("Rix2IntegerProperty").Set("value", number + 1)};
    site.model.Append(Element("Rix2CustomNormalFace", "SGD" + std::to_string(number + 1), Site::GetLevelId(cell))
                          .Set("properties", Object("Rix2PropertySet").Set("hasProperties", properties))
                          .Set("shape", FaceShape(outline, 0)));
    return 1;
}

} // namespace

void AddReinforcement(Site& site, int count)
{
    // Each cell takes ten off, so a count of 25 ends after three cells with 30 entities.
    for (int cell = 0; count > 0; ++cell) {
        count -= AddFloor(site, cell);
        count -= AddSection(site, cell);
    }
}

} // namespace tec::text
