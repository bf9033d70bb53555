/*
 * Gives each of the four activities its native scene handler, starts the loads and then announces
 * that the activities exist. Handlers come from RichOXMgr by key, so that manager must be able to
 * supply them before Init runs.
 */
#include "framework/cash_reward/ActivityMgr.h"

#include "framework/cash_reward/RichOXMgr.h"
#include "framework/core/events/EventKeyRanges.h"
#include "framework/core/events/EventSystem.h"

namespace Morvik {

void AbstactActivity::SetFloatHandler(const std::shared_ptr<IOXSceneHandler>& handler) {
    // A handler of another kind casts to null, which also clears the one set before.
    floatSceneHandler = std::dynamic_pointer_cast<FloatSceneHandler>(handler);
}

void AbstactActivity::SetDialogHandler(const std::shared_ptr<IOXSceneHandler>& handler) {
    dialogSceneHandler = std::dynamic_pointer_cast<DialogSceneHandler>(handler);
}

void AbstactActivity::SetNativeHandler(const std::shared_ptr<IOXSceneHandler>& handler) {
    nativeSceneHandler = std::dynamic_pointer_cast<NativeSceneHandler>(handler);
}

void AbstactActivity::Load() {
    if (floatSceneHandler) floatSceneHandler->Load();
    if (dialogSceneHandler) dialogSceneHandler->Load();
    if (nativeSceneHandler) nativeSceneHandler->Load();
}

bool AbstactActivity::IsFloatLoad() const { return floatSceneHandler && floatSceneHandler->floatSceneLoaded(); }

void ActivityMgr::Init() {
    auto bind = [](std::unique_ptr<AbstactActivity>& activity, const char* key) {
        activity = std::make_unique<AbstactActivity>();
        // Without a native handler for the key the activity still exists, and its Load does
        // nothing.
        activity->SetNativeHandler(RichOXMgr::S()->GetNativeSceneHandler(key));
        activity->Load();
    };
    bind(cclActivity, OXKey::ccl_float);
    bind(jinzhuActivity, OXKey::jinzhu_float);
    bind(jggActivity, OXKey::jgg_float);
    bind(mrfhActivity, OXKey::mrfh_float);
    // Sent last, so listeners find all four activities already bound.
    EventSystem::S()->Send(ActivityEventID::Init);
}

}  // namespace Morvik
