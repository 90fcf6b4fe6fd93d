/*
 * Runs the import command of tec-host through a shell and checks its exit status, its output and
 * its JSON report. The tests cover the three outcomes in turn: status 0 when everything is
 * imported, 1 when some entities are rejected but the rest are still reported, and 2 when the
 * command fails and leaves no report.
 */
#include "bench/ModelGroups.h"
#include "tests/cli/Shell.h"

#include <algorithm>

namespace tec::test {
namespace {

using namespace tec::text;
using testing::HasSubstr;

using ImportCommand = Shell;

TEST_F(ImportCommand, ImportsTheExampleAndAGeneratedModelOfEveryGroup)
{
    // Each name that GetGroupNames returns needs an example file called after it.
    for (const std::string& group : GetGroupNames()) {
        const auto example = Run("tec-host import examples/" + group + ".rix.json");
        EXPECT_EQ(example.status, 0) << example.out << example.err;
        // With && a failing generator also gives a status other than 0, and the import is then
        // skipped.
        const auto generated =
            Run("tec-make-model --count 150 --group " + group + " >model.json && tec-host import model.json");
        EXPECT_EQ(generated.status, 0) << group << generated.out << generated.err;
    }
}

TEST_F(ImportCommand, ListsWhatWasNotImportedAndReportsTheRest)
{
    // A section of 200 x 400 around (1000, 2000), used for both entities.
    auto column = Element("Rix2PointTieColumn", "GZ1", 1)
                      .Set("topElev", "top")
                      .Set("section", RectangleSection(200, 400))
                      .Set("shape", PointShape({1000, 2000}));
    Model model = Model().Level(1, "1F", 0).Add(10, column);
    // The second column differs in its top alone, which now lies at its bottom, so the rejection
    // can have no other cause.
    Write("model.json", model.Add(11, column.Set("topElev", "0")).Text());

    const auto result = Run("tec-host import model.json --insert-point -1000,0.5 --report report.json");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr("#11 GZ1 on 1F: 柱子的顶底标高一致"));
    const std::string report = Read("report.json");
    // The insert point is subtracted: the centre moves to x = 1000 + 1000 = 2000 and y = 2000 -
    // 0.5 = 1999.5. The volume is 200 x 400 x 3000.
    EXPECT_THAT(report, HasSubstr(R"("box":{"min":[1900,1799.5,0],"max":[2100,2199.5,3000]},"volume":240000000)"));
    EXPECT_THAT(report, HasSubstr(R"({"id":11,"class":"Rix2PointTieColumn","outcome":"rejected","elements":[])"));
}

TEST_F(ImportCommand, TheFaultyExampleLosesOnlyItsFaultyEntities)
{
    const auto result = Run("tec-host import examples/faulty.rix.json");
    EXPECT_EQ(result.status, 1);
    // The pattern fixes the counts and their order but not the padding between them.
    EXPECT_THAT(result.out, testing::ContainsRegex("4 +0 +5  entities in all"));
    EXPECT_THAT(result.out, HasSubstr("#22 M1 on 1F: 门超出了墙的边界！"));
}

TEST_F(ImportCommand, FailsWithOneLineAndNoReport)
{
    Write("bad.json", "{\"format\": \"rix-json\", \"version\": 1,\n\"entities\": [{\"id\": 1, \"class\": \"Nope\"}]}");
    // The first case names a good file before the bad one, so one bad file must stop the whole
    // report. On Linux /dev/full can be opened, but writing to it fails.
    const std::pair<const char*, const char*> cases[] = {
        {"examples/columns.rix.json bad.json --report report.json", "bad.json:2:"},
        {"absent.json --report report.json", "absent.json"},
        {"examples/columns.rix.json --report nowhere/report.json", "nowhere/report.json"},
        {"examples/columns.rix.json --report /dev/full", "/dev/full"},
        {"examples/columns.rix.json --report report.json --insert-point nan,1", "--insert-point"},
        {"--report report.json", "FILE"},
    };
    for (const auto& [arguments, named] : cases) {
        const auto result = Run(std::string("tec-host import ") + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_THAT(result.err, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        EXPECT_FALSE(Exists("report.json"));
    }
}

} // namespace
} // namespace tec::test
