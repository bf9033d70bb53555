#include "framework/credit/rewards/jackpot/CreditJackpotPanels.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Preferences.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/rewards/jackpot/CreditDrawGroup.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/credit/rewards/jackpot/CreditJackpotHandler.h"
#include "framework/credit/rewards/jackpot/CreditJackpotMissions.h"
#include "framework/credit/rewards/jackpot/CreditJackpotUI.h"
#include "framework/credit/rewards/jackpot/JackpotParams.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/SmallControls.h"

namespace Morvik {
namespace {

CreditJackpotData* Jackpot() { return CreditJPInfoMgr::Jackpot(); }

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.get()) t->set_text(text);
}

// The level tasks whose mission is on its way, so a second look sends nothing.
std::set<int>& LevelClaimsSent() {
    static std::set<int> sent;
    return sent;
}

void OnInvitationRecords(int, const EventParams& args) {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot || args.empty()) return;
    using Summary = CreditHttpPortData::Get_Invitation_Record::SubData;
    if (const auto* summary = std::any_cast<Summary>(&args[0])) jackpot->UpdateInviteData(*summary);
}

}  // namespace

// Prize items

engine::FieldTable CreditActPrizeItemBase::Fields() {
    using T = CreditActPrizeItemBase;
    return {engine::field("m_Icon", &T::m_Icon), engine::field("m_Label", &T::m_Label),
            engine::field("m_RequestButton", &T::m_RequestButton)};
}

void CreditActPrizeItemBase::Awake() {
    if (engine::Button* button = m_RequestButton.get())
        button->on_click().add_listener([this] { OnRequestButtonClick(); }, this);
}

CreditJPPrizeData* CreditActPrizeItemBase::data() const {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot) return nullptr;
    const auto& prizes = jackpot->GetCreditJPPrizeDatas();
    auto it = prizes.find(m_PrizeId);
    return it == prizes.end() ? nullptr : it->second;
}

void CreditActPrizeItemBase::InitItem(int id) {
    m_PrizeId = id;
    m_Prize = TDCreditPrizeTable::GetData(id);
    if (!m_Registered) {
        EventSystem::S()->Register(CreditEventID::OnJackPotActDone,
                                   OnEvent(this, &CreditActPrizeItemBase::OnJackpotActDone));
        EventSystem::S()->Register(CreditEventID::OnActValueChanged,
                                   OnEvent(this, &CreditActPrizeItemBase::OnActValueChanged));
        m_Registered = true;
    }
    UpdateUI();
}

void CreditActPrizeItemBase::OnDestroy() {
    if (!m_Registered) return;
    if (EventSystem* bus = EventSystem::S()) {
        bus->UnRegister(CreditEventID::OnJackPotActDone, OnEvent(this, &CreditActPrizeItemBase::OnJackpotActDone));
        bus->UnRegister(CreditEventID::OnActValueChanged, OnEvent(this, &CreditActPrizeItemBase::OnActValueChanged));
    }
    m_Registered = false;
}

void CreditActPrizeItemBase::UpdateUI() {
    CreditJackpotData* jackpot = Jackpot();
    if (!m_Prize || !m_Label.get() || !jackpot) return;
    double held = 0;
    if (m_Prize->id() == 1)
        held = jackpot->m_TotalPhoneChip;
    else if (m_Prize->id() == 2)
        held = jackpot->m_TotalCoinsChip;
    else
        return;
    SetText(m_Label, Format(m_Prize->title(), OneDecimal(held)));
    CreditJPPrizeData* prize = data();
    if (engine::Button* button = m_RequestButton.get())
        button->set_interactable(held >= 10 - 1e-9 && prize && !prize->waiting());
}

void CreditActPrizeItemBase::OnRequestButtonClick() {
    CreditJackpotData* jackpot = Jackpot();
    CreditJPPrizeData* prize = data();
    if (!m_Prize || !prize || !jackpot) return;
    prize->RequestAward(m_Prize->id() == 1 ? jackpot->m_TotalPhoneChip : jackpot->m_TotalCoinsChip);
    UpdateUI();
}

