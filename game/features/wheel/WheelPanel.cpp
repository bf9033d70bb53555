/*
 * Builds the disc from a segment template, runs the spins and pays out the drawn segment. The
 * wheel button goes to WatchAd, which calls OnClickWheel while spins are left and otherwise plays
 * a video that adds more. OnClickWheel books the spin, draws the target, turns the disc and ends
 * in WheelComplete, which unlocks the panel and hands out the reward. The spin counts live in the
 * player's WheelData, which can be null, and m_IsWheeling blocks a second spin until the first has
 * completed.
 */
#include "game/features/wheel/WheelPanel.h"

#include <mutex>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/EventID.h"
#include "game/core/base/GameSounds.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/ports/TipsService.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {

namespace {

constexpr const char* kWheelAtlas = "sprite_atlas_wheel";
constexpr int kVideoSpins = 5;

// Both videos of the wheel share the last two arguments and differ in tag and success callback.
void PlayWheelAd(const char* tag, Morvik::Run<bool> onSuccess) {
    Morvik::CustomExtensions::PlayAd(tag, std::move(onSuccess), nullptr, "Reward0", "MainReward");
}

}  // namespace

engine::FieldTable WheelNode::Fields() {
    return {engine::field("m_ImgIcon", &WheelNode::m_ImgIcon), engine::field("m_TMPTitle", &WheelNode::m_TMPTitle)};
}

// index is the table row and also the segment's place on the disc. Without a row the node keeps
// the title and icon it was copied with.
void WheelNode::Init(int index) {
    m_Conf = TDWheelTable::GetData(index);
    if (!m_Conf) return;
    if (engine::Text* title = m_TMPTitle.get()) title->set_text(m_Conf->name());
    if (engine::Image* icon = m_ImgIcon.get()) {
        icon->set_sprite(SpriteHandler::S()->GetSprite(kWheelAtlas, m_Conf->icon()));
        // Sized after the sprite is set, and skipped when the atlas gave none, as there is then no
        // native size to take.
        if (icon->sprite()) icon->set_native_size();
    }
}

engine::FieldTable WheelPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &WheelPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnWheel", &WheelPanel::m_BtnWheel));
    fields.push_back(engine::field("m_TMPCount", &WheelPanel::m_TMPCount));
    fields.push_back(engine::field("m_WheelNode", &WheelPanel::m_WheelNode));
    fields.push_back(engine::field("m_WheelRoot", &WheelPanel::m_WheelRoot));
    fields.push_back(engine::field("m_ObjBtnAds", &WheelPanel::m_ObjBtnAds));
    fields.push_back(engine::field("m_ObjBtnNormal", &WheelPanel::m_ObjBtnNormal));
    fields.push_back(engine::field("m_Count", &WheelPanel::m_Count));
    return fields;
}

// Null when there is no player data or it has no wheel part, so callers test the result each time.
WheelData* WheelPanel::Data() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    return player ? player->wheelData.get() : nullptr;
}

void WheelPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    if (engine::Button* wheel = m_BtnWheel.get()) wheel->on_click().add_listener([this] { WatchAd(); }, this);
    WheelNode* base = m_WheelNode.get();
    engine::GameObject* root = m_WheelRoot.get();
    if (!base || !root) return;
    // Segment i is turned by Step() * i degrees: with eight segments a step is 45, so segment 3
    // stands at 135. TargetAngle relies on this layout and on Init getting the same i.
    for (int i = 0; i < m_Count; ++i) {
        engine::GameObject* copy = engine::GameObject::instantiate(*base->game_object(), root);
        WheelNode* node = copy ? copy->get_component<WheelNode>() : nullptr;
        if (!node) continue;
        copy->set_name("Segment" + std::to_string(i));
        copy->set_active(true);
        copy->transform().set_local_position({0, 0, 0});
        copy->transform().set_local_scale({1, 1, 1});
        copy->transform().set_local_rotation(static_cast<float>(Step() * i));
        node->Init(i);
    }
    // Hidden once the copies exist, since the template itself is not one of the segments.
    base->game_object()->set_active(false);
}

void WheelPanel::OnPanelOpen(const Morvik::EventParams&) {
    UpdateCount();
    // A spin disables this button, so each open starts with it usable.
    if (engine::Button* close = m_BtnClose.get()) close->set_interactable(true);
    Morvik::AnalyticsHub::CustomEvent("panel_open", "wheelpanel");
}

// Missing data counts as no spins. The two button faces exclude each other: 0 left shows the video
// one, 1 or more the normal one.
void WheelPanel::UpdateCount() {
    WheelData* data = Data();
    const int left = data ? data->surplusTimes : 0;
    if (engine::Text* count = m_TMPCount.get()) count->set_text(Morvik::Helper::SafeFormat("x{0}", left));
    if (engine::GameObject* ads = m_ObjBtnAds.get()) ads->set_active(left < 1);
    if (engine::GameObject* normal = m_ObjBtnNormal.get()) normal->set_active(left > 0);
}

