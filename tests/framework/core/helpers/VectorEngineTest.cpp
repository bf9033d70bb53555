/*
 * Exercises a nearest-neighbour search over weighted vectors. Points go in through AddSourceData;
 * Query scores them against a target, sorts them and returns the one with the lowest score, after
 * which GetData reads the others in sorted order. The scores are stored in the points themselves,
 * so a new sort replaces them. The last test drives the same search from a scene component.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/helpers/VectorEngine.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::VectorData;
using Morvik::VectorDataTester;
using Morvik::VectorEngine;

std::shared_ptr<VectorDataTester> Point(const char* name, float a, float b, float c) {
    return std::make_shared<VectorDataTester>(name, a, b, c);
}

// The engine hands back base pointers, so the name needs a downcast. A null pointer or another
// type gives empty text.
std::string NameOf(const VectorEngine::DataPtr& data) {
    auto* point = dynamic_cast<VectorDataTester*>(data.get());
    return point ? point->name : "";
}

TEST(VectorEngineTest, EmptyEngineAnswersNone) {
    VectorEngine engine(3);
    EXPECT_EQ(engine.Query(VectorDataTester("t", 1, 2, 3)), nullptr);
    EXPECT_EQ(engine.count(), 0);
    EXPECT_EQ(engine.diamensionWeight(), (std::vector<float>{1, 1, 1}));
}

TEST(VectorEngineTest, WeightsShapeTheDistance) {
    VectorEngine engine(3, {1, 0, 0});
    // The null entry is skipped, which is why the count is 3. With weights 1, 0, 0 both "up" and
    // "down" are at distance 0, and their order is left open.
    engine.AddSourceData({Point("up", 1, 5, 0), Point("down", 1, -9, 0), Point("far", 4, 0, 0), nullptr});
    EXPECT_EQ(engine.count(), 3);
    const VectorDataTester target("t", 1, 0, 0);
    auto nearest = engine.Query(target);
    EXPECT_TRUE(NameOf(nearest) == "up" || NameOf(nearest) == "down");
    EXPECT_FLOAT_EQ(engine.GetData(0)->vectorScore(), 0);
    EXPECT_FLOAT_EQ(engine.GetData(1)->vectorScore(), 0);
    EXPECT_EQ(NameOf(engine.GetData(2)), "far");
    EXPECT_FLOAT_EQ(engine.GetData(2)->vectorScore(), 9);
    EXPECT_EQ(engine.GetData(-1), nullptr);
    EXPECT_EQ(engine.GetData(3), nullptr);

    engine.SetDiamensionWeight({1, 1, 1});
    // New weights take effect at the next sort. The squared distances are now 25 for "up", 81 for
    // "down" and 9 for "far", which moves to the front.
    engine.SortData(target);
    EXPECT_EQ(NameOf(engine.GetData(0)), "far");
    EXPECT_FLOAT_EQ(engine.SqrMagnitude(target, VectorDataTester("s", 3, 1, 2)), 4 + 1 + 4);
}

TEST(VectorEngineTest, ShorterVectorsCountOnlyTheSharedDimensions) {
    VectorEngine engine(3, {2});  // the missing weights weigh 1
    VectorData flat;              // two dimensions
    flat.Set(0, 1);
    flat.Set(1, 1);
    EXPECT_FALSE(flat.Set(2, 1));
    EXPECT_EQ(flat[5], 0);
    // The third axis is left out because the source has two: 2 * (3 - 1)² + 1 * (3 - 1)² = 12.
    EXPECT_FLOAT_EQ(engine.SqrMagnitude(VectorDataTester("t", 3, 3, 3), flat), 2 * 4 + 4);
}

TEST(VectorEngineTest, AdjustValueReshapesScores) {
    struct Negated : VectorData {
        float AdjustValue(float v) override { return -v; }
    };
    struct Broken : VectorData {
        float AdjustValue(float) override { return std::numeric_limits<float>::quiet_NaN(); }
    };
    VectorEngine engine(2);
    auto nearByDistance = std::make_shared<VectorData>();
    auto farByDistance = std::make_shared<Negated>();
    farByDistance->Set(0, 10);
    // The broken point is added first on purpose. NaN compares false with every number, yet it has
    // to end up last and not disturb the order of the others.
    engine.AddSourceData({std::make_shared<Broken>(), nearByDistance, farByDistance});
    VectorData origin;
    EXPECT_EQ(engine.Query(origin), farByDistance);  // score −100
    EXPECT_EQ(engine.GetData(1), nearByDistance);
    EXPECT_TRUE(std::isnan(engine.GetData(2)->vectorScore()));
}

TEST(VectorEngineTest, RatioScores) {
    struct Case {
        float target, source, expected;
    };
    for (Case c : {Case{1, 2, 0}, Case{9, 10, 90}, Case{11, 10, 200}, Case{15, 10, 0}, Case{3, 1, 100}}) {
        EXPECT_NEAR(VectorEngine::CalculateSingleAxis(c.target, c.source), c.expected, 1e-3) << c.target;
    }
    VectorEngine engine(2, {1, 1});
    VectorData target, source;
    target.Set(0, 9);  // ratio 0.9: 90 + 1
    source.Set(0, 10);
    target.Set(1, 1);  // ratio 0.5: nothing
    source.Set(1, 2);
    // Unlike SqrMagnitude, a higher result here means a closer match.
    EXPECT_NEAR(engine.SqrMagnitude2(target, source), 91, 1e-3);
}

class VectorEngineTesterTest : public testing_support::RuntimeTest {};

TEST_F(VectorEngineTesterTest, LogsTheThreeNearestWhenSwitchedOn) {
    auto* object = engine::GameObject::create("Tester");
    auto* tester = object->add_component<Morvik::VectorEngineTester>();
    // The component has its engine and points after this first step, so the pointer is checked
    // before use.
    step();
    ASSERT_NE(tester->vectorEngine(), nullptr);
    EXPECT_EQ(tester->vectorEngine()->count(), 15);
    tester->m_TargetValue = {2, 2, 0};
    // Acts as a one-shot switch: the next step logs the result and clears it again.
    tester->m_Debug = true;
    step();
    EXPECT_FALSE(tester->m_Debug);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Result: X2Y2"), 1);
    EXPECT_EQ(tester->Nearest(1), std::vector<std::string>{"X2Y2"});
}

}  // namespace
