/*
 * Runs one draw at a time on the prize board, from picking a row to paying it. StartDraw takes a
 * row id from CreditDrawMgr, which doubles as the cell index, RunFrame moves the highlight, and
 * EndDraw passes the result to CheckAddReward. Pieces are settled within that call, while a "Coin"
 * row leaves the board waiting until AddCoinReward or CoinRefused arrives. m_DrawStop keeps a
 * second draw out, and m_WaitingMission is cleared by whichever answer comes first, so the other
 * finds nothing to do. In test mode the animation is skipped and the cells are told to refresh
 * their counters.
 */
#include "framework/credit/rewards/jackpot/CreditDrawGroup.h"

#include <cstdio>

#include "engine/scene/Runtime.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/credit/rewards/jackpot/CreditJackpotMissions.h"
#include "framework/credit/rewards/jackpot/JackpotParams.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// The panel that CloseNetTip closes; it has to be the one CreditServerMgr::ShowCommonPop opens, or
// the network tip would stay up.
constexpr int kCommonPopPanel = 400003;

// Without a running engine this answers true, so the watchdog raises no tip there.
bool HasNetwork() {
    engine::Runtime* runtime = engine::Runtime::current();
    return !runtime || runtime->application().internet_reachability() != engine::NetworkReachability::NotReachable;
}

// snprintf cuts a longer number to the buffer instead of writing past it; 4.9 becomes "4.90".
std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

// Builds running weight sums and picks the first one above the roll. Weights 10, 30 and 60 give
// sums 10, 40 and 100: a roll of 39 lands on the second row, a roll of 40 on the third. A forced
// row ends the scan at once, so earlier table rows win over later ones.
int CreditDrawMgr::GetRandomDrawId() {
    CreditJackpotData* jackpot = CreditJPInfoMgr::Jackpot();
    if (!jackpot) return -1;
    std::vector<int> sums;
    std::vector<int> ids;
    int total = 0;
    for (const auto& row : TDCreditDrawItemTable::dataList()) {
        if (CreditDrawItemData* item = jackpot->GetSingleDrawItemData(row->id())) {
            // A row at its maximum adds no weight, so its share goes to the others in proportion.
            // Testing this first also keeps such a row from being forced below.
            if (item->CheckIsMax()) continue;
            // The count must already include the draw being made, because it is compared for
            // equality with the listed draw numbers.
            if (item->CheckIsShotTime(jackpot->m_CurrentDrawnCount)) return CheckIsLimit(row->id());
        }
        total += row->weight();
        sums.push_back(total);
        ids.push_back(row->id());
    }
    const int roll = RandomHelper::Range(0, total);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // A row of weight 0 repeats the sum before it and so is never picked: sums 10, 10, 15 send
        // roll 9 to the first row and roll 10 to the third.
        if (sums[i] <= roll) continue;
        if (ids[i] >= 0 && TDCreditDrawItemTable::IsContainsKey(ids[i])) return CheckIsLimit(ids[i]);
        break;
    }
    Log::e("error，没有找到奖励id，这边处理为返回某项金币奖励对应的id");
    // Reached when no row matched, for example when every row was at its maximum and the sums are
    // empty. The first "Coin" row stands in; without one, -1 makes StartDraw refuse.
    for (const auto& row : TDCreditDrawItemTable::dataList())
        if (row->type() == "Coin") return CheckIsLimit(row->id());
    return -1;
}

// The small tolerance lets a total that rounding left a hair under the cap count as having reached
// it. A total of 4.8 keeps the piece, 4.9 turns it into LIMIT_SUBSTITUTE. Without a record or a
// row the id passes unchanged.
int CreditDrawMgr::CheckIsLimit(int _rwdId) {
    CreditJackpotData* jackpot = CreditJPInfoMgr::Jackpot();
    const auto row = TDCreditDrawItemTable::FindData(_rwdId);
    if (!jackpot || !row) return _rwdId;
    if ((row->type() == "IphonePiece" || row->type() == "IphoneSuperPiece") &&
        jackpot->m_TotalPhoneChip >= PHONE_PIECE_CAP - 1e-9)
        return LIMIT_SUBSTITUTE;
    return _rwdId;
}

engine::FieldTable CreditDrawItemBase::Fields() {
    using T = CreditDrawItemBase;
    return {engine::field("m_ImgIcon", &T::m_ImgIcon),         engine::field("m_TxtDes", &T::m_TxtDes),
            engine::field("testRoot", &T::testRoot),           engine::field("m_TextCount", &T::m_TextCount),
            engine::field("m_TextCurTime", &T::m_TextCurTime), engine::field("m_TextSaveTime", &T::m_TextSaveTime)};
}

