/*
 * Brings the credit layer up in two stages and then relays its events. InitInfo loads the account,
 * converts an old local guest and hooks the WeChat login; Init then starts the managers,
 * subscribes to the event bus and only afterwards asks the server for the user. The answer comes
 * back through OnUserInfoFetched, which requests missions and withdrawals, opens the entry panel
 * and starts the reward SDK. Claimed task rewards arrive as bus events and leave as mission
 * submissions. A carried guest balance stays in the preferences from the takeover until a server
 * id is known, so it outlasts a restart in between.
 */
#include "framework/credit/CreditMgr.h"

#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/credit/CreditWithdrawPanels.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/CreditUtils.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/credit/ports/CreditRewardManagers.h"
#include "framework/credit/rewards/coupon/CreditCouponData.h"
#include "framework/credit/rewards/coupon/CreditCouponPanels.h"
#include "framework/credit/rewards/jackpot/CreditJackpotPanels.h"
#include "framework/credit/rewards/task/CreditTaskPanels.h"
#include "framework/credit/rewards/wheel/CreditWheelMgr.h"
#include "framework/credit/rewards/work/CreditWorkPanels.h"
#include "framework/services/ports/StartupServices.h"
#include "framework/services/social/SocialMgr.h"
#include "framework/services/social/WeShareMgr.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// The manager is reached through its interface slot alone; an empty slot is logged and start-up
// goes on without that manager.
template <typename I>
void StartManager(const char* name) {
    if (auto manager = ServiceSlot<I>::Get())
        manager->Init();
    else
        Log::i(std::string(name) + ": not in this build");
}

// An id already in the table is skipped, so the first registration wins, along with the SetABMode
// setting in force when it was made. RegisterPanels relies on this, since its later lists repeat
// earlier ids.
void Register(CreditUI id) {
    if (UIDataTable::Get(id)) return;
    UIDataTable::AddPanelData(id, std::nullopt, std::string(CreditPanelPathOf(id)), true, 0);
}

// A stored id the server gave, not the older local guest's.
bool IsServerId(const std::string& id) { return !id.empty() && id != CreditMgr::LOCAL_GUEST_ID; }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CreditCouponInfoMgr, and destroying the unique_ptr to it needs the complete type.
CreditMgr::CreditMgr() = default;
CreditMgr::~CreditMgr() = default;

void CreditMgr::OnSingletonInit() { m_StyleType = CreditStyleType::Blue; }

// The guest takeover runs on each call, but m_LoginHooked keeps a second call from subscribing
// again, which would handle one login code twice.
void CreditMgr::InitInfo() {
    m_LocalInfo = CreditLocalInfoMgr::S();
    TakeOverLocalGuest();
    if (m_LoginHooked) return;
    WeShareMgr::S()->Init();
    WeShareMgr::S()->OnLoginSuccess += LoginEvent(this, &CreditMgr::OnWechatLoginSuccess);
    // Cancel and failure leave the login panel waiting.
    m_LoginHooked = true;
}

// Turns an account that is still the local guest into one waiting for registration. With userId
// "guest" and ServerCoin 1250, the preferences get a carried coin of 1250 and userId becomes
// empty; HasStoredUserId still answers true and Init takes the RegisterGuest path with 1250. If
// the next start comes before the server's answer, the guest marks are gone and the early return
// leaves the carried coin untouched.
void CreditMgr::TakeOverLocalGuest() {
    CreditLocalData& account = CreditLocalInfoMgr::S()->localData();
    const bool oldGuest =
        account.userId == LOCAL_GUEST_ID || engine::Preferences::get_string(LOCAL_GUEST_ID_KEY) == LOCAL_GUEST_ID;
    // A server id outranks a leftover guest mark: the old keys are removed and no balance is
    // carried, since that account already exists.
    if (!oldGuest || IsServerId(account.userId)) {
        engine::Preferences::delete_key(LOCAL_GUEST_ID_KEY);
        engine::Preferences::delete_key(LOCAL_GUEST_NAME_KEY);
        return;
    }
    // Kept in the preferences first, so a start that ends before the
    // registration's answer carries it over the next time.
    if (!engine::Preferences::has_key(CARRIED_COIN_KEY))
        engine::Preferences::set_int(CARRIED_COIN_KEY, std::max(0, account.ServerCoin));
    account.userId.clear();
    account.SetDataDirty();
    engine::Preferences::delete_key(LOCAL_GUEST_ID_KEY);
    engine::Preferences::delete_key(LOCAL_GUEST_NAME_KEY);
    Log::i("CreditMgr: the local guest of an older save is registered with its balance");
}

