#include "game/features/task/TaskItems.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/EventID.h"
#include "game/core/base/GameSounds.h"
#include "game/core/base/HttpTime.h"
#include "game/core/base/UIID.h"
#include "game/core/ports/TipsService.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/features/task/TaskData.h"
#include "game/features/task/TaskPanel.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {

namespace {

constexpr const char* kTaskAtlas = "sprite_atlas_task";
constexpr const char* kIconAtlas = "TaskIconAltas";
constexpr const char* kButtonAtlas = "TaskAltas";
constexpr const char* kGoLabel = "去完成";

void ShowObject(engine::Component* c, bool on) {
    if (c) c->game_object()->set_active(on);
}

// The rewarded video of the task panel, paying through onSuccess only.
void PlayTaskAd(const char* tag, Morvik::Run<bool> onSuccess) {
    Morvik::CustomExtensions::PlayAd(tag, std::move(onSuccess), nullptr, "Reward0", "MainReward");
}

void ClosePanel(TaskPanel* panel) {
    if (panel) panel->OnCloseWithAnim();
}

}  // namespace

engine::FieldTable TaskDailyItem::Fields() {
    return {engine::field("m_TxtDiamond", &TaskDailyItem::m_TxtDiamond),
            engine::field("m_TxtDesc", &TaskDailyItem::m_TxtDesc),
            engine::field("m_TxtProgress", &TaskDailyItem::m_TxtProgress),
            engine::field("m_BtnDesc", &TaskDailyItem::m_BtnDesc),
            engine::field("m_ImgProgress", &TaskDailyItem::m_ImgProgress),
            engine::field("m_BtnUnComplete", &TaskDailyItem::m_BtnUnComplete),
            engine::field("m_BtnEnd", &TaskDailyItem::m_BtnEnd),
            engine::field("m_BtnComplete", &TaskDailyItem::m_BtnComplete),
            engine::field("m_TaskIcon", &TaskDailyItem::m_TaskIcon)};
}

void TaskDailyItem::OnInit(TaskPanel* panel, TDTaskDailyTable::RowPtr conf, int index) {
    m_Panel = panel;
    m_Conf = std::move(conf);
    m_Index = index;
    if (!m_Conf) return;
    if (TaskDailyData* daily = TaskDataMgr::GetTaskDailyData()) m_TaskItemData = daily->GetTaskItemData(m_Conf->id());
    if (engine::Button* b = m_BtnComplete.get()) b->on_click().add_listener([this] { OnClickComplete(); }, this);
    if (engine::Button* b = m_BtnUnComplete.get()) b->on_click().add_listener([this] { OnClickUnComplete(); }, this);
    if (engine::Text* t = m_TxtDiamond.get()) t->set_text(Morvik::Helper::SafeFormat("x{0}", m_Conf->reward()));
    const std::vector<std::string> pieces = m_Conf->GetDesc();
    for (std::size_t i = 0; i < pieces.size() && i < m_TxtDesc.size(); ++i)
        if (engine::Text* t = m_TxtDesc[i].get()) t->set_text(pieces[i]);
    if (m_TxtDesc.size() > 1) ShowObject(m_TxtDesc[1].get(), !m_Conf->showProgress());
    SpriteHandler::S()->SetImageSprite(m_TaskIcon.get(), kTaskAtlas, "icon_task_" + std::to_string(m_Conf->id()), true);
}

TaskDailyItem::TaskState TaskDailyItem::GetTaskState() const {
    if (!m_TaskItemData || !m_Conf) return TaskState::UnComplete;
    if (m_TaskItemData->isGetRewardToday) return TaskState::End;
    if (m_TaskItemData->completeTimes < m_Conf->times()) return TaskState::UnComplete;
    return TaskState::Complete;
}

void TaskDailyItem::RefreshUI() {
    if (!m_TaskItemData || !m_Conf) return;
    CancleCD();
    const std::int64_t end = Morvik::time_text::ParseInt64(m_TaskItemData->cdEndTimeStamp).value_or(0);
    const std::int64_t offset = end - TaskNow();
    if (offset <= 0) {
        SetUnCompleteBtnDesc(0);
    } else {
        SetUnCompleteBtnDesc(offset);
        if (Morvik::Timer* timer = Morvik::Timer::S()) {
            const int ticks = static_cast<int>(std::min<std::int64_t>(offset, INT_MAX));
            m_TimerCD =
                timer->Post2Really(Morvik::Run<int>(Morvik::CallableToken(this),
                                                    [this, offset](int k) { SetUnCompleteBtnDesc(offset - k); }),
                                   1.0f, ticks);
        }
    }
    if (engine::Text* progress = m_TxtProgress.get()) {
        if (engine::GameObject* line = progress->game_object()->parent()) line->set_active(m_Conf->showProgress());
        const int times = m_Conf->times();
        const int shown = std::min(m_TaskItemData->completeTimes, times);
        progress->set_text(Morvik::Helper::SafeFormat("{0}/{1}", shown, times));
        if (engine::Image* bar = m_ImgProgress.get())
            bar->set_fill_amount(times > 0 ? static_cast<float>(shown) / static_cast<float>(times) : 1.0f);
    }
    HandleBtnShow(offset);
}

