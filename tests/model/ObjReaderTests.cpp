/*
 * Checks that a text of vertices and faces is read either whole or not at all. The tests pass
 * texts to ReadText and look at its result: a group with mesh and nodes plus a box on success, a
 * null group with a cause and a line number on failure. Many texts are built on one square, which
 * keeps the expected corners and line numbers the same from case to case.
 */
#include "host/product/ObjReader.h"

#include <gmock/gmock.h>

namespace tec::obj {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string Square = "v 0 0 0\nv 2 0 0\nv 2 3 0\nv 0 3 0\nvt 0 0\nvn 0 0 1\n";

TEST(ObjReader, TakesEveryWayToWriteAFace)
{
    // Negative indices count back from the vertices read so far: after four, -4 is the first, and
    // the later v 9 9 9 does not shift it. No face uses that vertex, so it stays out of the box
    // too.
    const std::string texts[] = {
        Square + "f 1 2 3 4\n",
        Square + "f 1/1 2/1 3/1 4/1\n",
        Square + "f 1//1 2//1 3//1 4//1\n",
        Square + "f 1/1/1 2/-1/-1 3// 4/1/",
        Square + "f -4 -3 -2 -1\nv 9 9 9\nl 1 5\np 5\n",
        Square + "f 1 2 \\\r\n  3\\\n4 \\",
        Square + "mtllib absent.mtl\nusemtl a\ns off\n# from C:\\\n\tf  1\t2 3 4# a square\n",
        "f 1 2 3 4\n" + Square,
        "\xEF\xBB\xBFv 0 0 0 1\r\nv +2 0 -0 0.5 0.5 0.5\r\nv 2. .3e1 0\r\nv 0 30E-1 0\r\n\r\nf 1 2 3 4",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const ReadResult result = ReadText(text);
        ASSERT_NE(result.opGroup, nullptr) << result.cause;
        EXPECT_THAT(result.opGroup->mesh.corners, ElementsAre(0, 1, 2, 3));
        EXPECT_THAT(result.opGroup->mesh.faceEnds, ElementsAre(4));
        EXPECT_TRUE(result.box.GetMin().IsZero());
        EXPECT_TRUE((result.box.GetMax() - vela::Vector3d(2, 3, 0)).IsZero());
    }
}

TEST(ObjReader, LoadsNothingOfAFaultyTextAndNamesTheLine)
{
    // 4294967297 is 2^32 + 1 and would pass as vertex 1 if cut to 32 bits. A face continued over
    // two lines is reported at the line where it starts.
    const struct
    {
        const char* lines;
        std::size_t line;
        const char* cause;
    } cases[] = {
        {"f 1 2 5\nf 1 2 3", 8, "vertex index 5 is out of range"},
        {"f 0 1 2", 8, "vertex index 0"},
        {"f -5 1 2\nv 1 1 1", 8, "vertex index -5"},
        {"f 1 2 4294967297", 8, "vertex index 4294967297"},
        {"f 1 2 -9223372036854775808", 8, "out of range"},
        {"f 1/2 2/1 3/1", 8, "texture index 2"},
        {"f 1//1 2//1 3//2", 8, "normal index 2"},
        {"f 1 2 3.5", 8, "\"3.5\" is not a corner"},
        {"f 1 2 3/1-1", 8, "is not a corner"},
        {"f 1 2 3/1/1/1", 8, "is not a corner"},
        {"\nf 1 \\\n2", 9, "three corners"},
        {"v 1 2", 8, "three coordinates"},
        {"v 1 abc 3", 8, "\"abc\" is not a number"},
        {"v 1 2 3,5", 8, "\"3,5\" is not a number"},
        {"v 1 2 nan", 8, "is not a number"},
        {"v 1 2 1e999", 8, "is not a number"},
        {"v 1 2 +-3", 8, "is not a number"},
        {"v 1 2 -2e12", 8, "beyond 1e12"},
        {"vn 0 0 \x1b[2J", 8, "\"?[2J\" is not a number"},
    };
    for (const auto& [lines, line, cause] : cases) {
        const ReadResult result = ReadText(Square + "f 1 2 3\n" + lines);
        EXPECT_EQ(result.opGroup, nullptr) << lines;
        EXPECT_EQ(result.line, line) << lines;
        EXPECT_THAT(result.cause, HasSubstr(cause));
    }
    EXPECT_THAT(ReadText(Square + "l 1 2 3").cause, HasSubstr("no face"));
    EXPECT_THAT(ReadText({}).cause, HasSubstr("no face"));
    // /dev/zero never ends, so reading has to stop at the length limit.
    EXPECT_THAT(ReadFile("/dev/zero").cause, HasSubstr("longer than"));
}

TEST(ObjReader, GivesEachObjectOrGroupWithFacesANode)
{
    const ReadResult result = ReadText(Square + "f 1 2 3\no unused\ng 屋顶 east \nf 1 2 3\nf 1 3 4\ng\nf 2 3 4\n");
    ASSERT_NE(result.opGroup, nullptr);
    // The second field is the index of the node's first face: one face comes before the named
    // group and two lie in it, which gives 0, 1 and 3.
    EXPECT_THAT(result.opGroup->nodes,
                ElementsAre(testing::FieldsAre(L"", 0, -1), testing::FieldsAre(L"屋顶 east", 1, -1),
                            testing::FieldsAre(L"", 3, -1)));
}

TEST(ObjReader, OnlyAClosedMeshHasAVolume)
{
    // The last vertex repeats the first.
    const std::string threeSides = "v 1e9 0 0\nv 1000000002 0 0\nv 1e9 3 0\nv 1e9 0 4\nv 1e9 -0 0\n"
                                   "f 1 3 2\nf 5 2 4\nf 2 3 4\n";
    // Three faces of a tetrahedron with legs 2, 3 and 4 leave one side open. Near 1e9
    // single-precision numbers lie 64 apart, so the leg of 2 would vanish if coordinates were
    // stored that way.
    EXPECT_EQ(ReadText(threeSides).opGroup->mesh.GetVolume(), 0);
    EXPECT_DOUBLE_EQ(ReadText(threeSides + "f 1 4 3").opGroup->mesh.GetVolume(), 2 * 3 * 4 / 6);
}

} // namespace
} // namespace tec::obj