// The sprite is looked up through the panel, so a cell without one gets its text but keeps its
// icon. An unknown id leaves the contents as they were and still updates the test listener.
void CreditDrawItemBase::Init(AbstractPanel* panel, int _rwdId, bool _isTest) {
    m_Conf = TDCreditDrawItemTable::GetData(_rwdId);
    if (m_Conf) {
        if (engine::Image* icon = m_ImgIcon.get(); icon && panel) {
            icon->set_sprite(panel->FindSprite(m_Conf->rwdIcon(), true));
            icon->set_native_size();
        }
        if (engine::Text* text = m_TxtDes.get()) text->set_text(m_Conf->des());
    }
    CheckSetTest(_isTest);
}

void CreditDrawItemBase::CheckSetTest(bool _istest) {
    EventSystem* bus = EventSystem::S();
    const OnEvent listener(this, &CreditDrawItemBase::TestCreditRefreshDrawTestDatas);
    // Removing the old registration first means a repeated Init leaves one listener, not two,
    // which would count each draw twice.
    if (m_TestRegistered) bus->UnRegister(CreditEventID::CreditRefreshDrawTestDatas, listener);
    m_TestRegistered = false;
    if (_istest) m_TestRegistered = bus->Register(CreditEventID::CreditRefreshDrawTestDatas, listener);
    if (engine::GameObject* root = testRoot.get()) root->set_active(_istest);
}

// Each listening cell gets the event, but only the one whose id equals parameter 0 raises its
// counter. The others still refresh their texts, as the piece totals they show may have changed.
void CreditDrawItemBase::TestCreditRefreshDrawTestDatas(int, const EventParams& para) {
    CreditJackpotData* jackpot = CreditJPInfoMgr::Jackpot();
    if (!m_Conf || !jackpot) return;
    if (const auto drawn = jackpot::ParamText(para, 0); drawn && *drawn == std::to_string(m_Conf->id()))
        ++m_CurDrawTime;
    engine::Text* count = m_TextCount.get();
    engine::Text* store = m_TextSaveTime.get();
    const std::string& type = m_Conf->type();
    CreditDrawItemData* item = jackpot->GetSingleDrawItemData(m_Conf->id());
    const std::string stored = "存档数量:" + std::to_string(item ? item->m_DrawNum : 0);
    if (type == "Coin") {
        if (count) count->set_text("");
        if (store) store->set_text("");
    } else if (type == "IphonePiece" || type == "IphoneSuperPiece") {
        const double held = type == "IphonePiece" ? jackpot->m_PhoneChip : jackpot->m_SuperPhoneChip;
        if (count) count->set_text("当前获得数量:" + TwoDecimals(held));
        if (store) store->set_text(stored);
    } else if (type == "CoinBagPiece") {
        if (count) count->set_text("当前获得数量:" + TwoDecimals(jackpot->m_TotalCoinsChip));
        if (store) store->set_text("");
    }
    if (engine::Text* times = m_TextCurTime.get()) times->set_text("当前抽到次数:" + std::to_string(m_CurDrawTime));
}

// The bus may already be gone at shutdown, hence the null check; while it lives, the listener must
// go before the object does.
void CreditDrawItemBase::OnDestroy() {
    if (m_TestRegistered)
        if (EventSystem* bus = EventSystem::S())
            bus->UnRegister(CreditEventID::CreditRefreshDrawTestDatas,
                            OnEvent(this, &CreditDrawItemBase::TestCreditRefreshDrawTestDatas));
    m_TestRegistered = false;
}

engine::FieldTable CreditDrawGroup::Fields() {
    using T = CreditDrawGroup;
    return {engine::field("m_CoverImg", &T::m_CoverImg), engine::field("m_RwdItemList", &T::m_RwdItemList)};
}

CreditJackpotData* CreditDrawGroup::SaveData() { return CreditJPInfoMgr::Jackpot(); }

// With a host panel the listeners are registered through the panel and m_BusRegistered stays
// false, so OnDestroy leaves them alone. Without one, the flag keeps a second Init from
// registering twice.
void CreditDrawGroup::Init(AbstractPanel* _parentPanel, bool _istest) {
    m_ParentPanel = _parentPanel;
    m_IsTest = _istest;
    const OnEvent paid(this, &CreditDrawGroup::AddCoinReward);
    const OnEvent timedOut(this, &CreditDrawGroup::OnCreditRequestTimeout);
    if (m_ParentPanel) {
        m_ParentPanel->RegisterEvent(CreditEventID::OnJackPotActDone, paid);
        m_ParentPanel->RegisterEvent(CreditEventID::OnCreditRequestTimeout, timedOut);
    } else if (!m_BusRegistered) {
        // A board without a host panel listens until it goes.
        EventSystem::S()->Register(CreditEventID::OnJackPotActDone, paid);
        EventSystem::S()->Register(CreditEventID::OnCreditRequestTimeout, timedOut);
        m_BusRegistered = true;
    }
    const int rows = TDCreditDrawItemTable::count();
    // The loop index serves as both cell position and reward id, so the table's ids must run from
    // 0 in cell order.
    for (int r = 0; r < rows && r < static_cast<int>(m_RwdItemList.size()); ++r)
        if (CreditDrawItemBase* item = m_RwdItemList[r].get()) item->Init(m_ParentPanel, r, m_IsTest);
    ShowFrame(false);
}