void TaskDailyItem::SetUnCompleteBtnDesc(std::int64_t sum) {
    engine::Button* go = m_BtnUnComplete.get();
    if (sum < 1) {
        if (engine::Text* t = m_BtnDesc.get()) t->set_text(kGoLabel);
        if (go) go->set_enabled(true);
        if (sum == 0 && m_TimerCD >= 0) m_TimerCD = -1;  // the count-down's last tick
        return;
    }
    if (engine::Text* t = m_BtnDesc.get()) t->set_text(HttpTime::FormatTimeEx3(sum));
    if (go) go->set_enabled(false);
}

void TaskDailyItem::HandleBtnShow(std::int64_t offset) {
    const TaskState state = GetTaskState();
    ShowObject(m_BtnEnd.get(), state == TaskState::End);
    bool go = false, claim = false;
    if (state == TaskState::End) {
        game_object()->set_as_last_sibling();
    } else if (state == TaskState::Complete) {
        claim = true;
    } else if (TaskId() == static_cast<int>(ETaskDailyType::FreeDiamond)) {
        go = offset > 0;
        claim = offset <= 0;
    } else if (TaskId() == static_cast<int>(ETaskDailyType::PlayAd)) {
        claim = true;
    } else {
        go = true;
    }
    ShowObject(m_BtnUnComplete.get(), go);
    ShowObject(m_BtnComplete.get(), claim);
}

void TaskDailyItem::OnClickUnComplete() {
    const int id = TaskId();
    if (id == static_cast<int>(ETaskDailyType::Share)) {
        // The invitation picture to WeChat, or a WeChat login first when none is bound.
        Morvik::CreditTongMgr::S()->DoMobShare();
        // Counted on the click: the share's outcome is not known here.
        Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, id);
    } else if (id == static_cast<int>(ETaskDailyType::FreeDiamond)) {
        PlayTaskAd("task_free_diamond",
                   Morvik::Run<bool>([id](bool) { Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, id); }));
    } else {
        ClosePanel(m_Panel);
    }
}

void TaskDailyItem::OnClickComplete() {
    if (!m_Conf) return;
    if (TaskId() == static_cast<int>(ETaskDailyType::PlayAd)) {
        TDTaskDailyTable::RowPtr conf = m_Conf;
        PlayTaskAd("task_play_ad", Morvik::Run<bool>([conf](bool) { GiveReward(conf); }));
        return;
    }
    GiveReward(m_Conf);
}

void TaskDailyItem::GiveReward(const TDTaskDailyTable::RowPtr& conf) {
    if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) audio->PlaySound(SoundResource("diamond"));
    GameTips::ShowTipsMsg({TipsType::DiamondReward, conf->reward()});
    if (TaskDailyData* daily = TaskDataMgr::GetTaskDailyData()) daily->SetDailyTaskComplete(conf->id());
    Morvik::AnalyticsHub::CustomEvent("reward_daily", std::to_string(conf->id()).c_str());
}

void TaskDailyItem::CancleCD() {
    if (m_TimerCD < 0) return;
    if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerCD);
    m_TimerCD = -1;
}

engine::FieldTable TaskOnceItem::Fields() {
    return {engine::field("m_TxtTitle", &TaskOnceItem::m_TxtTitle),
            engine::field("m_TxtProgress", &TaskOnceItem::m_TxtProgress),
            engine::field("m_BtnDesc", &TaskOnceItem::m_BtnDesc),
            engine::field("m_ImgProgress", &TaskOnceItem::m_ImgProgress),
            engine::field("m_BtnMain", &TaskOnceItem::m_BtnMain),
            engine::field("m_TaskIcon", &TaskOnceItem::m_TaskIcon),
            engine::field("m_TxtDesc", &TaskOnceItem::m_TxtDesc),
            engine::field("m_TaskIconGift", &TaskOnceItem::m_TaskIconGift)};
}

void TaskOnceItem::OnInit(TaskPanel* panel, TDTaskAchievementTable::RowPtr conf) {
    m_Panel = panel;
    m_Conf = std::move(conf);
    if (!m_Conf) return;
    if (TaskOnceData* once = TaskDataMgr::GetTaskOnceData()) m_TaskItemData = once->GetTaskItemData(m_Conf->id());
    if (engine::Button* b = m_BtnMain.get()) {
        m_ImgBtn = engine::Ref<engine::Image>(b->game_object()->get_component<engine::Image>());
        b->on_click().add_listener([this] { OnClickBtnOk(); }, this);
    }
    SpriteHandler::S()->SetImageSprite(m_TaskIcon.get(), kIconAtlas, m_Conf->img(), true);
    DealTarget();
    RefreshUI();
}

void TaskOnceItem::DealTarget() { m_TargetList = m_Conf ? m_Conf->GetTargets() : std::vector<int>{}; }

