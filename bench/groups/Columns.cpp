/*
 * Appends one tie column per cell, with the section and the name both taken from the cell number.
 */
#include "bench/ModelGroups.h"

namespace tec::text {

void AddColumns(Site& site, int count)
{
    constexpr Point sizes[] = {{240, 240}, {240, 370}, {370, 370}, {200, 400}, {300, 500}, {400, 400}, {200, 200}};
    for (int cell = 0; cell < count; ++cell) {
        // Seven sizes against ten storeys bring every size to every level within 70 cells. Cell 8
        // is "GZ2", 240 by 370, on level 9.
        const int type = cell % static_cast<int>(std::size(sizes));
        site.model.Append(Element("Rix2PointTieColumn", "GZ" + std::to_string(type + 1), Site::GetLevelId(cell))
                              .Set("bottomElev", "bottom")
                              .Set("topElev", "top-0.1")
                              .Set("section", RectangleSection(sizes[type].x, sizes[type].y))
                              .Set("shape", PointShape(site.At(cell))));
    }
}

} // namespace tec::text
