/*
 * Checks an index of boxes in plan against a plain scan over the same boxes while they are added
 * and removed, then on empty, endless and cleared content.
 */
#include "vela/geometry/BoxIndex.h"

#include <gmock/gmock.h>

#include <random>

namespace vela {

TEST(BoxIndex, FindsWhatAScanFindsWhileBoxesOfAnySizeComeAndGo)
{
    std::mt19937 random(1);
    const auto randomBox = [&] {
        // At x near 3.5e9 a width of 1e-9 is lost in rounding, while in y it survives.
        const double sizes[] = {0, 1e-9, 1, 10, 10, 100, 1e12};
        const Vector3d corner(3.5e9 + random() % 1000, random() % 1000, 0);
        return Box3d::Create(corner, corner + Vector3d(sizes[random() % 7], sizes[random() % 7], 0));
    };

    BoxIndex<std::size_t> index;
    std::vector<Box3d> boxes;
    for (int round = 0; round < 400; ++round) {
        for (auto count = random() % 5 + 1; count > 0; --count) {
            boxes.push_back(randomBox());
            // Ids count up and are not reused after a removal.
            ASSERT_EQ(index.Insert(boxes.back(), boxes.size() - 1), boxes.size() - 1);
        }
        // The same id may be drawn again later, so removing it twice must do no harm.
        const std::size_t removed = random() % boxes.size();
        index.Remove(removed);
        // An empty box keeps the later positions equal to their ids.
        boxes[removed] = {};

        const Box3d place = randomBox();
        const double tolerance = round % 2 * 5;
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].IsIntersect(place, tolerance))
                expected.push_back(i);
        }
        ASSERT_EQ(index.Query(place, tolerance), expected);
    }
}

TEST(BoxIndex, IgnoresHeightsAndNeverFindsAnEmptyOrEndlessBox)
{
    BoxIndex<char> index;
    index.Insert({}, 'e');
    // This box covers the queried point and must still stay unfound.
    index.Insert(Box3d::Create({0, 0, 0}, {INFINITY, 1, 0}), 'i');
    index.Insert(Box3d::Create({0, 0, 500}, {1, 1, 600}), 'a');
    EXPECT_THAT(index.Query(Vector2d(0, 0)), testing::ElementsAre('a'));
    EXPECT_THAT(index.Query(Box3d()), testing::IsEmpty());

    index.Clear();
    EXPECT_THAT(index.Query(Vector2d(0, 0)), testing::IsEmpty());
}

} // namespace vela
