// Game utilities: the active-flag setter, unique values, period ends, level
// formulas, random picks, and the entity frame's life cycle.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/core/util/EntityFrame.h"
#include "game/core/util/UtilTools.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;
using Morvik::BigInteger;
using Morvik::DateTime;

namespace {

class UtilToolsTest : public testing_support::RuntimeTest {};

TEST_F(UtilToolsTest, SetObjActiveWritesOnlyTheOwnFlagAndOnlyOnChange) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    engine::GameObject* child = engine::GameObject::create("Child", parent);
    parent->set_active(false);
    // The child's own flag is still set although the parent hides it. Comparing with
    // active_in_hierarchy instead would see a difference here and write the flag without need.
    UtilTools::SetObjActive(child, true);  // already set: inactive only through the parent
    EXPECT_TRUE(child->active_self());
    EXPECT_FALSE(child->active_in_hierarchy());
    UtilTools::SetObjActive(child, false);
    EXPECT_FALSE(child->active_self());
    // A null object is accepted and ignored.
    UtilTools::SetObjActive(nullptr, true);
}

TEST_F(UtilToolsTest, RemoveAllSameKeepsSinglesFromTheBack) {
    // A value that occurs more than once is dropped entirely, not cut down to one copy. The 2
    // goes, and the remaining 1 and 3 come out from the back as 3, 1.
    EXPECT_EQ(UtilTools::RemoveAllSame({1, 2, 2, 3, 2}), (std::vector<int>{3, 1}));
    EXPECT_TRUE(UtilTools::RemoveAllSame({}).empty());
}

TEST_F(UtilToolsTest, PeriodsEndAtTheNextStart) {
    auto at = [](int y, int mo, int d, int h = 0, int mi = 0) { return *DateTime::FromDate(y, mo, d, h, mi); };
    struct Case {
        TimeType type;
        DateTime now, end;
    };
    // An end is the first moment of the next period, so 14:25 ends at 15:00. Weeks end on a
    // Monday, but Sunday the 27th already belongs to the week ending on 4 January, while Saturday
    // the 26th ends on the 28th. Seasons are calendar quarters: August runs to 1 October.
    const Case cases[] = {
        {TimeType::Hours, at(2026, 12, 30, 14, 25), at(2026, 12, 30, 15)},
        {TimeType::Day, at(2026, 12, 30, 14, 25), at(2026, 12, 31)},
        {TimeType::Week, at(2026, 12, 27, 9), at(2027, 1, 4)},     // a Sunday: the Monday eight days later
        {TimeType::Week, at(2026, 12, 28, 9), at(2027, 1, 4)},     // a Monday: the following Monday
        {TimeType::Week, at(2026, 12, 26, 23), at(2026, 12, 28)},  // a Saturday
        {TimeType::Month, at(2027, 2, 10), at(2027, 3, 1)},
        {TimeType::Month, at(2026, 12, 31, 23, 59), at(2027, 1, 1)},
        {TimeType::Season, at(2026, 8, 15), at(2026, 10, 1)},
        {TimeType::Season, at(2026, 12, 1), at(2027, 1, 1)},
        {TimeType::Year, at(2026, 3, 3), at(2027, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToDateText() + " type " + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(UtilTools::GetTimeEndByType(c.type, c.now), c.end);
    }
}

TEST_F(UtilToolsTest, LevelFormulas) {
    const std::vector<BigInteger> args{BigInteger(100), BigInteger(10), BigInteger(3)};
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(7, 1, &args), BigInteger(100));
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(7, 2, &args), BigInteger(110));
    // In formula 7 level 1 is the base, and each further step is larger by the third argument: 100
    // + 10 + 13 + 16 = 139 at level 4.
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(7, 4, &args), BigInteger(100 + 30 + 9));
    // Here the step is already counted at level 1, so level 5 is 100 + 5 * 10.
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(1, 5, &args), BigInteger(150));
    // Formula 2 has the growing steps of formula 7 but takes one at level 1 too, so its level 3
    // equals level 4 there, 139.
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(2, 3, &args), BigInteger(100 + 10 + 13 + 16));
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(3, 1, &args), BigInteger((1024 + 3) * 100));  // 2^10
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(4, 1, &args), BigInteger(100 + 10 * (1 + 15)));
    const std::vector<BigInteger> two{BigInteger(1), BigInteger(2)};
    // Short argument lists, formula 5 and a null list all give zero instead of failing.
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(7, 2, &two), BigInteger(0));  // too few arguments
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(5, 2, &args), BigInteger(0));
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(1, 2, nullptr), BigInteger(0));
}

