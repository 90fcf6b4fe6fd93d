/*
 * Appends a column base and a column cap at the same point of each cell, both turned by the same
 * angle. Their type numbers cycle separately, so that many different pairs occur.
 */
#include "bench/ModelGroups.h"

namespace tec::text {
namespace {

constexpr int CapShapeCount = 10;
constexpr int BaseKindCount = 9;

Object Placed(Object element, Point point, int number)
{
    // The angle steps through 0, 0.25, 0.5 and 0.75, so cell 6 gets 0.5.
    const auto shape = Object("Rix2SectionPointShape").Set("insertPt", point).Set("angle", number % 4 * 0.25);
    return element.Set("concreteGrade", "C30").Set("shape", shape);
}

Object Cap(int shape, int levelId)
{
    return Element("Rix2ParametricColumnCap", "ZM" + std::to_string(shape + 1), levelId)
        .Set("columnCapType", shape)
        .Set("sectionWidth1", 2400)
        .Set("sectionHeight1", 2000)
        .Set("sectionWidth2", 900)
        .Set("sectionHeight2", 800)
        .Set("sectionWidth3", 300)
        .Set("sectionHeight3", 300)
        .Set("height1", 200)
        .Set("height2", 300)
        .Set("topElev", "top-0.2");
}

Object Base(int kind, int levelId)
{
    return Element("Rix2ParametricColumnBase", "ZD" + std::to_string(kind + 1), levelId)
        .Set("columnBaseType", kind)
        .Set("sectionWidth1", 2000)
        .Set("sectionHeight1", 1800)
        .Set("sectionWidth2", 900)
        .Set("sectionHeight2", 700)
        .Set("height", 500)
        .Set("bottomElev", "bottom");
}

} // namespace

void AddColumnEnds(Site& site, int count)
{
    // Each cell adds two entities, so an odd count is rounded up: 5 uses the cells 0 to 2 and
    // gives 6.
    for (int cell = 0; 2 * cell < count; ++cell) {
        const int levelId = Site::GetLevelId(cell);
        // Nine bases against ten caps repeat as a pair only after 90 cells. Caps cycle in step
        // with the ten storeys, so a level always gets the same cap.
        site.model.Append(Placed(Base(cell % BaseKindCount, levelId), site.At(cell), cell));
        site.model.Append(Placed(Cap(cell % CapShapeCount, levelId), site.At(cell), cell));
    }
}

} // namespace tec::text
