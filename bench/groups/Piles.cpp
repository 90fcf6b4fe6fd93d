/*
 * Fills a site with foundation plots, each holding a pile cap on four piles and a raft on four
 * piles with a sump. The plot's index alone picks names, sections, depths and slopes, so the same
 * count gives the same model. Entities that others refer to are appended first, because the
 * reference needs the id that `Append` returns. Positions are written in plot coordinates and pass
 * through `Plot::At` once on their way into the model.
 */
#include "bench/ModelGroups.h"

namespace tec::text {
namespace {

// Piles are longer than a storey is high, so all of this lies on the lowest level.
constexpr int LevelId = 1;
// Each of the two methods adds six: unit, cap and four piles, then raft, four piles and sump.
constexpr int EntitiesInPlot = 12;

class Plot
{
public:
    Plot(Site& site, int index) : m_site(site), m_index(index) {}

    // A cap on four parametric piles.
    void AddPileGroup() const
    {
        const int variant = m_index % 3;
        const int unit = m_site.model.Append(Object("Rix2SectionPileCapUnit")
                                                 .Set("name", "CT" + std::to_string(variant + 1) + "-1")
                                                 .Set("section", RectangleSection(2400 + 200 * variant, 2400))
                                                 .Set("shape", PointShape(At(2000, 2000)).Set("height", 800)));
        m_site.model.Append(Element("Rix2PointPileCap", "CT" + std::to_string(variant + 1), LevelId)
                                .Set("bottomElev", "-0.8")
                                .Set("topElev", "0")
                                .Set("children", Value::Refs({unit})));

        // Variant 0 gets a square pile 400 wide, the other two a round one of radius 250.
        const auto section = variant == 0 ? Polygon(Rectangle({-200, -200}, {200, 200}))
                                          : Object("Rix2CirclePolygon").Set("center", Point{}).Set("radius", 250);
        for (const Point place : Rectangle({1300, 1300}, {2700, 2700})) {
            // The depth changes with a period of seven: plot 9 has remainder 2, so its z is
            // -13000.
            const auto foot = Object("Rix2Coordinates3d").Set("origin", {0, 0, -12000 - 500 * (m_index % 7)});
            m_site.model.Append(Element("Rix2Pile", "ZH" + std::to_string(variant + 1), LevelId)
                                    .Set("concreteGrade", "C35")
                                    .Set("shape", ShapeAt(place).Set("poly", section).Set("localCoordinate", foot)));
        }
    }

    // A raft on four sectional piles, with a sump between them.
    void AddRaft() const
    {
        // `FaceShape` gets the points as they are, so the corners are converted with `At` here,
        // unlike the points given to `ShapeAt`.
        const int raft =
            m_site.model.Append(Element("Rix2FaceRaftFD", "FB1", LevelId)
                                    .Set("shape", FaceShape(Rectangle(At(4000, 0), At(11000, 11000)), 600)));
        for (const Point place : Rectangle({4800, 800}, {10200, 10200})) {
            m_site.model.Append(Element("Rix2SectionlPile", "GZZ1", LevelId)
                                    .Set("concreteGrade", "C30")
                                    .Set("section", m_index % 2 ? CircleSection(400) : RectangleSection(500, 500))
                                    .Set("height", 15000 + 1000 * (m_index % 5))
                                    .Set("topElev", "-0.6")
                                    .Set("shape", ShapeAt(place)));
        }
        const auto slope = m_index % 2 ? Object("Rix2SumpAngleSlopeInput").Set("value", 60)
                                       : Object("Rix2SumpWideSlopeInput").Set("value", 800);
        // The size has a period of three and the slope a period of two, so six successive plots
        // show every pairing. Plot 4 gets JSK2, 1500 wide, with the wide slope.
        m_site.model.Append(Element("Rix2SectionSump", "JSK" + std::to_string(m_index % 3 + 1), LevelId)
                                .Set("host", Value::Ref(raft))
                                .Set("section", RectangleSection(1000 + 500 * (m_index % 3), 1000))
                                .Set("slabTopElev", "-1.2")
                                .Set("bottomSlabThick", 400)
                                .Set("outside", 400)
                                .Set("slopeInput", slope)
                                .Set("shape", ShapeAt({7500, 5500})));
    }

private:
    Point At(double x, double y) const { return m_site.At(m_index * Site::StoreyCount, x, y); }
    // Expects plot coordinates. A point that has already been through `At` would be shifted twice.
    Object ShapeAt(Point place) const { return Object("Rix2SectionPointShape").Set("insertPt", At(place.x, place.y)); }

    Site& m_site;
    int m_index;
};

} // namespace

void AddPilesAndSumps(Site& site, int count)
{
    for (int index = 0; index * EntitiesInPlot < count; ++index) {
        const Plot plot(site, index);
        plot.AddPileGroup();
        plot.AddRaft();
    }
}

} // namespace tec::text
