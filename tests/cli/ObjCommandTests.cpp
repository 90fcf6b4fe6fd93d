/*
 * Runs the obj command of tec-host through a shell on the example mesh, on a large generated file
 * and on faulty input. It checks the size, volume and face count in the report or output, and that
 * a failure gives status 2, a single line of error and no report.
 */
#include "tests/cli/Shell.h"

#include <algorithm>

namespace tec::test {
namespace {

using testing::HasSubstr;

using ObjCommand = Shell;

TEST_F(ObjCommand, ReportsTheMeshAsAnElementOrAsAFamily)
{
    // The volume is less than the 30 x 28 x 20 = 16800 of the box, so it cannot have been taken
    // from the box.
    const std::string mesh = R"("box":{"min":[0,0,-20],"max":[30,28,0]},"volume":14400,"faces":7})";
    ASSERT_EQ(Run("tec-host obj examples/hut.obj --unit cm --report element.json").status, 0);
    EXPECT_THAT(Read("element.json"), HasSubstr(mesh));

    // The type's name is the family's without its extension.
    ASSERT_EQ(Run("tec-host obj examples/hut.obj --unit cm --family 小屋.obj --report family.json").status, 0);
    EXPECT_THAT(Read("family.json"), HasSubstr(R"("category":"BICU_OBJ_MODEL","family":"小屋.obj","type":"小屋")"));
    EXPECT_THAT(Read("family.json"), HasSubstr(mesh));

    // Without --unit the sizes are 100 times those in cm, so a file unit counts as a metre.
    // Upright, the extent of 28 becomes the height.
    EXPECT_THAT(Run("tec-host obj examples/hut.obj --upright").out, HasSubstr("7 faces, 3000.0 x 2000.0 x 2800.0 mm"));
}

TEST_F(ObjCommand, ReadsAFileOfManyChunksUnderAnyName)
{
    // An odd length, so that the chunks end at every place of a continued line.
    const std::string triangle = "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf -3 \\\r\n-2 -1 \r\n";
    std::string text;
    // Negative indices count back from the latest vertex, so each copy makes its own face from
    // identical text. The copies coincide, which keeps the box at one triangle's size.
    for (int i = 0; i < 70'000; ++i)
        text += triangle;
    // The space in the name is why the command below quotes it.
    Write("网格 ж.obj", text);
    EXPECT_THAT(Run("tec-host obj '网格 ж.obj'").out, HasSubstr("70000 faces, 1000.0 x 1000.0 x 0.0 mm"));
}

TEST_F(ObjCommand, FailsWithOneLineAndNoReport)
{
    Write("bad.obj", "v 0 0 0\nf 1 1 2\n");
    const std::pair<const char*, const char*> cases[] = {
        {"bad.obj", "bad.obj:2: vertex index 2 is out of range (选择的文件中没有OBJ对象，操作已取消)"},
        {"bad.obj --family a", "bad.obj:2: vertex index 2"},
        {"absent.obj", "absent.obj: the file cannot be read"},
        {"examples", "examples: the file cannot be read"},
        {"examples/hut.obj --unit yd", "--unit"},
        {"examples/hut.obj --unit 3", "--unit"},
        {"examples/hut.obj --family ''", "--family"},
    };
    for (const auto& [arguments, named] : cases) {
        const auto result = Run(std::string("tec-host obj --report report.json ") + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_THAT(result.err, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        // Each case asks for this same report, so a file left by one would also fail those after
        // it.
        EXPECT_FALSE(Exists("report.json"));
    }
}

} // namespace
} // namespace tec::test