void CreditActPrizeItemBase::OnActValueChanged(int, const EventParams&) { UpdateUI(); }

void CreditActPrizeItemBase::OnJackpotActDone(int, const EventParams& param) {
    CreditJPPrizeData* prize = data();
    const auto mission = jackpot::ParamText(param, 0);
    if (!prize || !mission || *mission != prize->portId) return;
    prize->GetReward();
    UpdateUI();
}

engine::FieldTable CreditMyPrizeGroup::Fields() {
    using T = CreditMyPrizeGroup;
    return {engine::field("m_PrizeItemArray", &T::m_PrizeItemArray), engine::field("m_BtnAddress", &T::m_BtnAddress)};
}

void CreditMyPrizeGroup::Init() {
    const auto& rows = TDCreditPrizeTable::dataList();
    for (std::size_t i = 0; i < m_PrizeItemArray.size() && i < rows.size(); ++i)
        if (CreditActPrizeItemBase* item = m_PrizeItemArray[i].get()) item->InitItem(rows[i]->id());
    if (engine::Button* button = m_BtnAddress.get())
        button->on_click().add_listener([this] { OnClickAddress(); }, this);
}

void CreditMyPrizeGroup::OnClickAddress() {
    CreditJackpotData* jackpot = Jackpot();
    UIMgr* ui = UIMgr::S();
    if (!jackpot || !ui) return;
    if (jackpot->m_TotalPhoneChip < 10 - 1e-9) {
        ui->OpenTopPanel(
            CreditJackpotUI::CreditPoptipPanel, {},
            EventParams{std::string("碎片不足"), Format("碎片不足{0}个,升级福牌,每天看视频都能获得抽奖机会哦~", 10),
                        std::string("我知道了")});
        return;
    }
    ui->OpenPanel(CreditJackpotUI::CreditPrizeAddressPanel);
}

// More chances

engine::FieldTable CreditMoreChanceItemBase::Fields() {
    using T = CreditMoreChanceItemBase;
    return {engine::field("m_TitleTxt", &T::m_TitleTxt), engine::field("m_LimitTxt", &T::m_LimitTxt),
            engine::field("m_ButtonTxt", &T::m_ButtonTxt), engine::field("m_GetBtn", &T::m_GetBtn)};
}

CreditJPTaskData* CreditMoreChanceItemBase::task() const {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot) return nullptr;
    const auto& tasks = jackpot->GetCreditJPTaskDatas();
    auto it = tasks.find(m_TaskId);
    return it == tasks.end() ? nullptr : it->second;
}

bool CreditMoreChanceItemBase::IsVideoTask() const {
    CreditJackpotData* jackpot = Jackpot();
    return jackpot && jackpot->m_ADTask && task() == jackpot->m_ADTask.get();
}

void CreditMoreChanceItemBase::InitData(int taskid, AbstractPanel* panel) {
    m_Panel = panel;
    m_TaskId = taskid;
    if (m_Panel) {
        m_Panel->RegisterEvent(CreditEventID::OnJackPotActDone,
                               OnEvent(this, &CreditMoreChanceItemBase::OnJackpotActDone));
        m_Panel->RegisterEvent(CreditEventID::OnCreditTaskTrigger,
                               OnEvent(this, &CreditMoreChanceItemBase::OnCreditTaskTrigger));
        m_Panel->RegisterEvent(CreditEventID::OnCreditRequestTimeout,
                               OnEvent(this, &CreditMoreChanceItemBase::OnCreditRequestTimeout));
        m_Panel->RegisterEvent(CreditEventID::OnCreditLockChance,
                               OnEvent(this, &CreditMoreChanceItemBase::OnCreditLockChance));
    }
    // The claim: the task's mission goes to the server, whose answer pays it.
    // The video task first plays its video; only a watched one counts.
    if (engine::Button* button = m_GetBtn.get())
        button->on_click().add_listener(
            [this] {
                CreditJPTaskData* shown = task();
                if (!shown) return;
                if (GetBtnState()) {
                    shown->RequestReward();
                } else if (IsVideoTask() && shown->hasChance) {
                    engine::Ref<CreditMoreChanceItemBase> alive(this);
                    CustomExtensions::PlayAd("jackpot_chance", Run<bool>([alive](bool) {
                                                 EventSystem::S()->Send(CreditEventID::OnCreditTaskTrigger,
                                                                        std::string("CheckActAdShow"));
                                                 CreditMoreChanceItemBase* item = alive.get();
                                                 CreditJPTaskData* video = item ? item->task() : nullptr;
                                                 if (video && item->GetBtnState()) video->RequestReward();
                                             }),
                                             Run<>(), "Reward0", "MainReward");
                }
            },
            this);
    UpdateUI();
}