bool CreditDrawGroup::StartDraw(std::function<void()> _callback) {
    if (!m_DrawStop) return false;
    const int drawn = GetRwdId();
    // Refusing here, before any state changes, leaves the board ready for another try; the id is
    // used as a cell index later.
    if (drawn < 0 || drawn >= REWARD_TOTAL_NUM) {
        Log::e("The draw board has no cell to give");
        return false;
    }
    m_RwdId = drawn;
    m_DrawStop = false;
    m_ChooseList.clear();
    // Lists the cells of the slow lap, ending on the prize: id 2 gives 0, 1, 2. Id 7 gives 8 % 8 =
    // 0 entries, because the last fast lap already stops on cell 7.
    for (int i = 0; i < (m_RwdId + 1) % REWARD_TOTAL_NUM; ++i) m_ChooseList.push_back(i);
    if (_callback) m_Callback = std::move(_callback);
    ShowFrame(true);
    // The test path ends the draw before StartDraw returns, so a piece's callback runs inside this
    // call.
    if (m_IsTest)
        EndDraw();
    else
        start_routine(RunFrame());
    return true;
}

// Three laps of eight cells at 0.05 s take 1.2 s. For prize 2, three slow steps and the final
// pause add 0.4 s, about 1.6 s in all.
engine::Routine CreditDrawGroup::RunFrame() {
    for (int lap = 0; lap < 3; ++lap) {
        for (int cell = 0; cell < REWARD_TOTAL_NUM; ++cell) {
            MoveFrameTo(cell);
            co_await engine::WaitSeconds{FAST_STEP};
        }
    }
    // A copy, because the coroutine is suspended between steps and a change to m_ChooseList must
    // not upset the loop.
    const std::vector<int> slow = m_ChooseList;
    for (int cell : slow) {
        MoveFrameTo(cell);
        co_await engine::WaitSeconds{SLOW_STEP};
    }
    co_await engine::WaitSeconds{SLOW_STEP};
    EndDraw();
}

// A cell index without an item leaves the frame where it was.
void CreditDrawGroup::MoveFrameTo(int cell) {
    engine::Image* frame = m_CoverImg.get();
    if (!frame || cell < 0 || cell >= static_cast<int>(m_RwdItemList.size())) return;
    if (CreditDrawItemBase* item = m_RwdItemList[cell].get())
        frame->game_object()->transform().set_position(item->game_object()->transform().position());
}

void CreditDrawGroup::ShowFrame(bool on) {
    if (engine::Image* frame = m_CoverImg.get()) frame->game_object()->set_active(on);
}

void CreditDrawGroup::EndDraw() {
    // Set before CheckAddReward, which puts it back to false for a coin prize; the other order
    // would allow a new draw while the mission is still unanswered.
    m_DrawStop = true;
    CheckAddReward();
    if (m_IsTest) EventSystem::S()->Send(CreditEventID::CreditRefreshDrawTestDatas, m_RwdId);
}

void CreditDrawGroup::CheckAddReward() {
    CreditJackpotData* jackpot = SaveData();
    const auto row = TDCreditDrawItemTable::FindData(m_RwdId);
    if (!jackpot || !row) return;
    const std::string& type = row->type();
    if (type == "Coin") {
        m_DrawStop = false;  // the board waits for the mission's answer
        // Stored before Submit, so an answer that arrives within that call still finds the mission
        // it belongs to.
        m_WaitingMission = row->portId();
        StartWatchdog();
        // The answer may come after the board is destroyed; the reference then yields null and the
        // callback returns.
        engine::Ref<CreditDrawGroup> alive(this);
        CreditJackpotMissions::S()->Submit(row->portId(), [alive](CreditJackpotMissions::Outcome outcome) {
            CreditDrawGroup* board = alive.get();
            if (!board) return;
            // A paid mission ends the draw through OnJackPotActDone.
            if (outcome == CreditJackpotMissions::Outcome::Refused) board->CoinRefused();
        });
    } else if (type == "IphonePiece" || type == "TvPiece") {
        // Phone and Tv pieces share the same totals; the type only chooses between the plain and
        // the super count.
        jackpot->AddPhoneChips(row->amount());
        FinishPiece(*row, true);
    } else if (type == "IphoneSuperPiece" || type == "TvSuperPiece") {
        jackpot->AddSuperPhoneChips(row->amount());
        FinishPiece(*row, true);
    } else if (type == "CoinBagPiece") {
        jackpot->AddCoinBagPiece(row->amount());
        // Not counted, since InitDrawItemDatas creates no draw record for this type.
        FinishPiece(*row, false);
    }
}

