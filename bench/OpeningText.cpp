/*
 * Composes walls and the openings hosted by them from the basic exchange objects. Every opening
 * goes through Opening, which writes level, name, host and insertion point, and the specific kinds
 * then add their sizes. The host is stored only as an id, so the caller must add the wall to the
 * model under that same id.
 */
#include "bench/OpeningText.h"

namespace tec::text {

Object Wall(int levelId, const Object& axis, double thickness)
{
    // The name comes from the thickness, 200 giving "Q200"; Value drops the trailing zeros that
    // std::to_string would write. The shape is built directly because LineShape would also write a
    // width.
    return Element("Rix2LineWall", "Q" + Value(thickness).Text(), levelId)
        .Set("thickness", thickness)
        .Set("bottomElev", "bottom")
        .Set("topElev", "top")
        .Set("shape", Object("Rix2SectionLineShape").Set("line", axis));
}

Object Opening(const std::string& className, const std::string& name, int levelId, int hostId, Point insertPoint,
               double angle)
{
    return Element(className, name, levelId)
        .Set("host", Value::Ref(hostId))
        .Set("shape", Object("Rix2SectionPointShape").Set("insertPt", insertPoint).Set("angle", angle));
}

Object Door(int levelId, int hostId, Point insertPoint)
{
    return Opening("Rix2PointDoor", "M1", levelId, hostId, insertPoint).Set("section", RectangleSection(900, 2100));
}

Object Window(int levelId, int hostId, Point insertPoint)
{
    return Opening("Rix2PointWindow", "C1", levelId, hostId, insertPoint)
        .Set("section", RectangleSection(1500, 1200))
        .Set("aboveFloorHeight", 900);
}

Object DoorWindow(int levelId, int hostId, Point insertPoint)
{
    // The door's width is what the window leaves, 2400 - 900 = 1500, and the window's height is
    // what the sill leaves, also 2400 - 900 = 1500.
    return Opening("Rix2PointDoorWin", "MLC", levelId, hostId, insertPoint)
        .Set("openingWidth", 2400)
        .Set("height", 2400)
        .Set("winWidth", 900)
        .Set("winAboveFloorHeight", 900);
}

Object BayWindow(int levelId, int hostId, Point insertPoint, double angle)
{
    constexpr int Rectangular = 179;
    // Unlike Door and Window, this sets no section; the ID in the nested parameters selects the
    // form.
    return Opening("Rix2CompositeSwingWin", "PC", levelId, hostId, insertPoint, angle)
        .Set("buildParams", Object("Rix2BuildParams").Set("ID", Rectangular))
        .Set("aboveFloorHeight", 600);
}

} // namespace tec::text
