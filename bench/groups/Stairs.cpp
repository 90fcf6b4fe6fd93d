/*
 * Fills a site with composite stairs and some single flights, and supplies the builders for their
 * parts. `Flight`, `Landing` and `Beam` only build objects; nothing enters the model until a
 * caller appends the result. A composite stair refers to its parts by id, so the parts are
 * appended before it.
 */
#include "bench/ModelGroups.h"
#include "bench/StairText.h"

namespace tec::text {
namespace {

// Two flights, landing, beam and the composite itself. The lone flights are counted separately in
// `AddStairs`.
constexpr int EntitiesInStair = 5;

// Two flights with a landing and its beam between them. Every fifth has a thicker second flight, and so is split.
void AddCombinedStair(Site& site, int cell)
{
    const int type = cell / Site::StoreyCount % 5;
    // Nine treads, whose depth grows with the type from 260 to 300. Type 2 has treads of 280 and a
    // run of 2520.
    const double run = 9 * (260 + 10 * type);
    const auto at = [&](double height) { return Coordinates(site.At(cell), 0, Site::GetElevation(cell) + height); };
    // A braced list is evaluated from left to right, so the parts get their ids in the order
    // written here. The offset of 1500 in the coordinates has to agree with the "+1.5" in the
    // elevation texts.
    const std::vector<int> children = {
        site.model.Append(Flight("AT1", Rectangle({0, 0}, {1200, run}), at(0), "bottom")),
        site.model.Append(
            Flight("AT2", Rectangle({2500, run}, {1300, 0}), at(1500), "bottom+1.5", 1500, 150, type == 4 ? 140 : 120)),
        site.model.Append(Landing("PTB1", Rectangle({0, run}, {2500, run + 1300}), at(1500), "bottom+1.5")),
        site.model.Append(Beam("TL1(1)", Line({0, run + 100}, {2500, run + 100}), at(1500), "bottom+1.5"))};
    site.model.Append(Element("Rix2CompositeStair", "LT" + std::to_string(type + 1), Site::GetLevelId(cell))
                          .Set("originalMaterial", "现浇混凝土")
                          .Set("concreteGrade", "C30")
                          .Set("shape", StairShape(at(0)))
                          .Set("children", Value::Refs(children)));
}

void AddLoneFlight(Site& site, int cell)
{
    const auto coordinates = Coordinates(site.At(cell, 6000, 0), 0, Site::GetElevation(cell));
    // No composite stands above this flight, so it is given its level here.
    site.model.Append(Flight("BT1", Rectangle({0, 0}, {1500, 1500}), coordinates, "bottom", 900)
                          .Set("level", Value::Ref(Site::GetLevelId(cell))));
}

} // namespace

Object StairShape(const Object& coordinates)
{
    return Object("Rix2PointShape").Set("localCoordinate", coordinates);
}

Object Flight(const std::string& name, const std::vector<Point>& outline, const Object& coordinates,
              const std::string& bottomElev, double height, double riser, double thickness)
{
    return Object("Rix2FaceFlight")
        .Set("name", name)
        .Set("thickness", thickness)
        .Set("height", height)
        .Set("stepHeight", riser)
        .Set("bottomElev", bottomElev)
        .Set("shape", FaceShape(outline, thickness).Set("localCoordinate", coordinates));
}

Object Landing(const std::string& name, const std::vector<Point>& outline, const Object& coordinates,
               const std::string& topElev, double thickness)
{
    return Object("Rix2FaceSlab")
        .Set("name", name)
        .Set("thickness", thickness)
        .Set("topElev", topElev)
        .Set("shape", FaceShape(outline, thickness).Set("localCoordinate", coordinates));
}

Object Beam(const std::string& name, const Object& line, const Object& coordinates, const std::string& topElev,
            double width, double height)
{
    // The width goes into the section, the shape and, halved, the axis offset, so all three stay
    // in step.
    return Object("Rix2LineBeam")
        .Set("name", name)
        .Set("section", RectangleSection(width, height))
        .Set("startPtTopElev", topElev)
        .Set("endPtTopElev", topElev)
        .Set("axisOffset", width / 2)
        .Set("shape", LineShape(line, width).Set("localCoordinate", coordinates));
}

void AddStairs(Site& site, int count)
{
    // The count may be overshot. With 12, cell 0 takes six and cells 1 and 2 take five each, which
    // makes 16 entities.
    for (int cell = 0; count > 0; ++cell) {
        AddCombinedStair(site, cell);
        count -= EntitiesInStair;
        if (cell % 3 == 0) {
            AddLoneFlight(site, cell);
            --count;
        }
    }
}

} // namespace tec::text
