/*
 * Appends members that follow a line, one per cell: parapets, copings, eaves and post-cast strips.
 * Member supplies the curve, level and axis offset common to all, and each maker adds its
 * elevations and section. Maker, variant, curvature and mirroring follow separate cycles of the
 * cell number, so their combinations vary but are the same on every run.
 */
#include "bench/ModelGroups.h"

namespace tec::text {
namespace {

constexpr int VariantCount = 3;

Object Member(const Site& site, int cell, const std::string& className, const std::string& name, double width)
{
    // Every eighth member is curved, and every fifth mirrored.
    const Object curve = cell % 8 == 7
                             ? Arc(site.At(cell, 1000, 1000), site.At(cell, 4000, 2500), site.At(cell, 7000, 1000))
                             : Line(site.At(cell, 1000, 1000), site.At(cell, 7000, 1000));
    // Cell 7 is an arc and cell 4 is mirrored; cell 39 is the first that is both. The flag is
    // written only when it is true.
    Object shape = LineShape(curve, width);
    if (cell % 5 == 4)
        shape.Set("mirrorFlag", true);
    return Element(className, name, Site::GetLevelId(cell)).Set("axisOffset", width / 2).Set("shape", shape);
}

Object LipSection(double width)
{
    // An L-shaped profile, 100 high with a lip 80 wide rising to 300 on the right. The width must
    // exceed 80 for the outline to hold; the narrowest used is 120. The insertion point is the
    // centre of the bounding box.
    return PolygonSection({{0, 0}, {width, 0}, {width, 300}, {width - 80, 300}, {width - 80, 100}, {0, 100}},
                          {width / 2, 150});
}

Object Parapet(const Site& site, int cell, int variant)
{
    // Widths are 120, 160 and 200, and only the narrowest has the lip.
    const double width = 120 + 40 * variant;
    return Member(site, cell, "Rix2LineParapet", "LB" + std::to_string(variant + 1), width)
        .Set("startPtBottomElev", "bottom")
        .Set("endPtBottomElev", "bottom")
        .Set("section", variant == 0 ? LipSection(width) : RectangleSection(width, 1100));
}

Object Strip(const Site& site, int cell, int variant)
{
    const int width = 800 + 100 * variant;
    return Member(site, cell, "Rix2LinePostCastStrip", "HJD", width).Set("width", width);
}

Object AtStoreyTop(Object member)
{
    return member.Set("concreteGrade", "C25").Set("startPtTopElev", "top").Set("endPtTopElev", "top");
}

Object Eave(const Site& site, int cell, int variant)
{
    // The width 0 also makes the axis offset 0, so the eave's width of 500 to 700 appears only in
    // its section.
    return AtStoreyTop(Member(site, cell, "Rix2LineEave", "TY" + std::to_string(variant + 1), 0))
        .Set("section", LipSection(500 + 100 * variant));
}

// A coping with a profile is a family of its own, so few have one.
Object Coping(const Site& site, int cell, int variant)
{
    const double width = 240 + 60 * variant;
    // Copings fall on cells with the remainder 1 or 4 by seven, so the first one with a lip is
    // cell 25.
    return AtStoreyTop(Member(site, cell, "Rix2LineCoping", "YD" + std::to_string(variant + 1), width))
        .Set("section", cell % 25 == 0 ? LipSection(width) : RectangleSection(width, 120));
}

} // namespace

void AddLinearMembers(Site& site, int count)
{
    // Parapets take three of seven cells and copings two. Seven makers and three variants share no
    // factor, so each maker meets every variant within 21 cells. Cell 7 is the parapet "LB2", 160
    // wide, on level 8.
    constexpr Object (*makers[])(const Site&, int, int) = {Parapet, Coping, Parapet, Eave, Coping, Strip, Parapet};
    for (int cell = 0; cell < count; ++cell)
        site.model.Append(makers[cell % std::ssize(makers)](site, cell, cell % VariantCount));
}

} // namespace tec::text