bool CreditMoreChanceItemBase::GetBtnState() const {
    CreditJPTaskData* shown = task();
    return shown && shown->completed && !shown->rewarded;
}

void CreditMoreChanceItemBase::UpdateUI() {
    CreditJPTaskData* shown = task();
    if (!shown) return;
    SetText(m_TitleTxt, shown->m_title);
    SetText(m_LimitTxt, shown->m_Des);
    if (engine::Button* button = m_GetBtn.get()) button->set_interactable(GetBtnState());
    if (IsVideoTask())
        UpdateADUI();
    else
        SetText(m_ButtonTxt, shown->rewarded ? "已领取" : "领取");
}

void CreditMoreChanceItemBase::UpdateADUI() {
    CreditJPTaskData* shown = task();
    if (!shown) return;
    engine::Button* button = m_GetBtn.get();
    if (!shown->hasChance) {
        SetText(m_ButtonTxt, "明天再来");
        if (button) button->set_interactable(false);
    } else if (shown->completed) {
        SetText(m_ButtonTxt, "领取");
        if (button) button->set_interactable(GetBtnState());
    } else if (shown->handler() && !shown->handler()->canContinue()) {
        SetText(m_ButtonTxt, shown->handler()->GetRemainTimeStr());
        if (button) button->set_interactable(false);
    } else {
        SetText(m_ButtonTxt, "领取");
        if (button) button->set_interactable(true);
    }
}

void CreditMoreChanceItemBase::Update() {
    if (IsVideoTask()) UpdateADUI();
}

void CreditMoreChanceItemBase::OnJackpotActDone(int, const EventParams& param) {
    CreditJPTaskData* shown = task();
    const auto mission = jackpot::ParamText(param, 0);
    if (!shown || !mission || *mission != shown->portId) return;
    shown->GetReward();
    ToastService::ShowToast("获得" + shown->m_title);
    CreditJackpotData* jackpot = Jackpot();
    if (jackpot && shown->m_Taskid <= 35 && jackpot->GetCreditJPTaskDatas().contains(shown->m_Taskid + 1))
        m_TaskId = shown->m_Taskid + 1;
    UpdateUI();
}

void CreditMoreChanceItemBase::OnCreditRequestTimeout(int, const EventParams&) {
    // A timed-out claim is settled by the server's count (CreditJackpotMissions):
    // the chance comes with OnJackPotActDone only when the mission was paid.
    UpdateUI();
}

void CreditMoreChanceItemBase::OnCreditLockChance(int, const EventParams& param) {
    CreditJackpotData* jackpot = Jackpot();
    CreditJPTaskData* shown = task();
    const auto mission = jackpot::ParamText(param, 0);
    if (!jackpot || !jackpot->m_ADTask || !shown || !mission || *mission != jackpot->m_ADTask->portId) return;
    shown->rewarded = true;
    shown->SetDataDirty();
    UpdateUI();
}

engine::FieldTable CreditJackpotMoreChanceContainer::Fields() {
    return {engine::field("m_ChanceItemArray", &CreditJackpotMoreChanceContainer::m_ChanceItemArray)};
}