// A carried coin counts as a stored id, because Init can register a guest from it without a WeChat
// code.
bool CreditMgr::HasStoredUserId() const {
    return IsServerId(CreditLocalInfoMgr::S()->localData().userId) || engine::Preferences::has_key(CARRIED_COIN_KEY);
}

void CreditMgr::Init(const std::optional<std::string>& wechatId) {
    // The flag is set before any work, so a repeated call does nothing, and a WeChat id it brings
    // is ignored.
    if (m_Inited) return;
    m_Inited = true;
    if (!m_LocalInfo) m_LocalInfo = CreditLocalInfoMgr::S();
    // Asked once and kept, so the jackpot and the wheel reset on the same answer. Each reset
    // follows the start of its own manager.
    const bool newDay = m_LocalInfo->CheckNewDay();
    CreditServerMgr* server = CreditServerMgr::S();
    server->Init();
    if (!m_CouponInfo) m_CouponInfo = std::make_unique<CreditCouponInfoMgr>();
    StartJackpot();
    if (newDay) JackpotDailyReset();
    StartManager<ICreditTaskMgr>("CreditTaskMgr");
    StartManager<ICreditWheelMgr>("CreditWheelMgr");
    if (newDay) CreditWheelMgr::S()->ResetWheel();
    StartManager<ICreditLadderMgr>("CreditLadderMgr");
    CreditRemoteConfMgr::S()->Init();  // the remote key/value settings, once per run
    StartManager<ICreditTongMgr>("CreditTongMgr");
    Log::i("CreditMgr inited");
    EventSystem* bus = EventSystem::S();
    // Subscribed before the user request below, so its answer finds OnUserInfoFetched in place.
    bus->Register(CreditEventID::OnCreditTaskRewardGet, OnEvent(this, &CreditMgr::OnTaskRewardGet));
    bus->Register(CreditEventID::OnCreditUserInfoFetched, OnEvent(this, &CreditMgr::OnUserInfoFetched));
    // The carried coin is used only while no server id is stored; this path does not use wechatId.
    // With a server id the normal login runs, and a leftover key is deleted when the user info
    // arrives.
    if (engine::Preferences::has_key(CARRIED_COIN_KEY) && !IsServerId(m_LocalInfo->localData().userId))
        server->RegisterGuest(engine::Preferences::get_int(CARRIED_COIN_KEY));
    else
        server->InitUserInfo(wechatId);
    bus->Send(CreditEventID::OnCreditTaskTrigger, static_cast<int>(CreditTaskType::CheckSign));
}

// Answers an event, so it can run more than once per start: the server lists are requested each
// time, while m_EntryShown and m_CouponLoginChecked hold the entry panel and the coupon streak to
// one run.
void CreditMgr::OnUserInfoFetched(int /*key*/, const EventParams& /*args*/) {
    const std::string& userId = CreditLocalInfoMgr::S()->localData().userId;
    // The carried balance is the new account's now.
    if (IsServerId(userId)) engine::Preferences::delete_key(CARRIED_COIN_KEY);
    CreditServerMgr* server = CreditServerMgr::S();
    server->GetMissionInfo();
    server->GetWithdrawInfos();
    // The way into the hub, once the player is known.
    if (!m_EntryShown) {
        m_EntryShown = true;
        ShowEntryUI();
    }
    // The coupons' login streak, once a start, on the time the login brought.
    if (m_CouponInfo && !m_CouponLoginChecked && IsServerId(userId)) {
        m_CouponLoginChecked = true;
        m_CouponInfo->data()->CheckLoginTime();
    }
    if (auto sdk = RewardSdkSlot::Get()) {
        sdk->SetUserId(userId);
        sdk->StartActivities();
    } else {
        Log::w("CreditMgr: no cash-reward SDK for the user");
    }
}

