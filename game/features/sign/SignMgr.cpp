/*
 * Opens the sign-in panels, either by itself at start-up or on request through the ISignPopups
 * port. PopSign chooses the start-up path: it starts a routine that polls for a video and then
 * opens the phone-fee panel, or it goes straight to the seven-day check. The phone-fee panel
 * opened by the routine reaches that same check through the callback it is given.
 * RegisterSignModule ties the components, tables and mission listener to the engine.
 */
#include "game/features/sign/SignMgr.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/cash_reward/OXEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/features/sign/DailySignPanel.h"
#include "game/features/sign/PhoneSignPanels.h"
#include "game/features/sign/SignRules.h"
#include "game/features/sign/SignTipsPanel.h"
#include "game/features/sign/SignWidgets.h"

namespace Tallowin::Game {
namespace {

constexpr int LAST_PASS_DAY = 7;
constexpr int TASKS_A_DAY = 4;

void Open(UIID id, Morvik::EventParams args = {}) {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(id, std::move(args));
}

// Holds no SignMgr pointer: each call asks for the singleton again and is dropped when there is
// none.
class SignMgrPopups final : public ISignPopups {
public:
    void PopPhoneFeeSignPanel() override {
        if (SignMgr* mgr = SignMgr::S()) mgr->PopPhoneFeeSignPanel();
    }
    void PopDailyTaskSignPanel() override {
        if (SignMgr* mgr = SignMgr::S()) mgr->PopDailyTaskSignPanel();
    }
};

}  // namespace

void SignMgr::PopSign(bool /*forceshow*/) {
    PhoneFeeSignData* phone = SignRecords::Phone();
    PlayerInfoData* player = PlayerInfoMgr::data();
    if (!ActivitySwitches::GetPhoneActivity() || !phone || !player || phone->isOver()) return;
    if (!hvPop && !player->user_fisrt_enter) {
        // Set before the routine starts, so a second call cannot start another polling loop beside
        // it.
        hvPop = true;
        if (!phone->isGetDaily())
            start_routine(TryShowSignPanel());
        else
            ShowSevenDailyTaskSignPanel();
    }
    player->SetUserState();
}

engine::Routine SignMgr::TryShowSignPanel() {
    while (true) {
        // Sampled before the wait and acted on after it, so even a video that is ready at once
        // opens the panel no sooner than 1 second later. The loop has no limit on tries.
        const bool ready = Morvik::CustomExtensions::IsAdReady("Reward0");
        co_await engine::WaitSeconds{POLL_SECONDS};
        if (ready) {
            // The panel may call back after this routine has ended, so the callback carries a
            // reference and checks it before use.
            engine::Ref<SignMgr> self(this);
            Open(UIID::DailyPhoneSignPanel, {Morvik::Run<>([self] {
                     if (SignMgr* mgr = self.get()) mgr->ShowSevenDailyTaskSignPanel();
                 })});
            co_return;
        }
    }
}

void SignMgr::ShowSevenDailyTaskSignPanel() {
    const int passDay = SignRecords::GetPassDay();
    DaliySignData* data = SignRecords::Data();
    if (passDay > LAST_PASS_DAY || !data) return;
    // Entries stand four a day in table order, so passDay 0 looks at the first 4 and passDay 2 at
    // the first 12; the loop also stops at the end of a shorter list.
    const std::size_t n = static_cast<std::size_t>(TASKS_A_DAY * (passDay + 1));
    for (std::size_t i = 0; i < n && i < data->DailyTaskDatas.size(); ++i) {
        DailyTaskData& entry = data->DailyTaskDatas[i];
        if (entry.rewarded) continue;
        auto row = TDDailyTaskTable::GetData(entry.index);
        if (!row) continue;
        // The handler is shared by all tasks of the type, so its state is read in the same
        // expression that points it at this entry.
        if (TaskProgressHandler::GetProgressHandlerByType(&entry, row->taskType())->GetTaskState() !=
            TaskState::CompleteNoReward)
            continue;
        Morvik::CustomExtensions::CallWithDelay(
            this, [] { Open(UIID::DailySignPanel); }, SEVEN_DAY_DELAY);
        // One claimable task is enough; going on would queue the panel again for the next one.
        return;
    }
}

void SignMgr::PopPhoneFeeSignPanel() {
    PhoneFeeSignData* phone = SignRecords::Phone();
    if (!phone || phone->isOver()) return;
    if (phone->isGetDaily()) sign_ui::Toast("今天已签到,请明天继续哦~");
    Open(UIID::DailyPhoneSignPanel);
}

void SignMgr::PopDailyTaskSignPanel() {
    if (!ActivitySwitches::GetSevenActivity()) return;
    if (SignRecords::GetPassDay() >= LAST_PASS_DAY) sign_ui::Toast("活动已结束");
    Open(UIID::DailySignPanel);
}

std::shared_ptr<ISignPopups> MakeSignPopups() { return std::make_shared<SignMgrPopups>(); }

// Components are registered once per process, while the tables and the listener are done again at
// each call.
void RegisterSignModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<SignTipsPanel>("SignTipsPanel", SignTipsPanel::Fields());
        ComponentRegistry::register_type<DailyPhoneSignPanel>("DailyPhoneSignPanel", DailyPhoneSignPanel::Fields());
        ComponentRegistry::register_type<PhoneFeeSignContainer>("PhoneFeeSignContainer",
                                                                PhoneFeeSignContainer::Fields());
        ComponentRegistry::register_type<PhoneSignItemBase>("PhoneSignItemBase", PhoneSignItemBase::Fields());
        ComponentRegistry::register_type<PhoneFeeExchangePanel>("PhoneFeeExchangePanel",
                                                                PhoneFeeExchangePanel::Fields());
        ComponentRegistry::register_type<DailySignPanel>("DailySignPanel", DailySignPanel::Fields());
        ComponentRegistry::register_type<DayToggleItem>("DayToggleItem", DayToggleItem::Fields());
        ComponentRegistry::register_type<TaskItem>("TaskItem", TaskItem::Fields());
        ComponentRegistry::register_type<DailySignEnter>("DailySignEnter", DailySignEnter::Fields());
    });
    RegisterSignTables();
    // Once per bus, whatever ran before.
    Morvik::EventSystem* events = Morvik::EventSystem::S();
    events->UnRegister(Morvik::OXEventID::OnMissionComplete, Morvik::OnEvent(&SignRecords::OnMissionComplete));
    events->Register(Morvik::OXEventID::OnMissionComplete, Morvik::OnEvent(&SignRecords::OnMissionComplete));
}

}  // namespace Tallowin::Game
