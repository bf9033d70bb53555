#include "framework/ui/dialogs/FloatMessage.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/widgets/UITools.h"

namespace Morvik {
namespace {
double RealTime() { return engine::Runtime::get().clock().realtime_since_startup(); }
}  // namespace

void FloatMessageItem::SetFloatMsg(const FloatMsg* msg) {
    if (msg && m_Text) m_Text->set_text(msg->message());
}

engine::FieldTable FloatMessageItem::Fields() { return {engine::field("m_Text", &FloatMessageItem::m_Text)}; }

void UIPoolStrategy::ProcessContainer(engine::GameObject* container) {
    UITools::SetSceneObjectLayer(container, engine::kParkedUiLayer);
}
void UIPoolStrategy::OnAllocate(engine::GameObject* result) { UITools::SetSceneObjectLayer(result, engine::kUiLayer); }
void UIPoolStrategy::OnRecycle(engine::GameObject* result) {
    UITools::SetSceneObjectLayer(result, engine::kParkedUiLayer);
}

// FloatMessagePanel

void FloatMessagePanel::InitFloatMessage() {
    if (m_IsInit) return;
    m_MsgList = std::make_unique<std::stack<FloatMsg>>();
    if (SceneObjectPoolMgr* pools = SceneObjectPoolMgr::S())
        m_SceneObjectPool = pools->CreatePool(POOL_NAME, m_ItemTemplate.get(), -1, 5, UIPoolStrategy::S());
    if (engine::GameObject* item = m_ItemTemplate.get()) {
        item->set_active(false);
        if (auto* text = item->get_component_in_children<engine::Text>(true)) m_InitColor = text->color();
    }
    m_IsInit = true;
}

void FloatMessagePanel::ShowMsg(const std::string* msg) {
    if (msg) PlayFloatMessage(*msg);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg) { PlayFloatMessage(msg, {}, {}); }

void FloatMessagePanel::PlayFloatMessage(const std::string& msg, engine::Vec3, engine::Vec3) {
    if (MonoSingleton::isApplicationQuit()) return;
    ShowMsg(FloatMsg(msg), true);
}

bool FloatMessagePanel::CheckIsShowAble() const { return RealTime() - m_LastSendTime > m_SendOffsetTime; }

void FloatMessagePanel::ShowMsg(const FloatMsg& msgVo, bool check) {
    InitFloatMessage();
    if (check && !CheckIsShowAble()) {
        m_MsgList->push(msgVo);
        return;
    }
    engine::GameObject* item = m_SceneObjectPool ? m_SceneObjectPool->Allocate() : nullptr;
    if (!item) return;
    item->set_active(true);
    ++m_AnimItemCount;
    if (auto* view = item->get_component<FloatMessageItem>()) view->SetFloatMsg(&msgVo);
    item->set_parent(m_Root.get(), true);
    item->transform().set_local_position(m_StartPos);
    auto* image = item->get_component_in_children<engine::Image>();
    auto* text = item->get_component_in_children<engine::Text>();
    if (image) image->set_color({0, 0, 0, 0.6f});
    if (text) text->set_color(m_InitColor);

    engine::Ref<engine::GameObject> ref(item);
    engine::Ref<engine::Image> imageRef(image);
    engine::Ref<engine::Text> textRef(text);
    const float animTime = m_AnimTime;
    engine::Ref<FloatMessagePanel> self(this);
    engine::tween::move_local(item->transform(), m_EndPos, m_AnimTime)
        ->set_ease(engine::Ease::Linear)
        .on_complete([self, ref, imageRef, textRef, animTime] {
            if (engine::Image* i = imageRef.get()) engine::tween::fade(*i, 0, animTime);
            if (engine::Text* t = textRef.get()) {
                engine::tween::fade(*t, 0, animTime)->on_complete([self, ref] {
                    if (FloatMessagePanel* panel = self.get()) panel->OnItemDone(ref);
                });
            } else if (FloatMessagePanel* panel = self.get()) {
                panel->OnItemDone(ref);
            }
        });
    m_LastSendTime = RealTime();
}

void FloatMessagePanel::OnItemDone(engine::Ref<engine::GameObject> item) {
    if (engine::GameObject* obj = item.get(); obj && m_SceneObjectPool) m_SceneObjectPool->Recycle(obj);
    --m_AnimItemCount;
}

void FloatMessagePanel::Update() {
    if (!m_IsOpen) return;
    if (m_MsgList && !m_MsgList->empty()) {
        if (CheckIsShowAble()) {
            FloatMsg next = m_MsgList->top();
            m_MsgList->pop();
            ShowMsg(next, false);
        }
        return;
    }
    if (m_AnimItemCount <= 0) CloseSelfPanel();
}

void FloatMessagePanel::OnPanelOpen(const EventParams& args) {
    if (!args.empty())
        if (const auto* text = std::any_cast<std::string>(&args[0])) PlayFloatMessage(*text);
}

void FloatMessagePanel::BeforDestroy() {
    if (m_SceneObjectPool) m_SceneObjectPool->RemoveAllObject(true, false);
    m_SceneObjectPool.reset();
    AbstractPanel::BeforDestroy();
}

engine::FieldTable FloatMessagePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_ItemTemplate", &FloatMessagePanel::m_ItemTemplate));
    fields.push_back(engine::field("m_Root", &FloatMessagePanel::m_Root));
    fields.push_back(engine::field("m_StartPos", &FloatMessagePanel::m_StartPos));
    fields.push_back(engine::field("m_EndPos", &FloatMessagePanel::m_EndPos));
    fields.push_back(engine::field("m_AnimTime", &FloatMessagePanel::m_AnimTime));
    fields.push_back(engine::field("m_SendOffsetTime", &FloatMessagePanel::m_SendOffsetTime));
    return fields;
}

// FloatMessage

namespace {
// Plays on the open toast panel of that id, or opens it and plays once it is up.
void ShowOn(EngineUI uiID, const std::string* msg) {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    if (auto* panel = dynamic_cast<FloatMessagePanel*>(mgr->FindPanel(uiID))) {
        panel->ShowMsg(msg);
        return;
    }
    std::optional<std::string> copy = msg ? std::optional<std::string>(*msg) : std::nullopt;
    mgr->OpenPanel(uiID, PanelOpenCallback([copy](AbstractPanel* panel) {
                       auto* toast = dynamic_cast<FloatMessagePanel*>(panel);
                       if (toast && copy) toast->ShowMsg(&*copy);
                   }),
                   EventParams{});
}
}  // namespace

void FloatMessage::ShowMsg(const std::string* msg) { ShowOn(EngineUI::FloatMessagePanel, msg); }

void FloatMessage::ShowLightMsg(const std::string* msg) { ShowOn(EngineUI::LightMessagePanel, msg); }

}  // namespace Morvik