// The mission id may come as a string, a C string or an int, so 7 becomes "7". An empty list or
// another type is dropped without a submission.
void CreditMgr::OnTaskRewardGet(int /*key*/, const EventParams& args) {
    if (args.empty()) return;
    std::string id;
    if (const auto* text = std::any_cast<std::string>(&args[0]))
        id = *text;
    else if (const auto* chars = std::any_cast<const char*>(&args[0]))
        id = *chars ? *chars : "";
    else if (const auto* number = std::any_cast<int>(&args[0]))
        id = std::to_string(*number);
    else
        return;
    // Daily and work missions are submitted under a staged id, but an id that also contains the
    // jackpot mark goes out unchanged.
    const bool staged = (id.find(CreditDefine::MISSION_TYPE_DAILY) != std::string::npos ||
                         id.find(CreditDefine::MISSION_WORK) != std::string::npos) &&
                        id.find(CreditDefine::MISSION_JACKPOT) == std::string::npos;
    if (staged) id = CreditUtils::GetStagedMissionId(id);
    // Bonus 0, cost 0, multiple 1; the claiming task or job hears the answer.
    CreditServerMgr* server = CreditServerMgr::S();
    // The callback owns a copy of id, so it does not depend on this call's locals. A null answer
    // reaches the task manager as nullopt and a received one as its code, which keeps "no reply"
    // apart from a refusal.
    server->MissionSubmit(id, 0,
                          Run<const CreditHttpPortData::Mission_Submit::DataReceive*>(
                              [server, id](const CreditHttpPortData::Mission_Submit::DataReceive* answer) {
                                  if (answer && answer->code != 0) server->HandleCommonError(answer->code, answer->msg);
                                  if (auto tasks = CreditTaskMgrSlot::Get())
                                      tasks->OnClaimAnswered(id,
                                                             answer ? std::optional<int>(answer->code) : std::nullopt);
                              }),
                          true);
}

void CreditMgr::OnWechatLoginSuccess(std::string code) {
    // The code is a credential: it goes on, never to the log.
    EventSystem::S()->Send(CreditEventID::OnCreditUserWechatLogined, code);
    // Without a server id there is no account to bind, so the code goes out with the event only.
    if (!IsServerId(CreditLocalInfoMgr::S()->localData().userId)) return;
    const CreditHttpConfig* config = CreditHttpConfig::S();
    CreditServerMgr::S()->BindUserWechat(config ? config->wxAppid() : std::string(), code);
}