void CreditJackpotMoreChanceContainer::Init(AbstractPanel* panel) {
    m_JPTaskList.clear();
    for (const auto& row : TDCreditJPTaskTable::GetGlobalJpTask()) m_JPTaskList.push_back(row);
    for (std::size_t i = 0; i < m_ChanceItemArray.size() && i < m_JPTaskList.size(); ++i)
        if (CreditMoreChanceItemBase* item = m_ChanceItemArray[i].get()) item->InitData(m_JPTaskList[i]->id(), panel);
}

// Prize address

engine::FieldTable CreditPrizeAddressPanel::Fields() {
    using T = CreditPrizeAddressPanel;
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_InputName", &T::m_InputName));
    fields.push_back(engine::field("m_InputPhoneNum", &T::m_InputPhoneNum));
    fields.push_back(engine::field("m_InputAddr", &T::m_InputAddr));
    fields.push_back(engine::field("m_InputComment", &T::m_InputComment));
    fields.push_back(engine::field("m_BtnConfirm", &T::m_BtnConfirm));
    fields.push_back(engine::field("m_BtnBack", &T::m_BtnBack));
    return fields;
}

void CreditPrizeAddressPanel::OnUIInit() {
    if (engine::Button* confirm = m_BtnConfirm.get())
        confirm->on_click().add_listener([this] { OnClickConfirm(); }, this);
    if (engine::Button* back = m_BtnBack.get()) back->on_click().add_listener([this] { OnClickBack(); }, this);
}

void CreditPrizeAddressPanel::OnPanelOpen(const EventParams&) {
    OpenDependPanel(CreditJackpotUI::MaskPanel, -1, {});
    // Personal data: shown in the form, never logged.
    const std::pair<engine::InputField*, const char*> fields[] = {{m_InputName.get(), KEY_NAME},
                                                                  {m_InputPhoneNum.get(), KEY_PHONE},
                                                                  {m_InputAddr.get(), KEY_ADDR},
                                                                  {m_InputComment.get(), KEY_COMMENT}};
    for (const auto& [input, key] : fields)
        if (input) input->set_text_without_notify(engine::Preferences::get_string(key));
}

void CreditPrizeAddressPanel::OnClickConfirm() {
    PlayDefaultButtonSound();
    const std::pair<engine::InputField*, const char*> fields[] = {{m_InputName.get(), KEY_NAME},
                                                                  {m_InputPhoneNum.get(), KEY_PHONE},
                                                                  {m_InputAddr.get(), KEY_ADDR},
                                                                  {m_InputComment.get(), KEY_COMMENT}};
    for (const auto& [input, key] : fields) engine::Preferences::set_string(key, input ? input->text() : "");
    engine::Preferences::save();
    CloseSelfPanel();
}

void CreditPrizeAddressPanel::OnClickBack() {
    PlayDefaultButtonSound();
    CloseSelfPanel();
}

BackKeyCodeResult CreditPrizeAddressPanel::OnBackKeyDown() {
    OnClickBack();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// Get piece

engine::FieldTable CreditGetPiecePanel::Fields() {
    using T = CreditGetPiecePanel;
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnConfirm", &T::m_BtnConfirm));
    fields.push_back(engine::field("m_BtnBg", &T::m_BtnBg));
    return fields;
}

void CreditGetPiecePanel::OnUIInit() {
    if (engine::Button* confirm = m_BtnConfirm.get()) confirm->on_click().add_listener([this] { OnGoToDraw(); }, this);
}

void CreditGetPiecePanel::OnPanelOpen(const EventParams&) { OpenDependPanel(CreditJackpotUI::MaskPanel, -1, {}); }

void CreditGetPiecePanel::OnGoToDraw() {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot) return;
    if (jackpot->m_HvEnterDraw_Lv4Panel == 0) {
        jackpot->m_HvEnterDraw_Lv4Panel = 1;
        jackpot->SetDataDirty();
        AnalyticsHub::CustomEvent("activity_enter", AnalyticsValue(std::string()));
    }
    jackpot->AddDrawnCount(1);
    CloseSelfPanel();
    CloseDependPanel(CreditJackpotUI::MaskPanel);
}

