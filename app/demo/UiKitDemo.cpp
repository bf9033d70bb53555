/*
 * Turns a demo name into something visible on the scene. start_ui_demo first offers the name to
 * the demos that have their own start functions, then goes through its own list. There, most
 * branches register panels at once and leave the actual showing in a callback, which a frame hook
 * runs later. The warehouse panel closes in two steps: its button starts the hide animation, and
 * the end of that animation closes the panel.
 */
#include "app/demo/UiKitDemo.h"

#include <functional>
#include <memory>
#include <mutex>

#include "app/demo/AdDemo.h"
#include "app/demo/CashRewardDemo.h"
#include "app/demo/CrossPromotionDemo.h"
#include "app/demo/JackpotDemo.h"
#include "app/demo/MeshFxDemo.h"
#include "app/demo/QRCodeDemoPanel.h"
#include "app/demo/RedPointDemo.h"
#include "app/demo/TestPanel.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "framework/ui/dialogs/MsgBox.h"
#include "framework/ui/localisation/TDLanguageTable.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Tallowin::App {

void WarehouseDemoPanel::Register() {
    // The component type is registered once per process, while the table row is looked up on every
    // call, so a second call adds no duplicate and a row that has gone from the table is added
    // again.
    static std::once_flag once;
    std::call_once(
        once, [] { engine::ComponentRegistry::register_type<WarehouseDemoPanel>("WarehouseDemoPanel", Fields()); });
    if (!Morvik::UIDataTable::Get(UIID))
        Morvik::UIDataTable::AddPanelData(UIID, typeid(WarehouseDemoPanel), "Test/WarehouseDemoPanel", true, 0);
}

engine::FieldTable WarehouseDemoPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &WarehouseDemoPanel::m_BtnClose));
    return fields;
}

void WarehouseDemoPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    // Only starts the hiding. Calling CloseSelfPanel here would cut the animation off;
    // OnPanelHideComplete does that afterwards.
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { HideSelfWithAnim(); }, this);
}

void WarehouseDemoPanel::BeforDestroy() {
    if (engine::Button* close = m_BtnClose.get()) close->on_click().remove_listeners(this);
    AbstractAnimPanel::BeforDestroy();
}

// The second half of closing: reached when the hide has finished, however it was started. The base
// class handles the end of the hide before the panel closes itself.
void WarehouseDemoPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

bool is_ui_demo(std::string_view what) {
    // Kept by hand beside the branches of start_ui_demo and the start functions it calls. A new
    // demo needs its name here too, or is_ui_demo denies a name that start_ui_demo would accept.
    static constexpr std::string_view kNames[] = {
        "toast",         "msgbox",         "exit",           "anim-panel", "qr",
        "cross-promo",   "meshfx",         "transition",     "redpoint",   "credit-login",
        "credit-logout", "credit-privacy", "credit-connect", "ad-wait",    "ad-overlay",
        "ox-dialog",     "ox-float",       "ox-dev",         "jackpot"};
    for (std::string_view name : kNames)
        if (what == name) return true;
    return false;
}

bool start_ui_demo(engine::Runtime& runtime, std::string_view what) {
    // A true result means that the demo has taken the name and arranged its own showing, so the
    // search ends there and the hook at the bottom is not added.
    if (start_meshfx_demo(runtime, what)) return true;
    if (start_redpoint_demo(runtime, what)) return true;
    if (start_ad_demo(runtime, what)) return true;
    if (start_cash_reward_demo(runtime, what)) return true;
    if (start_jackpot_demo(runtime, what)) return true;
    using Morvik::TDLanguageTable;
    std::function<void()> show;
    // Counted in EarlyUpdate calls. The test panel is opened right away, so by the tenth update it
    // has had some frames to appear under the toast or box. "anim-panel" has nothing beneath it
    // and lowers this to 2.
    int at_frame = 10;
    if (what == "toast") {
        Morvik::TestPanel::ShowDemo();
        show = [] { Morvik::FloatMessage::S()->ShowMsg(TDLanguageTable::Get("Toast_Welcome")); };
    } else if (what == "msgbox") {
        Morvik::TestPanel::ShowDemo();
        show = [] {
            Morvik::MsgBox::S()->Show(TDLanguageTable::Get("MsgBox_Title"), TDLanguageTable::Get("Exit_Confirm"), true,
                                      Morvik::MsgBoxUIStyle::Default, {}, {}, TDLanguageTable::Get("MsgBox_Ok"),
                                      TDLanguageTable::Get("MsgBox_Cancel"));
        };
    } else if (what == "exit") {
        Morvik::TestPanel::ShowDemo();
        Morvik::RegisterSmallPanels();
        // The row may already be there, from an earlier call or another registration, and is then
        // left as it is.
        if (!Morvik::UIDataTable::Get(Morvik::EngineUI::ExitPanel))
            Morvik::UIDataTable::AddPanelData(Morvik::EngineUI::ExitPanel, typeid(Morvik::ExitPanel),
                                              "Framework/ExitPanel", true, 0);
        show = [] { Morvik::UIMgr::S()->OpenPanel(Morvik::EngineUI::ExitPanel); };
    } else if (what == "anim-panel") {
        WarehouseDemoPanel::Register();
        at_frame = 2;
        show = [] { Morvik::UIMgr::S()->OpenPanel(WarehouseDemoPanel::UIID); };
    } else if (what.rfind("credit-", 0) == 0) {
        // The credit layer's small panels over the test panel, as a player meets them.
        Morvik::TestPanel::ShowDemo();
        Morvik::RegisterCreditPanelComponents();
        Morvik::CreditMgr::S()->RegisterPanels();
        const Morvik::CreditUI id = what == "credit-login"     ? Morvik::CreditUI::CreditLoginPanel
                                    : what == "credit-logout"  ? Morvik::CreditUI::CreditLogoutPanel
                                    : what == "credit-privacy" ? Morvik::CreditUI::CreditPrivacyPanel
                                                               : Morvik::CreditUI::CreditServerConnectPanel;
        // Captures the chosen id by value. The callback runs frames later, when the characters
        // behind the string_view may be gone, so the name has to be resolved before this point.
        show = [id] { Morvik::UIMgr::S()->OpenTopPanel(id); };
    } else if (what == "cross-promo") {
        // Gets the runtime itself and returns early, because show stays empty on this branch and
        // must not reach the hook below. The "qr" branch does the same.
        ShowCrossPromotionDemo(runtime);
        return true;
    } else if (what == "qr") {
        QRCodeDemoPanel::ShowDemo(runtime);
        return true;
    } else {
        // Leaves before the hook is added, so an unknown name never leads to a call of an empty
        // show.
        return false;
    }
    auto frame = std::make_shared<int>(0);
    // Everything is captured by value, since the hook outlives this call. Equality, not >=, makes
    // show run a single time although the hook is called on every update.
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame, at_frame, show] {
        if (++*frame == at_frame) show();
    });
    return true;
}

}  // namespace Tallowin::App