void CreditMgr::RegisterPanels() {
    RegisterCreditCouponPanels();  // with their own types, before the ids below
    // The withdrawal panel, its invitation gate and the commit form, with their own types.
    RegisterCreditWithdrawPanels();
    RegisterCreditTaskPanels();  // 400011 and 400009
    RegisterCreditWorkPanel();   // 400022
    UIDataTable::SetABMode(false);
    for (CreditUI id : {CreditUI::CreditLoginPanel, CreditUI::CreditTongInfoPanel, CreditUI::TongDialogPanel})
        Register(id);
    // The credit layer's own small panels load from the resources as the login panel does.
    for (CreditUI id : {CreditUI::CreditServerConnectPanel, CreditUI::CreditPrivacyPanel, CreditUI::CreditLogoutPanel})
        Register(id);
    // The hub and its small panels too.
    for (CreditUI id : {CreditUI::CreditTopEntryPanel, CreditUI::CreditMainPanel, CreditUI::CreditInfoPanel,
                        CreditUI::CreditPopPrizePanel, CreditUI::CreditMixAdDisplayPanel,
                        CreditUI::CreditCommonPopPanel, CreditUI::CreditPoptipPanel, CreditUI::CreditPopRecordPanel})
        Register(id);
    // The lists from here on repeat ids such as CreditInfoPanel and CreditPrivacyPanel. Register
    // skips those, so they keep the mode of the first pass; moving these lists ahead of it would
    // change that.
    UIDataTable::SetABMode(true);
    for (CreditUI id :
         {CreditUI::CreditInfoPanel, CreditUI::CreditServerConnectPanel, CreditUI::CreditInvitationPanel,
          CreditUI::CreditGetInvitationPanel, CreditUI::CreditPopPrizePanel, CreditUI::CreditMixAdDisplayPanel,
          CreditUI::CreditPrizeAddressPanel, CreditUI::CreditLogoutPanel})
        Register(id);
    for (CreditUI id :
         {CreditUI::CreditCommonPopPanel, CreditUI::CreditPopRecordPanel, CreditUI::CreditWithdrawPanel,
          CreditUI::CreditWithdrawConfirmPanel, CreditUI::CreditWithdrawCommitPanel,
          CreditUI::CreditLadderWithdrawCommitPanel, CreditUI::CreditTaskPanel, CreditUI::CreditSignPanel,
          CreditUI::CreditWorkPanel, CreditUI::CreditPrivacyPanel, CreditUI::CreditPoptipPanel,
          CreditUI::CreditCouponPanel, CreditUI::CreditCouponRulePanel, CreditUI::CreditCouponGetMoneyPanel,
          CreditUI::CreditLadderInfoPanel, CreditUI::CreditLadderPackPanel, CreditUI::CreditLadderRulePanel})
        Register(id);
    UIDataTable::SetABMode(false);
}

void CreditMgr::SetShareSlogan(const std::string& title, const std::string& desc, const std::string& url) {
    m_ShareTitle = title;
    m_ShareDesc = desc;
    m_ShareUrl = url;
}

// Shares the text last stored by SetShareSlogan, so that call must come first; until then all
// three strings are empty.
void CreditMgr::DoShare() {
    SocialMgr::S()->ShareTextWithURL(m_ShareTitle, m_ShareDesc, m_ShareUrl);
    // The day's share bonus counts whether or not the share completes.
    CreditLocalInfoMgr::S()->localData().DoShareBonus();
}

void CreditMgr::ShowEntryUI() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(CreditUI::CreditTopEntryPanel);
}

void CreditMgr::ResetAsNew() { CreditLocalInfoMgr::ResetAsNew(); }

// The argument is ignored, so the account is saved on gaining focus as well as on losing it.
void CreditMgr::OnApplicationFocus(bool /*focused*/) { CreditLocalInfoMgr::Save(false); }

void CreditMgr::OnApplicationQuit() {
    CreditLocalInfoMgr::Save(false);
    RemoveLoginHandlers();
}

// The bus handlers are bound to this object, so they are taken off before it goes away.
void CreditMgr::OnDestroy() {
    RemoveLoginHandlers();
    EventSystem* bus = EventSystem::S();
    bus->UnRegister(CreditEventID::OnCreditTaskRewardGet, OnEvent(this, &CreditMgr::OnTaskRewardGet));
    bus->UnRegister(CreditEventID::OnCreditUserInfoFetched, OnEvent(this, &CreditMgr::OnUserInfoFetched));
}

// Both quit and destroy come here, and the flag turns the second call into a no-op. The temporary
// LoginEvent names the same object and method as the one added in InitInfo, which is what
// identifies the handler to remove.
void CreditMgr::RemoveLoginHandlers() {
    if (!m_LoginHooked) return;
    WeShareMgr::S()->OnLoginSuccess -= LoginEvent(this, &CreditMgr::OnWechatLoginSuccess);
    m_LoginHooked = false;
}

}  // namespace Morvik
