/*
 * Appends one bedding per cell, cycling through point, line and face kinds and through three
 * sizes. The kind and the size are both taken from the cell number, so the same count always gives
 * the same entities.
 */
#include "bench/ModelGroups.h"

namespace tec::text {
namespace {

constexpr double Thickness = 100;
constexpr int SizeCount = 3;

Object Bedding(const char* className, const std::string& name, int cell)
{
    return Element(className, name, Site::GetLevelId(cell)).Set("concreteGrade", "C15");
}

Object PointBedding(const Site& site, int cell, int size)
{
    // The sizes 0 to 2 give squares of 1600, 2000 and 2400. The polygon is centred on (0, 0),
    // while insertPt carries the position in the model.
    const double half = 800 + 200 * size;
    return Bedding("Rix2PointBedding", "DC-J" + std::to_string(size + 1), cell)
        .Set("thickness", Thickness)
        .Set("topElev", "bottom-1.5")
        .Set("section", RectangleSection(2 * half, 2 * half))
        .Set("shape", Object("Rix2SectionPointShape")
                          .Set("insertPt", site.At(cell, 2000, 2000))
                          .Set("poly", Polygon(Rectangle({-half, -half}, {half, half}))));
}

Object LineBedding(const Site& site, int cell, int size)
{
    // Widths are 600, 800 and 1000. For 600 the axis offset is 300, and the profile runs from -300
    // to 300 across and from 0 to 100 in height.
    const double width = 600 + 200 * size;
    return Bedding("Rix2LineBedding", "DC-L" + std::to_string(size + 1), cell)
        .Set("startPtTopElev", "bottom-1.2")
        .Set("endPtTopElev", "bottom-1.2")
        .Set("axisOffset", width / 2)
        .Set("section", RectangleSection(width, Thickness))
        .Set("shape", LineShape(Line(site.At(cell, 0, 1000), site.At(cell, 6000, 1000)), width)
                          .Set("poly", Polygon(Rectangle({-width / 2, 0}, {width / 2, Thickness}))));
}

Object FaceBedding(const Site& site, int cell, int size)
{
    return Bedding("Rix2FaceBedding", "DC-F" + std::to_string(size + 1), cell)
        .Set("thickness", Thickness)
        .Set("topElev", "bottom-0.6")
        .Set("offSetEdge", 100 * size)
        .Set("shape", FaceShape(Rectangle(site.At(cell, 500, 500), site.At(cell, 8500, 6500)), Thickness));
}

} // namespace

void AddBeddings(Site& site, int count)
{
    // Of five cells, two are point, two line and one face beddings. Five kinds and three sizes
    // share no factor, so every kind meets every size within 15 cells. Face beddings fall on cells
    // 4, 9, 14 and so on, hence only on levels 5 and 10.
    constexpr decltype(&PointBedding) kinds[] = {PointBedding, LineBedding, PointBedding, LineBedding, FaceBedding};
    for (int cell = 0; cell < count; ++cell)
        site.model.Append(kinds[cell % std::ssize(kinds)](site, cell, cell % SizeCount));
}

} // namespace tec::text
