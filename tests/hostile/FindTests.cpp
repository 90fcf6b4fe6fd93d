// One small file for each fault that fuzzing has found.
#include "tests/fuzz/ImportCheck.h"
#include "tests/support/Host.h"

namespace tec::test {
namespace {

// More than zero, but too little for a body.
constexpr double Sliver = 1e-4;

// A storey with nothing but its level, to which each case adds its elements.
Model Storey()
{
    return Model().Level(1, "1F", 0);
}

// The parent finds its unit through id 11, so the reference and the second Add must agree. The
// section is a sound 900 by 600, which leaves the height as the only flaw.
Model OneUnit(const std::string& parentClass, Object unit)
{
    unit.Set("name", "U").Set("section", RectangleSection(900, 600));
    return Storey().Add(10, Element(parentClass, "J", 1).Set("children", Value::Refs({11}))).Add(11, unit);
}

// Only the left side of the profile follows the thickness; the right side stays at 100. A
// thickness of 0 therefore makes the first two corners coincide and leaves a triangle.
Object LineBedding(double width, double thickness, double sectionHeight = 100)
{
    const auto profile = Polygon({{0, thickness}, {0, 0}, {800, 0}, {800, 100}});
    return Element("Rix2LineBedding", "DC", 1)
        .Set("section", RectangleSection(0, sectionHeight))
        .Set("shape", LineShape(Line({0, 0}, {6000, 0}), width).Set("poly", profile));
}

TEST(Finds, StayMended)
{
    // The bedding cases put the flawed bedding before a sound one of the same name, so that what
    // the first leaves behind would meet the second.
    const struct
    {
        const char* what;
        Model model;
    } cases[] = {
        {"a flat foundation unit leaves no element",
         OneUnit("Rix2PointIsolatedFD",
                 Object("Rix2SectionIsolatedFDUnit").Set("height", Sliver).Set("shape", PointShape({0, 0})))},
        {"a flat pile-cap unit leaves no element",
         OneUnit("Rix2PointPileCap",
                 Object("Rix2SectionPileCapUnit").Set("shape", PointShape({0, 0}).Set("height", Sliver)))},
        {"a flat bedding does not flatten its type",
         Storey().Add(10, LineBedding(800, Sliver)).Add(11, LineBedding(800, 100))},
        {"a bedding does not hand its type a negative width",
         Storey().Add(10, LineBedding(-800, 100)).Add(11, LineBedding(800, 100))},
        {"a bedding does not hand its type a negative thickness",
         Storey().Add(10, LineBedding(800, 0, -100)).Add(11, LineBedding(800, 100, -100))},
    };
    // CheckImport returns an empty text when it has nothing to report; otherwise the comparison
    // prints its message beside the case.
    for (const auto& c : cases)
        EXPECT_EQ(fuzz::CheckImport(c.model.Text()), "") << c.what;
}

} // namespace
} // namespace tec::test
