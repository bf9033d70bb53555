/*
 * Checks the application manager from its first frame to quitting: the order of its start steps,
 * its per-frame callbacks, and the events it sends when the engine reports pause, focus or quit. A
 * test manager records its start steps, while a listener on the global event system turns each
 * event into text, so that order and arguments can be compared together.
 */
#include <gtest/gtest.h>

#include "framework/core/app/AbstractApplicationMgr.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/ports/ApplicationLanguage.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::EngineEventID;
using Morvik::EventParams;

struct TestAppMgr final : Morvik::AbstractApplicationMgr<TestAppMgr> {
    std::vector<std::string> steps;
    bool handlerAtFirstStep = false;
    int languageStartsAtFirstStep = 0;
    // The two values are sampled inside the first step because looking after start-up could not
    // show whether the main thread handler and the language came before it.
    void InitThirdLibConfig() override {
        steps.push_back("third");
        handlerAtFirstStep = engine::GameObject::find_object_of_type<Morvik::MainThreadHandler>() != nullptr;
        languageStartsAtFirstStep = Morvik::ApplicationLanguage::standIn().initCount();
    }
    void InitAppEnvironment() override { steps.push_back("environment"); }
    void StartGame() override { steps.push_back("game"); }
};

// No test creates this before quitting, so asking for it then shows that a new singleton is
// refused.
struct NeverMade final : Morvik::TMonoSingleton<NeverMade> {};

class ApplicationMgrTest : public testing_support::RuntimeTest {
protected:
    // The quit flag is static; left set, it would make singletons in later tests come back null.
    ~ApplicationMgrTest() override { Morvik::MonoSingleton::set_isApplicationQuit(false); }
};

TEST_F(ApplicationMgrTest, StartRunsTheStepsInOrderAfterTheQueueAndLanguage) {
    const int languageStarts = Morvik::ApplicationLanguage::standIn().initCount();
    TestAppMgr* app = TestAppMgr::S();
    ASSERT_TRUE(app);
    step();
    EXPECT_EQ(app->steps, (std::vector<std::string>{"third", "environment", "game"}));
    EXPECT_TRUE(app->handlerAtFirstStep);
    EXPECT_EQ(app->languageStartsAtFirstStep, languageStarts + 1);
    int updates = 0, guiPasses = 0;
    // Set after the first frame, so the two frames below give exactly two calls each. The
    // unchanged three steps show that start-up does not repeat.
    app->onApplicationUpdate = [&updates] { ++updates; };
    app->onApplicationOnGUI = [&guiPasses] { ++guiPasses; };
    step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(guiPasses, 2);
    EXPECT_EQ(app->steps.size(), 3u);
}

TEST_F(ApplicationMgrTest, PauseFocusAndQuitBecomeEventsInOrder) {
    TestAppMgr::S();
    step();
    std::vector<std::string> events;
    // Writes the key followed by its boolean argument, as in "1000004[true]"; an event without
    // arguments, such as quit, leaves the bare number.
    Morvik::OnEvent listener(Morvik::CallableToken(&events), [&events](int key, const EventParams& params) {
        std::string text = std::to_string(key);
        if (!params.empty()) text += std::any_cast<bool>(params[0]) ? "[true]" : "[false]";
        events.push_back(text);
    });
    auto* bus = Morvik::EventSystem::S();
    for (EngineEventID key : {EngineEventID::OnApplicationFocusChange, EngineEventID::OnApplicationPauseChange,
                              EngineEventID::OnAfterApplicationPauseChange,
                              EngineEventID::OnAfterApplicationFocusChange, EngineEventID::OnApplicationQuit})
        bus->Register(key, listener);

    // Every notice yields two events with the same value, the change first and its "after" event
    // second. Pausing gives 1000004 then 1000005, and losing focus gives 1000003 then 1000006.
    runtime().send_application_pause(true);
    runtime().send_application_pause(false);
    runtime().send_application_focus(false);
    EXPECT_EQ(events, (std::vector<std::string>{"1000004[true]", "1000005[true]", "1000004[false]", "1000005[false]",
                                                "1000003[false]", "1000006[false]"}));
    events.clear();
    runtime().send_application_quit();
    EXPECT_EQ(events, std::vector<std::string>{"1000007"});
    EXPECT_TRUE(Morvik::MonoSingleton::isApplicationQuit());
    EXPECT_EQ(NeverMade::S(), nullptr);
    EXPECT_NE(TestAppMgr::S(), nullptr);  // a live instance is still answered
    // The listener refers to the local events list, so it has to leave the shared bus before that
    // list goes out of scope.
    for (EngineEventID key : {EngineEventID::OnApplicationFocusChange, EngineEventID::OnApplicationPauseChange,
                              EngineEventID::OnAfterApplicationPauseChange,
                              EngineEventID::OnAfterApplicationFocusChange, EngineEventID::OnApplicationQuit})
        bus->UnRegister(key, listener);
}

}  // namespace
