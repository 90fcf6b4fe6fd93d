/*
 * Appends footings and pile caps, each as a container entity that refers to one or two unit
 * entities. The cell number picks one of eight variants, and AddFooting reports how many entities
 * it added so that AddFootings can count them down. Units carry the shape, while the level and the
 * overall elevations belong to the container.
 */
#include "bench/ModelGroups.h"

namespace tec::text {
namespace {

// Does not use Element, since a unit has no level of its own.
Object Unit(const char* className, const std::string& name, const Object& shape)
{
    return Object(className).Set("name", name).Set("concreteGrade", "C30").Set("shape", shape);
}

Object Step(const char* name, double side, double bottom, Point at)
{
    return Unit("Rix2SectionIsolatedFDUnit", name, PointShape(at))
        .Set("bottomElev", bottom)
        .Set("height", 300)
        .Set("section", RectangleSection(side, side));
}

// Returns the number of entities.
int AddContainer(Site& site, int cell, const char* className, const std::string& name, const std::vector<Object>& units)
{
    // The units go in first, because Append assigns their ids and the container must list them as
    // children.
    std::vector<int> ids;
    for (const Object& unit : units)
        ids.push_back(site.model.Append(unit));
    site.model.Append(Element(className, name, Site::GetLevelId(cell))
                          .Set("bottomElev", "bottom-1.5")
                          .Set("topElev", "bottom-0.9")
                          .Set("children", Value::Refs(ids)));
    // The container counts too: two units return 3.
    return static_cast<int>(ids.size()) + 1;
}

int AddFooting(Site& site, int cell)
{
    constexpr int Variants = 8;
    const int variant = cell % Variants;
    const std::string number = std::to_string(variant + 1);
    const Point at = site.At(cell);
    // The corners are relative to the cell's point and turned by 0.5 radians through the local
    // coordinates, which is why the outlines start at (0, 0).
    const auto face = [&](const std::vector<Point>& corners) {
        return FaceShape(corners, 600).Set("localCoordinate", Coordinates(at, 0.5));
    };

    switch (variant) {
    case 0:
        return AddContainer(
            site, cell, "Rix2PointIsolatedFD", "DJp" + number,
            {Unit("Rix2ParametricIsolatedFDUnit", "DJp" + number,
                  PointShape(at).Set("poly", Polygon(Rectangle({-1200, -1000}, {1200, 1000}))))
                 .Set("params", Object("Rix2BuildParams").Set("ID", 1).Set("params", "2400;2000;600;500;300;300"))});
    case 1:
        return AddContainer(site, cell, "Rix2FaceIsolatedFD", "DJ" + number,
                            {Unit("Rix2CustomIsolatedFDUnit", "DJ" + number,
                                  face({{0, 0}, {3000, 0}, {3000, 1200}, {1200, 2400}, {0, 2400}}))
                                 .Set("height", 600)});
    case 2:
        return AddContainer(site, cell, "Rix2PointPileCap", "CT" + number,
                            {Unit("Rix2SectionPileCapUnit", "CT" + number, PointShape(at).Set("height", 600))
                                 .Set("section", RectangleSection(2400, 1200))});
    case 3:
        return AddContainer(site, cell, "Rix2FacePileCap", "CT" + number,
                            {Unit("Rix2CustomPileCapUnit", "CT" + number,
                                  face({{0, 0}, {2400, 0}, {2400, 600}, {1500, 2200}, {900, 2200}, {0, 600}}))});
    default:
        // Variants 4 to 7 give lower sides of 2000 to 2600, and upper sides 800 less. The upper
        // step starts at 0.3, the top of the lower one, which is 300 high.
        const double side = 1200 + 200 * variant;
        return AddContainer(site, cell, "Rix2PointIsolatedFD", "DJj" + number,
                            {Step("下阶", side, 0, at), Step("上阶", side - 800, 0.3, at)});
    }
}

} // namespace

void AddFootings(Site& site, int count)
{
    // Units count as well as containers, so eight cells give 4 * 2 + 4 * 3 = 20 entities. The last
    // footing is always completed, so the total can exceed the count by up to two: 9 gives 11.
    for (int cell = 0; count > 0; ++cell)
        count -= AddFooting(site, cell);
}

} // namespace tec::text
