/*
 * Behaviour of the small panels: their hooks wire buttons, send banner events, start fades or pass
 * on a sorting order, while their field tables let a template fill the widget references.
 * RegisterSmallPanels must run before templates can name these classes. It registers the shared UI
 * components, then the panel types, then the mask's record, which ExitPanel needs when it opens
 * its mask.
 */
#include "framework/ui/panels/SmallPanels.h"

#include <mutex>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

namespace {

// The base panel's fields come first and the class's own are appended, so a template can still set
// what AbstractPanel declares.
engine::FieldTable With(engine::FieldTable own) {
    engine::FieldTable fields = AbstractPanel::PanelFields();
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

}  // namespace

void ExitPanel::OnUIInit() {
    // Both buttons are optional: a template without one leaves that action unwired.
    if (engine::Button* ok = m_OkButton.get())
        ok->on_click().add_listener([] { engine::Runtime::get().application().quit(); }, this);
    if (engine::Button* cancel = m_CancelButton.get())
        cancel->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

void ExitPanel::OnOpen() { SendEvent(EngineEventID::OnNeedHideBanner); }

void ExitPanel::OnClose() { SendEvent(EngineEventID::OnNeedShowBanner); }

// The offset of -1 places the mask below this panel.
void ExitPanel::OnPanelOpen(const EventParams&) { OpenDependPanel(EngineUI::MaskPanel, -1, EventParams{}); }

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable ExitPanel::Fields() {
    return With({engine::field("m_OkButton", &ExitPanel::m_OkButton),
                 engine::field("m_CancelButton", &ExitPanel::m_CancelButton)});
}

void MyMaskPanel::OnOpen() {
    engine::Image* bg = m_BgImage.get();
    if (!bg) return;
    engine::Color color = bg->color();
    // Alpha restarts at 0 on each open, because the tween is given only its target; red, green and
    // blue keep the template's values.
    color.a = 0;
    bg->set_color(color);
    engine::tween::fade(*bg, FADE_ALPHA, FADE_SECONDS);
}

void MyMaskPanel::OnClose() {
    if (engine::Image* bg = m_BgImage.get()) engine::tween::fade(*bg, 0, FADE_SECONDS);
}

engine::FieldTable MyMaskPanel::Fields() { return With({engine::field("m_BgImage", &MyMaskPanel::m_BgImage)}); }

void WaitUIMaskPanel::OnPanelOpen(const EventParams& args) {
    // Cleared first, so that an instance opened again without a listener does not go on calling
    // the previous one.
    m_OnSortingLayerUpdateListener = nullptr;
    if (!args.empty())
        if (const auto* listener = std::any_cast<SortingLayerListener>(&args[0]))
            m_OnSortingLayerUpdateListener = *listener;
    // Reports the current order at once, without waiting for the next re-sort.
    OnSortingLayerUpdate();
}

void WaitUIMaskPanel::OnSortingLayerUpdate() {
    if (m_OnSortingLayerUpdateListener) m_OnSortingLayerUpdateListener(m_SortingOrder);
}

engine::FieldTable ScriptPanel::Fields() { return With({engine::field("m_ScriptName", &ScriptPanel::m_ScriptName)}); }

void RegisterSmallPanels() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<ExitPanel>("ExitPanel", ExitPanel::Fields());
        ComponentRegistry::register_type<MaskPanel>("MaskPanel", MaskPanel::Fields());
        ComponentRegistry::register_type<MyMaskPanel>("MyMaskPanel", MyMaskPanel::Fields());
        ComponentRegistry::register_type<WaitUIMaskPanel>("WaitUIMaskPanel", WaitUIMaskPanel::Fields());
        ComponentRegistry::register_type<ScriptPanel>("ScriptPanel", ScriptPanel::Fields());
    });
    // Runs on every call, outside the once block, and keeps a prefix set earlier. With this
    // default, the name "Framework/MaskPanel" outside bundle mode becomes
    // "Resources/UI/Panels/Framework/MaskPanel".
    if (PanelData::PREFIX_PATH.empty()) PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    if (!UIDataTable::Get(EngineUI::MaskPanel))
        UIDataTable::AddPanelData(EngineUI::MaskPanel, typeid(MaskPanel), "Framework/MaskPanel", true, 1);
}

}  // namespace Morvik