int TaskOnceItem::CurrentGoal() const {
    if (m_TargetList.empty() || !m_TaskItemData) return 0;
    const auto index = static_cast<std::size_t>(std::max(0, m_TaskItemData->curTargetIndex));
    return index < m_TargetList.size() ? m_TargetList[index] : m_TargetList.back();
}

TaskOnceItem::TaskState TaskOnceItem::GetTaskState() const {
    if (!m_TaskItemData) return TaskState::UnComplete;
    if (m_TaskItemData->curTargetIndex >= static_cast<int>(m_TargetList.size())) return TaskState::End;
    if (m_TaskItemData->curAchievementTimes >= CurrentGoal()) return TaskState::Complete;
    return TaskState::UnComplete;
}

void TaskOnceItem::RefreshUI() {
    if (!m_TaskItemData || !m_Conf || m_TargetList.empty()) return;
    if (m_TaskItemData->curAchievementTimes > m_TargetList.back()) {
        m_TaskItemData->curAchievementTimes = m_TargetList.back();
        m_TaskItemData->SetDataDirty();
    }
    const int goal = CurrentGoal();
    const int times = m_TaskItemData->curAchievementTimes;
    if (engine::Text* t = m_TxtProgress.get()) t->set_text(Morvik::Helper::SafeFormat("{0}/{1}", times, goal));
    if (engine::Text* t = m_TxtTitle.get()) t->set_text(Morvik::Helper::SafeFormat(m_Conf->des(), goal));
    if (engine::Image* bar = m_ImgProgress.get())
        bar->set_fill_amount(goal > 0 ? std::min(1.0f, static_cast<float>(times) / static_cast<float>(goal)) : 1.0f);
    const char* label = "前往";
    const char* sprite = "TY_anniu003";
    bool enabled = true;
    switch (GetTaskState()) {
        case TaskState::UnComplete: break;
        case TaskState::Complete:
            label = "领取";
            sprite = "TY_anniu002";
            break;
        case TaskState::End:
            label = "已完成";
            sprite = "TY_anniu004";
            enabled = false;
            break;
    }
    if (engine::Text* t = m_BtnDesc.get()) t->set_text(label);
    if (engine::Button* b = m_BtnMain.get()) b->set_interactable(enabled);
    Morvik::EventSystem::S()->Send(EventID::OnRefreshOnceRedPoint);
    SpriteHandler::S()->SetImageSprite(m_ImgBtn.get(), kButtonAtlas, sprite, false);
}

void TaskOnceItem::OnClickBtnOk() {
    if (!m_TaskItemData || !m_Conf) return;
    switch (GetTaskState()) {
        case TaskState::End: Morvik::ToastService::ShowToast("这个任务今天已经完成了～～～"); return;
        case TaskState::UnComplete: ClosePanel(m_Panel); return;
        case TaskState::Complete: break;
    }
    const int id = m_Conf->id();
    const int stage = m_TaskItemData->curTargetIndex;
    Morvik::UIMgr::S()->OpenTopPanel(UIID::RedPacketPanel, [id, stage](Morvik::AbstractPanel* opened) {
        auto* packet = dynamic_cast<RedPacketPanel*>(opened);
        if (!packet) return;
        packet->SetCloseCallBack([id, stage] {
            PlayTaskAd("task_red", Morvik::Run<bool>([id, stage](bool) {
                           // The stage is checked again when the video pays: a stage
                           // claimed since the press (another packet, a second video)
                           // pays nothing more.
                           TaskOnceData* once = TaskDataMgr::GetTaskOnceData();
                           TDTaskAchievementTable::RowPtr row = TDTaskAchievementTable::FindData(id);
                           if (!once || !row) return;
                           TaskItemData* item = once->GetTaskItemData(id);
                           const std::vector<int> goals = row->GetTargets();
                           if (item->curTargetIndex != stage || stage >= static_cast<int>(goals.size()) ||
                               item->curAchievementTimes < goals[static_cast<std::size_t>(stage)])
                               return;
                           ServerCoinStepMgr::S()->TaskSubmit();
                           once->SetTaskComplete(id);
                       }));
        });
    });
}

engine::FieldTable TaskSelectBtn::Fields() {
    return {engine::field("m_BtnSelf", &TaskSelectBtn::m_BtnSelf),
            engine::field("m_objEnable", &TaskSelectBtn::m_objEnable),
            engine::field("m_objUnEnable", &TaskSelectBtn::m_objUnEnable)};
}

void TaskSelectBtn::SetEnable(bool isEnable) {
    engine::Button* button = m_BtnSelf.get();
    if (button) button->set_interactable(isEnable);
    if (engine::GameObject* on = m_objEnable.get()) on->set_active(isEnable);
    if (engine::GameObject* off = m_objUnEnable.get()) off->set_active(!isEnable);
    if (engine::Image* image = button ? button->game_object()->get_component<engine::Image>() : nullptr)
        if (image->sprite()) image->set_native_size();
}

}  // namespace Tallowin::Game
