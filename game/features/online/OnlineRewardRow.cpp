/*
 * Draws the row of timed boxes and its progress bar from the online record. The row sets up its
 * buttons once, then listens while it is enabled: a refresh event redraws every button, and a
 * countdown tick changes only the text of the box concerned. Each button shows its box as claimed,
 * waiting or ready, and a waiting box looks different when it is the one counting. A button's
 * place in the row doubles as its box id.
 */
#include "game/features/online/OnlineRewardRow.h"

#include <cmath>

#include "engine/anim/SpinTween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/base/HttpTime.h"
#include "game/features/online/OnlineData.h"

namespace Tallowin::Game {
namespace {

namespace tween = engine::tween;

// The ready glow turns once every few seconds, for as long as the box waits to be claimed.
constexpr float READY_GLOW_PERIOD = 4.0f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->set_active(shown);
}

}  // namespace

engine::FieldTable OnlineBtnItem::Fields() {
    return {
        engine::field("m_BtnMain", &OnlineBtnItem::m_BtnMain),
        engine::field("m_TrsRot", &OnlineBtnItem::m_TrsRot),
        engine::field("m_TrsRotGet", &OnlineBtnItem::m_TrsRotGet),
        engine::field("m_TrsRightIcon", &OnlineBtnItem::m_TrsRightIcon),
        engine::field("m_Txtmp", &OnlineBtnItem::m_Txtmp),
        engine::field("m_ImgGift", &OnlineBtnItem::m_ImgGift),
    };
}

// 90 seconds are 1.5 minutes and give 2, 150 seconds are 2.5 and also give 2, and anything up to
// 30 seconds gives 0.
std::string OnlineBtnItem::WaitingText(int seconds) {
    // lrint rounds a half to the even neighbour (the default rounding mode).
    const long minutes = std::lrint(static_cast<double>(seconds) / 60.0);
    return std::to_string(minutes) + "分钟";
}

// The box is fetched here and kept for later redraws. If the record isn't loaded yet, item is not
// set by this call.
void OnlineBtnItem::Init(int index) {
    m_Index = index;
    if (OnlineRewardData* data = OnlineDataMgr::GetRewardData()) item = data->GetOnlineRewardData(index);
    m_AnimRot = m_TrsRot ? m_TrsRot->get_component<engine::Animator>() : nullptr;
    if (m_AnimRot) {
        m_AnimRot->set_enabled(false);
        m_AnimRot->game_object()->transform().set_local_scale({1, 1, 1});
    }
    if (engine::Button* button = m_BtnMain.get()) button->on_click().add_listener([this] { OnClickBtn(); }, this);
}

void OnlineBtnItem::RefreshCD(int sum) {
    if (engine::Text* text = m_Txtmp.get()) text->set_text(HttpTime::FormatTime(sum));
}

// Hides everything that belongs to a single state first, then turns on what the box's present
// state needs, so nothing is left over from the previous one.
void OnlineBtnItem::RefreshShow(int cdIndex) {
    // The endless spin is stopped before its object is hidden; otherwise each refresh of a ready
    // box would add another one.
    if (engine::GameObject* get = m_TrsRotGet.get()) tween::kill(get);
    SetShown(m_TrsRot, false);
    SetShown(m_TrsRotGet, false);
    SetShown(m_ImgGift, false);
    if (m_AnimRot) {
        m_AnimRot->game_object()->transform().set_local_scale({1, 1, 1});
        m_AnimRot->set_enabled(false);
    }
    engine::Button* button = m_BtnMain.get();
    engine::Text* text = m_Txtmp.get();
    if (!item) return;
    if (item->m_IsGetReward) {
        SetShown(m_TrsRightIcon, true);
        if (text) text->set_text("已领取");
        if (button) button->set_interactable(false);
        SetShown(m_ImgGift, true);
        return;
    }
    SetShown(m_TrsRightIcon, false);
    if (item->m_SurplusCD > 0) {
        SetShown(m_TrsRot, true);
        if (button) button->set_interactable(false);
        // Only the counting box animates and shows a running time. Boxes further on have their
        // full wait ahead and show it in minutes.
        if (cdIndex == m_Index) {
            if (m_AnimRot) m_AnimRot->set_enabled(true);
            if (text) text->set_text(HttpTime::FormatTime(item->m_SurplusCD));
        } else if (text) {
            text->set_text(WaitingText(item->m_SurplusCD));
        }
        return;
    }
    if (text) text->set_text("领取");
    if (button) button->set_interactable(true);
    if (engine::GameObject* get = m_TrsRotGet.get()) {
        get->set_active(true);
        // Back to zero, because the killed spin may have stopped at any angle.
        get->transform().set_local_rotation(0);
        tween::spin_by(get->transform(), -360, READY_GLOW_PERIOD);
    }
}

