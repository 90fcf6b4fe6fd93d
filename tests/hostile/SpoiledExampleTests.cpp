/*
 * Spoils the example files one value at a time and checks that each result still imports
 * acceptably. The unspoiled text goes along as the reference for CheckImport. Each example group
 * is a test of its own, named after the group.
 */
#include "bench/ModelGroups.h"
#include "tests/fuzz/ImportCheck.h"
#include "tests/fuzz/Mutations.h"
#include "tests/support/Host.h"

namespace tec::test {
namespace {

using SpoiledExample = testing::TestWithParam<std::string>;

// Each value once, in ways that take turns; `make fuzz` tries the rest and their combinations.
TEST_P(SpoiledExample, CostsOnlyWhatDependsOnTheSpoiledValue)
{
    const std::string example = ReadExample(GetParam());
    const std::size_t placeCount = fuzz::ExchangeTree(example).GetPlaceCount();
    for (std::size_t place = 0; place < placeCount; ++place) {
        // A fresh tree each time keeps the spoiled values from adding up.
        fuzz::ExchangeTree tree(example);
        // With three ways, places 0, 1, 2 and 3 are spoiled in ways 0, 1, 2 and 0.
        tree.Spoil(place, place % tree.GetPlainWayCount(place));
        const std::string spoiled = tree.Text();
        ASSERT_EQ(fuzz::CheckImport(spoiled, {}, example), "") << spoiled;
    }
}

std::vector<std::string> GetSmallExamples()
{
    auto groups = GetGroupNames();
    std::erase(groups, "building");
    return groups;
}

INSTANTIATE_TEST_SUITE_P(Groups, SpoiledExample, testing::ValuesIn(GetSmallExamples()),
                         [](const auto& group) { return group.param; });

} // namespace
} // namespace tec::test
