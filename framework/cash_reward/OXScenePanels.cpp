/*
 * Fills and places the two panels that draw cash-reward scenes, and registers them with the engine
 * and the panel table. A request struct arrives as the first open argument; OnPanelOpen copies
 * what it needs, and the stored callable later reports the close or the tap. Buttons are wired
 * once in OnUIInit and unwired in BeforDestroy. RegisterCashRewardComponents has to run before
 * these panels can be looked up by id.
 */
#include "framework/cash_reward/OXScenePanels.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/cash_reward/FloatSceneViewer.h"
#include "framework/cash_reward/RichOXDemo.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

constexpr float kReferenceWidth = 720;  // the UI root's reference resolution

// Puts the fields shared by all panels ahead of the panel's own.
engine::FieldTable With(engine::FieldTable own) {
    engine::FieldTable fields = AbstractPanel::PanelFields();
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// Density-independent units to the UI root's canvas units.
float DpToCanvas(int dp) {
    engine::Runtime* runtime = engine::Runtime::current();
    const float width = runtime ? static_cast<float>(runtime->application().screen_width()) : kReferenceWidth;
    // Screen pixels are scaled by 720 / screen width: on a 1440-wide screen, 480 pixels become 240
    // canvas units. Without a runtime, or with a width of zero or less, the scale is 1.
    return CustomExtensions::DP2Pixel(static_cast<float>(dp)) * kReferenceWidth / (width > 0 ? width : kReferenceWidth);
}

template <typename T>
const T* Arg(const EventParams& args, std::size_t index) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // argument is treated like an absent one.
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

}  // namespace

engine::FieldTable OXScenePage::Fields() {
    return With({engine::field("m_TxtTitle", &OXScenePage::m_TxtTitle),
                 engine::field("m_TxtBody", &OXScenePage::m_TxtBody),
                 engine::field("m_BtnClose", &OXScenePage::m_BtnClose)});
}

void OXScenePage::OnUIInit() {
    AbstractPanel::OnUIInit();
    // Passing this as the owner is what lets remove_listeners find the entry again.
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

// Without a request the title, body and callback are cleared, so nothing from an earlier opening
// remains.
void OXScenePage::OnPanelOpen(const EventParams& args) {
    const OXPageRequest* request = Arg<OXPageRequest>(args, 0);
    m_Title = request ? request->title : std::string();
    m_OnClosed = request ? request->onClosed : nullptr;
    if (engine::Text* title = m_TxtTitle.get()) title->set_text(m_Title);
    if (engine::Text* body = m_TxtBody.get()) body->set_text(request ? request->body : std::string());
}

void OXScenePage::OnClose() {
    // The member is emptied before the call, so a second OnClose, even one made from inside the
    // callback, finds nothing to run.
    if (auto closed = std::exchange(m_OnClosed, nullptr)) closed();
}

// Closes the same way as the button, so onClosed is reported by OnClose in both cases.
BackKeyCodeResult OXScenePage::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void OXScenePage::BeforDestroy() {
    // The listener holds a raw this and must not outlive the panel.
    if (engine::Button* close = m_BtnClose.get()) close->on_click().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

engine::FieldTable OXFloatEntrance::Fields() {
    return With({engine::field("m_BtnEntrance", &OXFloatEntrance::m_BtnEntrance),
                 engine::field("m_TxtName", &OXFloatEntrance::m_TxtName)});
}

void OXFloatEntrance::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* entrance = m_BtnEntrance.get())
        entrance->on_click().add_listener(
            [this] {
                // Read at tap time, so the one listener serves whichever request opened the panel
                // last.
                if (m_OnClicked) m_OnClicked();
            },
            this);
}

void OXFloatEntrance::OnPanelOpen(const EventParams& args) {
    const OXFloatRequest* request = Arg<OXFloatRequest>(args, 0);
    // A missing request falls back to the struct's defaults: top-left corner, no offset, 120 by
    // 120.
    const OXFloatRequest place = request ? *request : OXFloatRequest{};
    m_OnClicked = place.onClicked;
    if (engine::Text* name = m_TxtName.get()) name->set_text(place.title);
    engine::Button* entrance = m_BtnEntrance.get();
    engine::RectTransform* rect = entrance ? entrance->game_object()->rect_transform() : nullptr;
    if (!rect) return;
    // A rel outside 0..3 ends up bottom-left, the same as 2.
    const float right = (place.rel == 1 || place.rel == 3) ? 1.0f : 0.0f;
    const float top = (place.rel == 0 || place.rel == 1) ? 1.0f : 0.0f;
    rect->set_anchor_min({right, top});
    rect->set_anchor_max({right, top});
    rect->set_pivot({right, top});
    const float x = DpToCanvas(place.x), y = DpToCanvas(place.y);
    // Offsets point inward from the chosen corner. For rel 1, anchor and pivot are (1, 1), so x
    // and y are both negated and the entrance moves left and down; for rel 2 both stay positive.
    rect->set_anchored_position({right > 0 ? -x : x, top > 0 ? -y : y});
    rect->set_size_delta({DpToCanvas(place.width), DpToCanvas(place.height)});
}

engine::Vec2 OXFloatEntrance::entrancePosition() const {
    engine::Button* entrance = m_BtnEntrance.get();
    engine::RectTransform* rect = entrance ? entrance->game_object()->rect_transform() : nullptr;
    // Zero can mean a missing button or an entrance with no offset.
    return rect ? rect->anchored_position() : engine::Vec2{};
}

void OXFloatEntrance::BeforDestroy() {
    if (engine::Button* entrance = m_BtnEntrance.get()) entrance->on_click().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

// The once flag covers only the component types. The rest runs on every call, and its checks keep
// an existing path prefix or panel entry as it is.
void RegisterCashRewardComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<OXScenePage>("OXScenePage", OXScenePage::Fields());
        engine::ComponentRegistry::register_type<OXFloatEntrance>("OXFloatEntrance", OXFloatEntrance::Fields());
        engine::ComponentRegistry::register_type<FloatSceneViewer>("FloatSceneViewer", FloatSceneViewer::Fields());
        engine::ComponentRegistry::register_type<RichOXDemo>("RichOXDemo", RichOXDemo::Fields());
    });
    if (PanelData::PREFIX_PATH.empty()) PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    if (!UIDataTable::Get(OXUI::ScenePage))
        UIDataTable::AddPanelData(OXUI::ScenePage, typeid(OXScenePage), "CashReward/OXScenePage", false, 0);
    if (!UIDataTable::Get(OXUI::FloatEntrance))
        UIDataTable::AddPanelData(OXUI::FloatEntrance, typeid(OXFloatEntrance), "CashReward/OXFloatEntrance", false, 0);
    if (!UIDataTable::Get(OXUI::RichOXDemo))
        UIDataTable::AddPanelData(OXUI::RichOXDemo, typeid(RichOXDemo), "CashReward/RichOXDemo", true, 0);
}

}  // namespace Morvik
