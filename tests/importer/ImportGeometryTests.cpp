/*
 * Checks how polygons, coordinate systems and curves written as JSON become geometry. The fixture
 * wraps a few attributes into a one-entity document, reads it and hands the entity to the import
 * functions. The document and the last error text live in the fixture, so each read replaces what
 * the one before produced. Bulges, closing repeats, holes, refusals and offsets are then compared
 * with values worked out by hand.
 */
#include "host/rix/Reader.h"
#include "importer/ImportUtil.h"
#include "importer/RixImportUtil.h"

#include <gtest/gtest.h>

namespace tec {
namespace {

using vela::Vector2d;
using vela::Vector3d;
using vela::Constants::MATH_PI;

class ImportGeometry : public testing::Test
{
protected:
    // The attributes are spliced in after the id, so they must be JSON members without outer
    // braces. The returned pointer belongs to m_file and is good only until the next Read; it is
    // null if no document was read or the class does not match.
    template <class T>
    const T* Read(const std::string& attributes)
    {
        m_file = rix::ReadText(R"({"format": "rix-json", "version": 1, "entities": [{"id": 1, )" + attributes + "}]}");
        EXPECT_EQ(m_file.error, "");
        return m_file.opDocument ? rix_cast<T>(m_file.opDocument->find(1)) : nullptr;
    }

    vela::OwnerPtr<vela::IPolygon> Import(const std::string& attributes, const vela::Coordinate3d& system = {})
    {
        // Cleared first, so that an error found later stems from this import.
        m_error.clear();
        return RixImportUtil::ImportPolygon(Read<Rix2Polygon>(attributes), system, m_error);
    }

    rix::ReadResult m_file;
    std::wstring m_error;
};

TEST_F(ImportGeometry, PolygonsKeepTheirStartArcsAndHoles)
{
    // Clockwise with a closing repeat; a bulge of tan(22.5 degrees) is a quarter turn.
    const auto opSector = Import(R"("class": "Rix2Polygon",
        "loops": [[[0, 100, -0.41421356237309503], [100, 0], [0, 0], [0, 100]]])");
    // The closing repeat makes no edge, so four points give three edges. The negative bulge is a
    // clockwise quarter of radius 100 about the origin, whose area is 10000 pi / 4, negative for
    // the winding.
    const auto& edges = opSector->Loops().at(0).Edges();
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0].start, Vector2d(0, 100));
    EXPECT_TRUE(edges[0].center.IsZero());
    EXPECT_NEAR(opSector->Loops()[0].GetSignedArea(), -2500 * MATH_PI, 1e-6);

    // Two points with bulge 1 make two half circles of radius 20 about (10, 0). They form a hole:
    // 10000 pi - 400 pi.
    const auto opRing = Import(R"("class": "Rix2CirclePolygon", "center": [10, 0], "radius": 100,
        "loops": [[[-10, 0, 1], [30, 0, 1]]])");
    EXPECT_NEAR(opRing->GetArea(), 9600 * MATH_PI, 1e-6);
}

TEST_F(ImportGeometry, OnlyLoopsTooShortToBeOneAreRefused)
{
    for (const char* attributes : {R"("class": "Rix2Polygon", "loops": [[[0, 0], [5, 0], [5, 0]]])",
                                   R"("class": "Rix2Polygon", "loops": [[[0, 0], [5, 0], [0, 5]], []])",
                                   R"("class": "Rix2CirclePolygon", "radius": -1)"}) {
        const auto opPolygon = Import(attributes);
        // ImportPolygon still returns a polygon for these; the refusal shows in the error text and
        // in CreateLoopFromPolygon.
        ASSERT_TRUE(opPolygon);
        EXPECT_FALSE(ImportUtil::CreateLoopFromPolygon(opPolygon.get())) << attributes;
        EXPECT_NE(m_error, L"");
    }
    // Three distinct points on one line are enough here, even though they enclose nothing.
    EXPECT_EQ(Import(R"("class": "Rix2Polygon", "loops": [[[0, 0], [5, 0], [9, 0]]])")->GetLoopCount(), 1);
}

TEST_F(ImportGeometry, ACoordinateSystemPlacesAllButLocalPolygons)
{
    // The system is kept by value, because the imports below replace the document it was read
    // from.
    const vela::Coordinate3d system = RixImportUtil::Rix2Coord3dToOrlaCoord3d(
        Read<Rix2Coordinates3d>(R"("class": "Rix2Coordinates3d", "origin": [100, 200, 0], "xAxis": [0, 2, 0])"));
    const auto startOf = [&](const std::string& className) {
        const auto opPolygon =
            Import(R"("loops": [[[10, 20], [50, 0], [0, 50]]], "class": ")" + className + '"', system);
        return opPolygon->Loops().at(0).Edges().at(0).start;
    };
    // The x axis points along world y and the y axis along negative world x, so (10, 20) lands at
    // (100 - 20, 200 + 10).
    EXPECT_EQ(startOf("Rix2Polygon"), Vector2d(80, 210));
    EXPECT_EQ(startOf("Rix2LocalPolygon"), Vector2d(10, 20));
}

TEST_F(ImportGeometry, CurvesAreOffsetToTheLeft)
{
    const auto curve = [&](const char* attributes, double offset) {
        return RixImportUtil::ImportCurve3d(Read<Rix2Curve2d>(attributes), offset);
    };
    const char* line = R"("class": "Rix2Line2d", "startPt": [0, 0], "endPt": [500, 0])";
    // The arc runs counterclockwise, so its left is inside and the radius drops from 100 to 70. An
    // offset of 150 exceeds the radius and gives no curve. The given midPt is merely a point on
    // the arc; its true middle is (0, 100).
    const char* arc = R"("class": "Rix2Arc2d", "startPt": [100, 0], "midPt": [60, 80], "endPt": [-100, 0])";
    EXPECT_EQ(curve(line, 30)->GetEndPoint(), Vector3d(500, 30, 0));
    EXPECT_TRUE((curve(arc, 30)->GetMiddlePoint() - Vector3d(0, 70, 0)).IsZero());
    EXPECT_FALSE(curve(arc, 150));
    // A line without its start point is refused and not begun at the origin.
    EXPECT_FALSE(curve(R"("class": "Rix2Line2d", "endPt": [500, 0])", 0));
}

} // namespace
} // namespace tec
