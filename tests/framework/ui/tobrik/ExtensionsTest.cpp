// The toolkit's extensions: single-cycle and uniform shuffles (any length),
// joined texts, map adds, the breadth-first walk, and time stamps both ways
// (a text that is no number answers none).
#include <algorithm>
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "framework/ui/tobrik/Extensions.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tobrik;

// A permutation made of one single cycle leaves no element where it was, so the result can be
// tested without fixing the random source. With two elements the swap is the one possible outcome,
// and a list of one has nowhere to move and must come back unchanged.
TEST(ExtensionsTest, SingleCycleShuffleMovesEveryElement) {
    std::vector<int> two{1, 2};
    ArrayAndListExtensions::ShuffleList(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    std::vector<int> one{7};
    ArrayAndListExtensions::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many(50);
    // Each value equals its own index, so finding i at position i later means that element did not
    // move.
    std::iota(many.begin(), many.end(), 0);
    ArrayAndListExtensions::ShuffleArray(many);
    for (int i = 0; i < 50; ++i) EXPECT_NE(many[static_cast<std::size_t>(i)], i);
    // An empty list has no element to pick, so the answer is the default value of the type, which
    // is 0 for int.
    EXPECT_EQ(ArrayAndListExtensions::GetRandomElement(std::vector<int>{}), 0);
}

TEST(ExtensionsTest, SecureShuffleEndsForLongListsAndKeepsTheElements) {
    std::vector<int> list(1000);
    std::iota(list.begin(), list.end(), 0);
    IListExtensions::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    // Sorting undoes the order, so equality here shows that the shuffle neither lost nor doubled a
    // value. The next check then shows that the order did change; a fair shuffle could return the
    // start order by chance, but at 1 in 1000! that can be ignored.
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(list, expected);
    // Every position of a 3-element list is reached by every element (a loose uniformity check).
    std::map<std::pair<int, int>, int> seen;
    // Three values on three positions give 9 pairs, and 600 rounds put about 200 counts on each.
    // The limit of 120 lies about seven standard deviations below that, so chance will not fail
    // the test. A single-cycle shuffle would fail it, because it never makes the pairs 0@0, 1@1
    // and 2@2.
    for (int round = 0; round < 600; ++round) {
        std::vector<int> small{0, 1, 2};
        IListExtensions::Shuffle(small);
        for (int i = 0; i < 3; ++i) ++seen[{small[static_cast<std::size_t>(i)], i}];
    }
    EXPECT_EQ(seen.size(), 9u);
    for (const auto& [key, count] : seen) EXPECT_GT(count, 120) << key.first << "@" << key.second;
}

TEST(ExtensionsTest, JoinedTextsAndMapAdds) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(ArrayAndListExtensions::ToString(&numbers, ", "), "1, 2, 3");
    EXPECT_EQ(ArrayAndListExtensions::ToString(&numbers, '|'), "1|2|3");
    // The element type is spelled out because nullptr gives the template nothing to deduce it
    // from. A null list joins to an empty text.
    EXPECT_EQ(ArrayAndListExtensions::ToString<int>(nullptr, ","), "");
    std::map<std::string, int> map{{"a", 1}};
    // A refused add leaves the stored 1 alone, while AddOrUpdate below overwrites the same key
    // with 9.
    EXPECT_FALSE(DictionaryExtenstions::AddIfKeyNotPresent(map, std::string("a"), 5));
    EXPECT_EQ(map["a"], 1);
    EXPECT_TRUE(DictionaryExtenstions::TryAddKey(map, std::string("b"), 2));
    DictionaryExtenstions::AddOrUpdate(map, std::string("a"), 9);
    EXPECT_EQ(map["a"], 9);
}

class SceneExtensionsTest : public testing_support::RuntimeTest {};

TEST_F(SceneExtensionsTest, BreadthFirstWalkLayersAndMissingComponents) {
    engine::GameObject* root = engine::GameObject::create("root");
    engine::GameObject* a = engine::GameObject::create("A", root);
    engine::GameObject::create("B", root);
    engine::GameObject::create("A1", a);
    std::vector<std::string> order;
    // Siblings come before grandchildren: B is visited ahead of A1, where a depth-first walk would
    // give root, A, A1, B.
    SceneObjectExtensions::IterateSceneObject(root, [&](engine::GameObject* o) { order.push_back(o->name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "A", "B", "A1"}));
    SceneObjectExtensions::SetAllLayer(root, 5);
    // The child of A is A1, two levels below the root, so the layer has to reach the whole subtree
    // and not just the direct children.
    EXPECT_EQ(a->child(0)->layer(), 5);
    EXPECT_EQ(SceneObjectExtensions::rectTransform(nullptr), nullptr);
    a->transform().set_local_scale({3, 3, 3});
    a->transform().set_local_position({1, 2, 3});
    SceneObjectExtensions::Reset(a);
    EXPECT_EQ(a->transform().local_scale(), engine::Vec3::one());
    EXPECT_EQ(a->transform().local_position(), engine::Vec3());
}

TEST(ExtensionsTest, TimeStampsBothWaysAndBadTextAnswersNone) {
    testing_support::LogCapture log;
    const auto one_second = Morvik::DateTime::FromDate(1970, 1, 1, 0, 0, 1);
    ASSERT_TRUE(one_second);
    // The stamp counts milliseconds from the start of 1970, so one second later reads 1000. The
    // way back yields an optional, which is compared with the optional from FromDate.
    EXPECT_EQ(DateTimeExtensions::ToTimeStamp(*one_second), "1000");
    EXPECT_EQ(DateTimeExtensions::GetTimeFromTimestamp("1000"), one_second);
    // Half a millisecond goes to the even neighbour.
    EXPECT_EQ(DateTimeExtensions::ToTimeStamp(*Morvik::DateTime::FromTicks(Morvik::DateTime::EpochTicks + 5'000)), "0");
    // A millisecond is 10,000 ticks, so 15,000 ticks are 1.5 and go up to the even 2, while the
    // 5,000 above are 0.5 and go down to 0. Cutting off the fraction would give 1 here, and
    // rounding halves up would give 1 above.
    EXPECT_EQ(DateTimeExtensions::ToTimeStamp(*Morvik::DateTime::FromTicks(Morvik::DateTime::EpochTicks + 15'000)),
              "2");
    // The texts fail in different ways: nothing at all, digits with a tail, letters, a number too
    // large for 64 bits, and an exponent form. Each one must also leave one log entry, which makes
    // the 5 counted below.
    for (const char* bad : {"", "12a", "abc", "99999999999999999999", "1e3"})
        EXPECT_EQ(DateTimeExtensions::GetTimeFromTimestamp(bad), std::nullopt) << bad;
    EXPECT_EQ(log.count("GetTimeFromTimestamp"), 5);
    EXPECT_TRUE(Platform::IsLinuxSystem());
}

}  // namespace
