// The start-up's own rules: the new-day check compares whole local dates,
// and the developer keys exist only outside release builds.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/actor/AbstractModuleMgr.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "game/start/GameplayMgr.h"
#include "game/start/InputModule.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CustomExtensions;
using Morvik::DateTime;
using Tallowin::Game::IsSameLocalDay;

// The result of FromDate is dereferenced unchecked, so callers pass only dates that exist. Noon is
// the default for cases where the hour plays no part.
std::string Stamp(int year, int month, int day, int hour = 12) {
    return CustomExtensions::GetTimeStamp(*DateTime::FromDate(year, month, day, hour));
}

// Stamps 22 hours apart on one date count as the same day, while 23:00 and the next 0:00, one hour
// apart, do not. A last stamp that holds no date counts as another day.
TEST(NewDayCheckTest, ComparesWholeLocalDates) {
    struct Case {
        std::string last, now;
        bool same;
    };
    const Case cases[] = {
        {Stamp(2026, 3, 10, 1), Stamp(2026, 3, 10, 23), true},
        {Stamp(2026, 12, 31), Stamp(2027, 1, 1), false},
        {Stamp(2026, 3, 10), Stamp(2027, 3, 10), false},  // the same day of another year is a new day
        {Stamp(2026, 3, 10, 23), Stamp(2026, 3, 11, 0), false},
        {"0", Stamp(2026, 1, 1), false},
        {"not a stamp", Stamp(2026, 1, 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSameLocalDay(c.last, c.now), c.same) << c.last << " " << c.now;
}

class InputModuleTest : public testing_support::RuntimeTest {
protected:
    // The mode is set on a shared instance, so it is reset here to keep it from reaching the next
    // test.
    ~InputModuleTest() override { Morvik::AppConfig::Reset(); }
    // Builds a new InputModule on each call, so the mode must be set first. A keyboard of another
    // type gives -1, which cannot pass for "no monitors".
    int Monitors() {
        auto* game = engine::GameObject::create("Game")->add_component<Morvik::AbstractModuleMgr>();
        auto* input = game->AddCom<Tallowin::Game::InputModule>();
        auto* keyboard = dynamic_cast<Morvik::KeyboardInputter*>(input->keyboardInputter());
        return keyboard ? keyboard->monitorCount() : -1;
    }
};

TEST_F(InputModuleTest, DeveloperKeysOnlyOutsideReleaseMode) {
    Morvik::AppConfig::S()->set_appMode(Morvik::APP_MODE::ReleaseMode);
    EXPECT_EQ(Monitors(), 0);
    Morvik::AppConfig::S()->set_appMode(Morvik::APP_MODE::DebugMode);
    EXPECT_EQ(Monitors(), 7);
}

}  // namespace
