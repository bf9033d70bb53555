/*
 * Opens one of three cash-reward views over the test panel, each driven by a frame hook that
 * counts its own calls. The developer panel needs one step; the scenes need two, a handler
 * registered at call 5 and the view shown at call 60, which leaves the page time to load.
 */
#include "app/demo/CashRewardDemo.h"

#include <memory>

#include "app/demo/TestPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/cash_reward/FloatSceneViewer.h"
#include "framework/cash_reward/OXSceneHandlers.h"
#include "framework/cash_reward/RichOXDemo.h"
#include "framework/cash_reward/RichOXMgr.h"

namespace Tallowin::App {

bool start_cash_reward_demo(engine::Runtime& runtime, std::string_view what) {
    if (what == "ox-dev") {
        Morvik::TestPanel::ShowDemo();
        auto frame = std::make_shared<int>(0);
        runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame] {
            // Testing for equality keeps the panel from being asked for again on call 6 and after.
            if (++*frame == 5) Morvik::RichOXDemo::ShowIfDebug();
        });
        return true;
    }
    const bool dialog = what == "ox-dialog";
    if (!dialog && what != "ox-float") return false;
    Morvik::TestPanel::ShowDemo();
    auto frame = std::make_shared<int>(0);
    // Shared by the hook's calls: set at call 5, read at call 60. The pointer does not own the
    // component, which belongs to its game object.
    auto viewer = std::make_shared<Morvik::FloatSceneViewer*>(nullptr);
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame, viewer, dialog] {
        Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S();
        ++*frame;
        if (*frame == 5) {
            if (dialog) {
                ox->AddSceneHandler("sign_dialog", "ox_h5_sign", "DialogScene", 600, 800);
                return;
            }
            ox->AddSceneHandler("hongbao_float", "ox_h5_hongbao", "FloatScene", 110, 110);
            engine::GameObject* object = engine::GameObject::create("FloatEntrance");
            object->add_component<engine::Image>();
            *viewer = object->add_component<Morvik::FloatSceneViewer>();
            (*viewer)->SetFloatSceenHandler(ox->GetFloatSceneHandler("hongbao_float"));
            (*viewer)->Load();
        } else if (*frame == 60) {
            if (dialog) {
                // With no handler at call 60 nothing is shown, and no later call tries again.
                if (auto handler = ox->GetDialogSceneHandler("sign_dialog")) handler->Show();
            } else if (*viewer) {
                (*viewer)->SetPositionRelative(1, 24, 320);
                (*viewer)->Show();
            }
        }
    });
    return true;
}

}  // namespace Tallowin::App