void WheelPanel::WatchAd() {
    WheelData* data = Data();
    if (!data) return;
    if (data->surplusTimes > 0) {
        OnClickWheel();
        Morvik::AnalyticsHub::CustomEvent("draw_go", "0");
        return;
    }
    // The panel may be gone when the video ends. The spins are still credited then, because the
    // data is read afresh and the panel is needed just for the label. No spin starts here; that
    // takes another press.
    engine::Ref<WheelPanel> alive(this);
    PlayWheelAd("draw_video", Morvik::Run<bool>([alive](bool) {
                    WheelData* wheel = Data();
                    if (!wheel) return;
                    wheel->surplusTimes += kVideoSpins;
                    wheel->SetDataDirty();
                    if (WheelPanel* panel = alive.get()) panel->UpdateCount();
                }));
}

// Full turns plus the rest that brings the target to angle 0. For target 3 of 8 this is 1440 + 45
// * 5 = 1665; the segment stands at 135, and 135 + 1665 = 1800 is exactly five turns.
float WheelPanel::TargetAngle(int target) const {
    return FULL_TURNS_DEGREES + static_cast<float>(Step() * (m_Count - target));
}

void WheelPanel::OnClickWheel() {
    if (m_IsWheeling) return;
    WheelData* data = Data();
    // Without a spin nothing starts, and the close button stays as it was.
    if (!data || data->surplusTimes < 1) return;
    if (engine::Button* close = m_BtnClose.get()) close->set_interactable(false);
    // Counted before the draw, because GetRandomReward picks the pool from rotAllCount: going from
    // 4 to 5 makes this very spin a red-packet one.
    data->rotAllCount += 1;
    data->surplusTimes = std::max(0, data->surplusTimes - 1);
    data->SetDataDirty();
    UpdateCount();
    if (PlayerInfoData* player = PlayerInfoMgr::data()) player->AddWheelCount();
    // Set before both paths below, as WheelComplete clears it and runs at once when there is no
    // disc to turn.
    m_IsWheeling = true;
    const int target = TDWheelTable::GetRandomReward();
    if (engine::GameObject* root = m_WheelRoot.get()) {
        engine::tween::kill(root, false);
        engine::tween::rotate_to(root->transform(), TargetAngle(target), SPIN_SECONDS)
            ->set_ease(engine::Ease::InOutCubic)
            .on_complete([this, target] { WheelComplete(target); });
    } else {
        WheelComplete(target);
    }
    Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, static_cast<int>(ETaskDailyType::UseWheel));
}

// Unlocks before looking at the reward, so a missing row or a type that pays nothing still leaves
// the panel usable.
void WheelPanel::WheelComplete(int reward) {
    m_IsWheeling = false;
    if (engine::Button* close = m_BtnClose.get()) close->set_interactable(true);
    TDWheelTable::RowPtr row = TDWheelTable::GetData(reward);
    if (!row) return;
    if (row->type() == TDWheel::TYPE_RED_PACKET) {
        Morvik::UIMgr::S()->OpenTopPanel(UIID::RedPacketPanel, [](Morvik::AbstractPanel* opened) {
            auto* packet = dynamic_cast<RedPacketPanel*>(opened);
            if (!packet) return;
            // The video starts when the packet panel closes, and the server step is submitted from
            // the video's callback, not when the segment is drawn.
            packet->SetCloseCallBack([] {
                PlayWheelAd("wheel_redpacket", Morvik::Run<bool>([](bool) { ServerCoinStepMgr::S()->TaskSubmit(); }));
            });
        });
    } else if (row->type() == TDWheel::TYPE_DIAMOND) {
        if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) audio->PlaySound(SoundResource("diamond"));
        // The amount travels with the tip; nothing is added to the player data in this method.
        GameTips::ShowTipsMsg({TipsType::DiamondReward, row->num()});
    }
}

engine::FieldTable WheelBounsPanel::Fields() {
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_BtnClose", &WheelBounsPanel::m_BtnClose));
    return fields;
}

void WheelBounsPanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { OnCloseWithAnim(); }, this);
}

// Repeated calls register nothing further.
void RegisterWheelComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<WheelPanel>("WheelPanel", WheelPanel::Fields());
        ComponentRegistry::register_type<WheelNode>("WheelNode", WheelNode::Fields());
        ComponentRegistry::register_type<WheelBounsPanel>("WheelBounsPanel", WheelBounsPanel::Fields());
    });
}

}  // namespace Tallowin::Game
