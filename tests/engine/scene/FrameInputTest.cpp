// Input that arrives at the start of a frame (the SDL event pump, a script)
// is seen by that frame's updates, not the next frame's.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/support/TestSupport.h"

namespace {

struct PointerWatcher : engine::Component {
    std::vector<std::int64_t> downFrames;
    std::vector<std::int64_t> upFrames;
    void Update() override {
        engine::Runtime& rt = engine::Runtime::get();
        if (rt.input().pointer_down_this_frame()) downFrames.push_back(rt.clock().frame_count());
        if (rt.input().pointer_up_this_frame()) upFrames.push_back(rt.clock().frame_count());
    }
};

class FrameInputTest : public testing_support::RuntimeTest {};

TEST_F(FrameInputTest, ATapActsInTheFrameItArrivesIn) {
    auto* watcher = engine::GameObject::create("Watcher")->add_component<PointerWatcher>();
    step();
    std::int64_t arrived = -1;
    const int hook = runtime().add_hook(engine::Runtime::Phase::Input, [&] {
        if (arrived < 0) {
            arrived = runtime().clock().frame_count();
            runtime().input().queue_tap({100, 200});
        }
    });
    step(3);
    runtime().remove_hook(hook);
    ASSERT_GE(arrived, 0);
    EXPECT_EQ(watcher->downFrames, std::vector<std::int64_t>{arrived});
    EXPECT_EQ(watcher->upFrames, std::vector<std::int64_t>{arrived + 1});  // a tap's up half comes a frame later
}

}  // namespace