// The draw is recorded before the callback runs, so the host reads the new count.
void CreditDrawGroup::FinishPiece(const TDCreditDrawItem& row, bool counted) {
    ShowFrame(false);
    if (counted)
        if (CreditJackpotData* jackpot = SaveData())
            if (CreditDrawItemData* item = jackpot->GetSingleDrawItemData(row.id())) item->AddOneTime();
    CallBack();
}

void CreditDrawGroup::CallBack() {
    if (!m_Callback) return;
    // Moved out and cleared before the call, so a callback that starts another draw can store its
    // own without it being wiped afterwards.
    auto call = std::move(m_Callback);
    m_Callback = nullptr;
    call();
}

void CreditDrawGroup::AddCoinReward(int, const EventParams& args) {
    if (args.size() < 2 || m_WaitingMission.empty()) return;
    const auto mission = jackpot::ParamText(args, 0);
    // Payments for other missions raise the same event and must not end this draw.
    if (!mission || *mission != m_WaitingMission) return;
    m_WaitingMission.clear();
    m_DrawStop = true;
    StopWatchdog();
    ShowFrame(false);
    CallBack();
    CloseNetTip();
    if (m_IsTest) EventSystem::S()->Send(CreditEventID::CreditRefreshDrawTestDatas, m_RwdId);
}

// The server did not pay the coin cell: the chance and the draw count come back.
void CreditDrawGroup::CoinRefused() {
    // Empty means the draw was already settled, so a late refusal gives nothing back.
    if (m_WaitingMission.empty()) return;
    m_WaitingMission.clear();
    m_DrawStop = true;
    StopWatchdog();
    if (CreditJackpotData* jackpot = SaveData()) {
        // Reverses CreditJackpotData::UserDrawn: 3 chances and 7 draws became 2 and 8, and return
        // to 3 and 7. The draw count matters too, as forced prizes depend on it.
        jackpot->AddDrawnCount(1);
        jackpot->SubCurrentDrawCount();
    }
    ShowFrame(false);
    CallBack();
    CloseNetTip();
}

// Changes no state: the board keeps waiting for the outcome passed to the Submit callback.
void CreditDrawGroup::OnCreditRequestTimeout(int, const EventParams& param) {
    // Only the waiting cell's own mission counts; the server is asked
    // whether it paid it before the draw ends either way.
    const auto mission = jackpot::ParamText(param, 0);
    if (mission && !m_WaitingMission.empty() && *mission == m_WaitingMission)
        Log::i("The coin cell's mission {0} timed out; asking the server whether it was paid", *mission);
}

void CreditDrawGroup::StartWatchdog() {
    // Cancels a running timer first; overwriting its id would leave no way to stop it.
    StopWatchdog();
    Timer* timer = Timer::S();
    if (!timer) return;
    engine::Ref<CreditDrawGroup> alive(this);
    m_CoinRwdTimerId = timer->Post2Really(Run<int>([alive](int) {
                                              CreditDrawGroup* board = alive.get();
                                              if (!board || HasNetwork()) return;
                                              CreditServerMgr::ShowCommonPop(NET_TIP);
                                              board->m_IsOpenNetTip = true;
                                              // Stopping after the first tip keeps it from being
                                              // raised on every tick. The draw stays open, and its
                                              // answer later closes the tip.
                                              board->StopWatchdog();
                                          }),
                                          1, -1);
}

void CreditDrawGroup::StopWatchdog() {
    if (m_CoinRwdTimerId > 0 && engine::Runtime::current())
        if (Timer* timer = Timer::S()) timer->Cancel(m_CoinRwdTimerId);
    m_CoinRwdTimerId = -1;
}

void CreditDrawGroup::CloseNetTip() {
    // The tip's panel id is a common one, so it is closed only if this board opened it.
    if (m_IsOpenNetTip)
        if (UIMgr* ui = UIMgr::S()) ui->ClosePanelAsUIID(kCommonPopPanel);
    m_IsOpenNetTip = false;
}

void CreditDrawGroup::OnDestroy() {
    StopWatchdog();
    if (!m_BusRegistered) return;
    if (EventSystem* bus = EventSystem::S()) {
        bus->UnRegister(CreditEventID::OnJackPotActDone, OnEvent(this, &CreditDrawGroup::AddCoinReward));
        bus->UnRegister(CreditEventID::OnCreditRequestTimeout, OnEvent(this, &CreditDrawGroup::OnCreditRequestTimeout));
    }
    m_BusRegistered = false;
}

}  // namespace Morvik