// The jackpot panel

engine::FieldTable CreditJackpotPanel::Fields() {
    using T = CreditJackpotPanel;
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_DrawGroup", &T::m_DrawGroup));
    fields.push_back(engine::field("m_PrizeGroup", &T::m_PrizeGroup));
    fields.push_back(engine::field("m_MoreChance", &T::m_MoreChance));
    fields.push_back(engine::field("m_BtnDraw", &T::m_BtnDraw));
    fields.push_back(engine::field("m_BtnClose", &T::m_BtnClose));
    fields.push_back(engine::field("m_TxtChance", &T::m_TxtChance));
    fields.push_back(engine::field("m_TxtRule", &T::m_TxtRule));
    fields.push_back(engine::field("m_TxtRound", &T::m_TxtRound));
    return fields;
}

void CreditJackpotPanel::OnUIInit() {
    if (engine::Button* draw = m_BtnDraw.get()) draw->on_click().add_listener([this] { OnClickDraw(); }, this);
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

void CreditJackpotPanel::OnPanelOpen(const EventParams&) {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot) {
        ToastService::ShowToast("活动还没有开始");
        CloseSelfPanel();
        return;
    }
    jackpot->CheckNewRound();
    if (CreditDrawGroup* board = m_DrawGroup.get()) board->Init(this, false);
    if (CreditMyPrizeGroup* prizes = m_PrizeGroup.get()) prizes->Init();
    if (CreditJackpotMoreChanceContainer* more = m_MoreChance.get()) more->Init(this);
    RegisterEvent(CreditEventID::OnCreditDrawCountUpdate, OnEvent(this, &CreditJackpotPanel::RefreshTexts));
    RegisterEvent(CreditEventID::OnActValueChanged, OnEvent(this, &CreditJackpotPanel::RefreshTexts));
    RegisterEvent(CreditEventID::OnCreditTaskTrigger, OnEvent(&CreditJackpotPanel::ClaimLevelTasks));
    SetText(m_TxtRule, RULE_TEXT);
    RefreshTexts();
    ClaimLevelTasks();
    if (jackpot->m_HvEnterDraw_Lv4Panel == 0)
        if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(CreditJackpotUI::CreditGetPiecePanel);
}

void CreditJackpotPanel::RefreshTexts(int, const EventParams&) {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot) return;
    SetText(m_TxtChance, Format("剩余抽奖机会：{0}次", jackpot->m_DrawCount));
    const auto end = CustomExtensions::GetTimeFromTimestamp(
        jackpot->m_curRoundOverTimeStamp.substr(0, jackpot->m_curRoundOverTimeStamp.size() - 3));
    if (end) SetText(m_TxtRound, Format("本轮截止：{0}月{1}日", end->Month(), end->Day()));
}

void CreditJackpotPanel::ClaimLevelTasks(int, const EventParams&) {
    CreditJackpotData* jackpot = Jackpot();
    if (!jackpot) return;
    for (const auto& level : jackpot->m_CreditJPTaskDataList) {
        if (!level || !level->completed || level->rewarded || !LevelClaimsSent().insert(level->m_Taskid).second)
            continue;
        CreditJackpotMissions::S()->Submit(level->portId,
                                           [taskId = level->m_Taskid](CreditJackpotMissions::Outcome outcome) {
                                               LevelClaimsSent().erase(taskId);
                                               CreditJackpotData* record = Jackpot();
                                               if (!record || outcome != CreditJackpotMissions::Outcome::Paid) return;
                                               const auto& tasks = record->GetCreditJPTaskDatas();
                                               const auto it = tasks.find(taskId);
                                               if (it == tasks.end() || it->second->rewarded) return;
                                               it->second->GetReward();
                                               ToastService::ShowToast("获得" + it->second->m_title);
                                           });
    }
}