TEST_F(UtilToolsTest, RandomPicksStayInsideTheirSource) {
    const std::vector<int> picked = UtilTools::GetRandomArray(5, 10, 15);
    // Five picks from the five values 10 to 14 must bring each one once: the upper bound is left
    // out and no value repeats. Six picks cannot be met and give an empty list.
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()), (std::set<int>{10, 11, 12, 13, 14}));
    EXPECT_TRUE(UtilTools::GetRandomArray(6, 10, 15).empty());
    // The overload that takes a list reports too large a request as an empty optional, and logs
    // it.
    EXPECT_FALSE(UtilTools::GetRandomArray(std::vector<int>{1, 2}, 3).has_value());
    EXPECT_EQ(m_log.count("tempLst.Count = 2  sum = 3"), 1);
    std::vector<int> shuffled = UtilTools::GetDisturbArray({4, 5, 6, 7});
    // The order is random, so sorting first leaves only the question whether any element was lost
    // or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{4, 5, 6, 7}));
    for (int i = 0; i < 20; ++i) {
        // In contrast to GetRandomArray, the upper bound can be drawn here: 10, 15 and 20 are all
        // valid.
        const int step = CustomRandomHelper::Range(10, 20, 5);
        EXPECT_TRUE(step == 10 || step == 15 || step == 20) << step;
    }
}

TEST_F(UtilToolsTest, SkeletonCallbackRunsEveryLoopUntilReplaced) {
    const char* json = R"({"asset": "SkeletonData", "name": "sprout", "bones": [{"name": "root"}],
        "slots": [{"name": "leaf", "bone": "root"}],
        "animations": {"sway": {"duration": 1}, "ripe": {"duration": 1}}})";
    auto data = engine::SkeletonData::from_json("sprout", nlohmann::json::parse(json), {});
    ASSERT_NE(data, nullptr);
    auto* anim = engine::GameObject::create("Crop")->add_component<engine::SkeletonAnimation>();
    anim->set_skeleton_data(data);
    int sways = 0;
    UtilTools::PlaySkeletonAnimation(anim, "sway", true, [&sways] { ++sways; });
    // 2.5 seconds of a one-second loop complete two rounds; the unfinished third does not count.
    anim->state()->update(2.5f);
    EXPECT_EQ(sways, 2);
    UtilTools::PlaySkeletonAnimation(anim, "ripe", false, nullptr);
    anim->state()->update(2);
    EXPECT_EQ(sways, 2);  // replaced: the sway callback is not heard again
    // Without an animation the call does nothing.
    UtilTools::PlaySkeletonAnimation(nullptr, "sway", true, [&sways] { ++sways; });
}

// Writes each life-cycle call into a journal it does not own, so the journal must outlive the
// component.
class CountingComponent : public BaseComponent {
public:
    explicit CountingComponent(std::vector<std::string>* journal) : m_Journal(journal) {}
    void Start() override { m_Journal->push_back("start"); }
    void Tick(float) override { m_Journal->push_back("tick"); }
    void OnDestory() override { m_Journal->push_back("destroy"); }

private:
    std::vector<std::string>* m_Journal;
};

TEST_F(UtilToolsTest, EntitiesStartTickAndLeave) {
    std::vector<std::string> journal;
    // The manager is shared, so the test compares with the count it found instead of expecting
    // zero.
    const int before = EntityMgr::S()->entityCount();
    auto* entity = new EntityBase();  // the manager owns it
    entity->AddComponent(std::make_unique<CountingComponent>(&journal));
    EXPECT_GE(entity->entityId(), 0);
    EntityMgr::S()->Tick(0.1f);
    EntityMgr::S()->Tick(0.1f);
    EntityBase::DestorySelf(entity);
    EntityMgr::S()->Tick(0.1f);
    // Three manager ticks leave a single "tick": the first one runs Start instead, and the entity
    // gets no tick after DestorySelf. The raw pointer must not be used past that point.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "tick", "destroy"}));
    EXPECT_EQ(EntityMgr::S()->entityCount(), before);
}

TEST_F(UtilToolsTest, NewsHandleRunsOneActionOnAFifthFrame) {
    int runs = 0;
    NewsHandle* news = NewsHandle::S();
    const int id = news->GetActionId();
    news->AddAction([&runs] { ++runs; }, id);
    // Frame 3 is not a multiple of five, so the action keeps waiting. It runs on frame 5 and is
    // then gone, so frame 10 finds nothing left to run.
    news->Update(3);
    EXPECT_EQ(runs, 0);
    news->Update(5);
    news->Update(10);
    EXPECT_EQ(runs, 1);
}

}  // namespace