engine::FieldTable OnlineRewardRoot::Fields() {
    return {
        engine::field("m_ImgPro", &OnlineRewardRoot::m_ImgPro),
        engine::field("m_ArrOnlineBtnItem", &OnlineRewardRoot::m_ArrOnlineBtnItem),
    };
}

// Runs before the first OnEnable, whose redraw already needs the boxes fetched by Init.
void OnlineRewardRoot::Awake() {
    for (std::size_t i = 0; i < m_ArrOnlineBtnItem.size(); ++i)
        if (OnlineBtnItem* box = m_ArrOnlineBtnItem[i].get()) box->Init(static_cast<int>(i));
}

// Events sent while the row was disabled were missed, so it redraws at once after registering.
void OnlineRewardRoot::OnEnable() {
    Listen(true);
    RefreshShow(static_cast<int>(OnlineEventId::RefreshShow), {});
}

void OnlineRewardRoot::OnDisable() { Listen(false); }

void OnlineRewardRoot::OnDestroy() { Listen(false); }

// m_Listening makes repeated calls harmless: OnDisable followed by OnDestroy unregisters once. The
// delegates are built anew on each call and are matched by object and method, so both branches
// must name the same pair.
void OnlineRewardRoot::Listen(bool on) {
    if (on == m_Listening) return;
    OnlineRewardData* data = OnlineDataMgr::data() ? OnlineDataMgr::GetRewardData() : nullptr;
    const OnOnlineCDEvent tick(this, &OnlineRewardRoot::RefreshCD);
    const Morvik::OnEvent refresh(this, &OnlineRewardRoot::RefreshShow);
    if (on) {
        OnlineEvent::S()->Register(OnlineEventId::RefreshShow, refresh);
        if (data) data->AddOnlineCD(tick);
    } else {
        OnlineEvent::S()->UnRegister(OnlineEventId::RefreshShow, refresh);
        if (data) data->ReduceOnlineCD(tick);
    }
    m_Listening = on;
}

// Also called directly by OnEnable, which is why both parameters go unused. Box 2 counting fills
// the bar to 0.45; with no box counting, or an id beyond the progress list, it is full.
void OnlineRewardRoot::RefreshShow(int /*key*/, const Morvik::EventParams& /*parm*/) {
    OnlineRewardData* data = OnlineDataMgr::data() ? OnlineDataMgr::GetRewardData() : nullptr;
    const int cd = data ? data->GetCDIndex() : -1;
    const auto& progress = DefineOnine::ONLINE_REWARD_PROGRESS;
    const float fill =
        cd >= 0 && cd < static_cast<int>(progress.size()) ? progress[static_cast<std::size_t>(cd)] : 1.0f;
    if (engine::Image* bar = m_ImgPro.get()) bar->set_fill_amount(fill);
    for (auto& box : m_ArrOnlineBtnItem)
        if (OnlineBtnItem* b = box.get()) b->RefreshShow(cd);
}

void OnlineRewardRoot::RefreshCD(int index, int cd) {
    // The id comes from the table, which may hold more rows than the panel has buttons; with five
    // buttons, a tick for box 5 is ignored.
    if (index < 0 || index >= static_cast<int>(m_ArrOnlineBtnItem.size())) return;
    if (OnlineBtnItem* box = m_ArrOnlineBtnItem[static_cast<std::size_t>(index)].get()) box->RefreshCD(cd);
}

}  // namespace Tallowin::Game