bool CreditJackpotPanel::OnClickDraw() {
    CreditJackpotData* jackpot = Jackpot();
    CreditDrawGroup* board = m_DrawGroup.get();
    if (!jackpot || !board || !board->IsDrawStop()) return false;
    if (jackpot->m_DrawCount <= 0) {
        ToastService::ShowToast("抽奖机会用完了，做任务获得更多机会吧");
        return false;
    }
    jackpot->UserDrawn();
    engine::Ref<CreditJackpotPanel> alive(this);
    if (!board->StartDraw([alive] {
            if (CreditJackpotPanel* panel = alive.get()) panel->RefreshTexts();
        })) {
        // Nothing could be drawn: the chance stays the player's.
        jackpot->AddDrawnCount(1);
        jackpot->SubCurrentDrawCount();
        return false;
    }
    RefreshTexts();
    return true;
}

BackKeyCodeResult CreditJackpotPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void RegisterJackpotComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<CreditDrawItemBase>("CreditDrawItemBase", CreditDrawItemBase::Fields());
        ComponentRegistry::register_type<CreditDrawGroup>("CreditDrawGroup", CreditDrawGroup::Fields());
        ComponentRegistry::register_type<CreditActPrizeItemBase>("CreditActPrizeItemBase",
                                                                 CreditActPrizeItemBase::Fields());
        ComponentRegistry::register_type<CreditMyPrizeGroup>("CreditMyPrizeGroup", CreditMyPrizeGroup::Fields());
        ComponentRegistry::register_type<CreditMoreChanceItemBase>("CreditMoreChanceItemBase",
                                                                   CreditMoreChanceItemBase::Fields());
        ComponentRegistry::register_type<CreditJackpotMoreChanceContainer>("CreditJackpotMoreChanceContainer",
                                                                           CreditJackpotMoreChanceContainer::Fields());
        ComponentRegistry::register_type<CreditPrizeAddressPanel>("CreditPrizeAddressPanel",
                                                                  CreditPrizeAddressPanel::Fields());
        ComponentRegistry::register_type<CreditGetPiecePanel>("CreditGetPiecePanel", CreditGetPiecePanel::Fields());
        ComponentRegistry::register_type<CreditJackpotPanel>("CreditJackpotPanel", CreditJackpotPanel::Fields());
    });
}

void RegisterJackpotPanels() {
    const struct {
        int id;
        std::type_index type;
        const char* path;
    } panels[] = {
        {CreditJackpotUI::CreditPrizeAddressPanel, typeid(CreditPrizeAddressPanel),
         CreditJackpotUI::PRIZE_ADDRESS_PATH},
        {CreditJackpotUI::CreditGetPiecePanel, typeid(CreditGetPiecePanel), CreditJackpotUI::GET_PIECE_PATH},
        {CreditJackpotUI::CreditJackpotPanel, typeid(CreditJackpotPanel), CreditJackpotUI::JACKPOT_PATH},
    };
    for (const auto& panel : panels)
        if (!UIDataTable::Get(panel.id)) UIDataTable::AddPanelData(panel.id, panel.type, panel.path, true, 0);
}

void StartJackpot() {
    RegisterJackpotComponents();
    RegisterJackpotPanels();
    CreditJPInfoMgr::S();
    // The manager outlives a record unloaded for a new runtime: this start reads it again.
    CreditJPInfoMgr::Load();
    CreditJPInfoMgr::EnableAutoSave();
    static bool listening = false;
    if (!listening)
        listening = EventSystem::S()->Register(CreditEventID::OnCreditInviteInfoFetched, OnEvent(&OnInvitationRecords));
}

void JackpotDailyReset() {
    if (CreditJackpotData* jackpot = Jackpot()) jackpot->ResetData();
}

}  // namespace Morvik
