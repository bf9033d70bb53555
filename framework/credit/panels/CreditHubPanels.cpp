/*
 * Runs the credit hub: the entry button over the main screen, the hub panel with its balance and
 * feature buttons, and the account card. The entry button leads to the hub, and the hub opens
 * further panels through OpenCreditPanel, which refuses ids that have no panel data. Balance,
 * nickname and card are read afresh from the shared local account data, on opening and again when
 * the credit events arrive. RegisterCreditHubComponents makes these panels and the common pop-ups
 * known to the component registry by name.
 */
#include "framework/credit/panels/CreditHubPanels.h"

#include <cmath>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/panels/CreditCommonPanels.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/panels/CreditPopPrizePanels.h"
#include "framework/credit/ports/CreditEntryPort.h"
#include "framework/credit/ports/CreditSharePort.h"
#include "framework/credit/rewards/coupon/CreditCouponPanels.h"
#include "framework/credit/rewards/jackpot/CreditJackpotUI.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/services/device/UniClipboard.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/social/UDeskMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// Buttons are optional: an unset reference is skipped, so a layout may leave one out. The listener
// keeps a raw panel pointer, and the panel is also passed as the listener's owner.
template <typename P>
void OnClick(const engine::Ref<engine::Button>& button, P* panel, void (P::*method)()) {
    if (button) button->on_click().add_listener([panel, method] { (panel->*method)(); }, panel);
}

// The panel serves only as the listener's owner here. The id is captured by value, and whether its
// panel exists is checked at the tap, not when the button is wired.
void OpenOnClick(const engine::Ref<engine::Button>& button, AbstractPanel* panel, CreditUI id) {
    if (button) button->on_click().add_listener([id] { OpenCreditPanel(id, "CreditMainPanel"); }, panel);
}

// Gives null when there is no info manager, so each caller has to test it. The pointer refers to
// the manager's own data, not to a copy, so changes made through it reach the account.
CreditLocalData* Account() {
    CreditLocalInfoMgr* info = CreditLocalInfoMgr::S();
    return info ? &info->localData() : nullptr;
}

// Packs the local date into one decimal number: 7 March 2024 becomes 20240000 + 300 + 7 =
// 20240307. Values are good for comparing days for equality or order, but their difference is not
// a number of days. Without a runtime there is no clock, and 0 says so; no real date gives 0.
int LocalDay() {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return 0;
    const engine::DateTime now = runtime->clock().local_now();
    return now.year * 10000 + now.month * 100 + now.day;
}

}  // namespace

// The panel data is checked before the UI manager, so only a missing panel is logged; a missing
// manager returns false silently. True means that the request was handed to OpenTopPanel, which
// callers such as OpenPopPrizeOncePerDay take as opened.
bool OpenCreditPanel(CreditUI id, const char* from) {
    const int uiID = static_cast<int>(id);
    if (!UIDataTable::Get(id)) {
        Log::w(std::string(from) + ": panel " + std::to_string(uiID) + " is not in this build");
        return false;
    }
    UIMgr* ui = UIMgr::S();
    if (!ui) return false;
    ui->OpenTopPanel(id);
    return true;
}

std::string CreditDisplayName(const std::string& nickname) {
    static constexpr std::string_view GUEST = "游客";
    static constexpr std::string_view USER = "用户";
    std::string name = nickname;
    // The search goes on behind the inserted word, so replaced text is not scanned again. A name
    // such as "游客12游客" becomes "用户12用户", and a name without the word comes back unchanged.
    for (std::size_t at = name.find(GUEST); at != std::string::npos; at = name.find(GUEST, at + USER.size()))
        name.replace(at, GUEST.size(), USER);
    return name;
}

void CreditTopEntryPanel::OnUIInit() { OnClick(m_BtnEnter, this, &CreditTopEntryPanel::OnClickEnter); }

// The permission is asked again on each late update, and the button's object is touched only when
// the answer differs from its present state.
void CreditTopEntryPanel::LateUpdate() {
    if (!m_BtnEnter) return;
    engine::GameObject* button = m_BtnEnter->game_object();
    if (const bool show = CreditEntryMayShow(); button->active_self() != show) button->set_active(show);
}

void CreditTopEntryPanel::OnClickEnter() {
    // Asked again at the tap: a panel or a tutorial step may have come up in this frame.
    if (!CreditEntryMayShow()) return;
    OpenCreditPanel(CreditUI::CreditMainPanel, "CreditTopEntryPanel");
}

engine::FieldTable CreditTopEntryPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnEnter", &CreditTopEntryPanel::m_BtnEnter));
    return fields;
}

// The string lookup only tells whether the constant exists. A constant that is present is used
// even when it is 0, and the default of 5 applies only when there is none.
int CreditMainPanel::BonusDailyLimit() {
    const std::optional<std::string> value = TDCreditConstTable::GetKeyStr(BONUS_DAILY_COUNT_KEY);
    return value ? TDCreditConstTable::GetKeyInt(BONUS_DAILY_COUNT_KEY) : DEFAULT_BONUS_DAILY_COUNT;
}

// Most buttons just open a credit panel by id. The others need their own listeners, because they
// lead to a different kind of id, to a service or to a method of this panel.
void CreditMainPanel::OnUIInit() {
    OpenOnClick(m_BtnWithdraw, this, CreditUI::CreditWithdrawPanel);
    OpenOnClick(m_BtnWheel, this, CreditUI::CreditWheelPanel);
    OpenOnClick(m_BtnAchieve, this, CreditUI::CreditAchievementPanel);
    OpenOnClick(m_BtnReport, this, CreditUI::CreditPopRecordPanel);
    OpenOnClick(m_BtnTask, this, CreditUI::CreditTaskPanel);
    OpenOnClick(m_BtnWork, this, CreditUI::CreditWorkPanel);
    OpenOnClick(m_BtnLadder, this, CreditUI::CreditLadderInfoPanel);
    OpenOnClick(m_BtnInfo, this, CreditUI::CreditInfoPanel);
    // The jackpot's id belongs to another enum, CreditJackpotUI, so OpenOnClick and
    // OpenCreditPanel cannot take it. The same two checks, panel data and UI manager, are repeated
    // here.
    if (m_BtnJackpot)
        m_BtnJackpot->on_click().add_listener(
            [] {
                UIMgr* ui = UIMgr::S();
                if (!UIDataTable::Get(CreditJackpotUI::CreditJackpotPanel) || !ui) {
                    Log::w("CreditMainPanel: the jackpot is not in this build");
                    return;
                }
                ui->OpenTopPanel(CreditJackpotUI::CreditJackpotPanel);
            },
            this);
    // The list opens on the cash coupons' current period, once the server has named it.
    if (m_BtnCoupon) m_BtnCoupon->on_click().add_listener([] { CreditCouponPanel::OpenCurrent(); }, this);
    // The share service is looked up at the tap, so one that is installed after this panel was
    // initialised is still found.
    if (m_BtnShare)
        m_BtnShare->on_click().add_listener(
            [] {
                if (auto share = CreditShareSlot::Get())
                    share->DoShare();
                else
                    Log::w("CreditMainPanel: sharing is not in this build");
            },
            this);
    if (m_BtnBack) m_BtnBack->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    OnClick(m_BtnMoreAd, this, &CreditMainPanel::OnClickMoreAd);
    // The report button is wired above like the others but its object is switched off, so the hub
    // does not offer the record pop-up.
    if (m_BtnReport) m_BtnReport->game_object()->set_active(false);
}

// The handlers are registered first and then called once by hand, since the account data may
// already be there and no event would announce it again. They ignore their arguments, so the dummy
// key 0 and the empty list are enough.
void CreditMainPanel::OnOpen() {
    RegisterEvent(CreditEventID::OnCreditPtUpdate, OnEvent(this, &CreditMainPanel::OnCreditPtUpdate));
    RegisterEvent(CreditEventID::OnCreditUserInfoFetched, OnEvent(this, &CreditMainPanel::OnUserInfoFetched));
    OnCreditPtUpdate(0, {});
    OnUserInfoFetched(0, {});
    OpenPopPrizeOncePerDay();
}

void CreditMainPanel::OnClose() {
    // The day's coins float over the hub only: leaving it takes them away.
    if (UIMgr* ui = UIMgr::Live()) ui->ClosePanelAsUIID(CreditUI::CreditPopPrizePanel);
}

// Opens the floating coins at most once per local date. If 20240307 is stored, another opening of
// the hub that day does nothing, and on 20240308 the values differ and the coins open again. A day
// of 0 means there is no clock, so nothing is opened or stored.
void CreditMainPanel::OpenPopPrizeOncePerDay() {
    const int today = LocalDay();
    if (today == 0 || engine::Preferences::get_int(POP_PRIZE_DAY_KEY) == today) return;
    // The day is stored only after a successful opening. Stored earlier, a refused panel would
    // count as shown and would not be tried again until the next date.
    if (OpenCreditPanel(CreditUI::CreditPopPrizePanel, "CreditMainPanel"))
        engine::Preferences::set_int(POP_PRIZE_DAY_KEY, today);
}

// Reads the balance from the account, not from the event, so OnOpen can use it as well. Without an
// account the label keeps its old text.
void CreditMainPanel::OnCreditPtUpdate(int /*key*/, const EventParams& /*args*/) {
    if (CreditLocalData* account = Account(); account && m_TxtTokens)
        m_TxtTokens->set_text(std::to_string(account->ServerCoin));
}

void CreditMainPanel::OnUserInfoFetched(int /*key*/, const EventParams& /*args*/) {
    if (CreditLocalData* account = Account(); account && m_TxtName)
        m_TxtName->set_text(CreditDisplayName(account->nickname));
}

// Asks for a bonus video: first the daily limit, then the display service, then the request. The
// reward itself is given later, in the result callback. A missing account ends the tap silently
// and a missing service is only logged.
void CreditMainPanel::OnClickMoreAd() {
    CreditLocalData* account = Account();
    if (!account) return;
    // The count rises with each watched bonus video and is reset each day.
    if (account->bonusCount >= BonusDailyLimit()) {
        ToastService::ShowToast(TDCreditLanguageTable::GetFormat("WarningTomorrow", nullptr));
        return;
    }
    auto display = AdDisplayService::Get();
    if (!display) {
        Log::w("CreditMainPanel: no ad display for the bonus video");
        return;
    }
    AdDisplayRequest request;
    request.placementId = "MainReward";
    request.forceShow = true;
    // The callback captures nothing, because the result may arrive after the hub has closed. It
    // looks up the account and the server anew, and pays and submits the mission only if the video
    // was both shown and rewarded. Either part is skipped on its own when its manager is missing.
    request.onAdShowResult = [](bool shown, bool rewarded, bool, std::string, std::string) {
        if (!shown || !rewarded) return;
        if (CreditLocalData* paid = Account()) paid->DoAdBonus();
        if (CreditServerMgr* server = CreditServerMgr::S()) server->MissionSubmit("daily_videoreward", 0, 0, 1);
    };
    display->Show(std::move(request), "CreditBonusReward");
}

// Each name string must match the key under which the layout data stores the reference, so
// renaming a member here means changing that data too.
engine::FieldTable CreditMainPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnWithdraw", &CreditMainPanel::m_BtnWithdraw));
    fields.push_back(engine::field("m_BtnWheel", &CreditMainPanel::m_BtnWheel));
    fields.push_back(engine::field("m_BtnMoreAd", &CreditMainPanel::m_BtnMoreAd));
    fields.push_back(engine::field("m_BtnShare", &CreditMainPanel::m_BtnShare));
    fields.push_back(engine::field("m_BtnAchieve", &CreditMainPanel::m_BtnAchieve));
    fields.push_back(engine::field("m_BtnReport", &CreditMainPanel::m_BtnReport));
    fields.push_back(engine::field("m_BtnBack", &CreditMainPanel::m_BtnBack));
    fields.push_back(engine::field("m_BtnTask", &CreditMainPanel::m_BtnTask));
    fields.push_back(engine::field("m_BtnWork", &CreditMainPanel::m_BtnWork));
    fields.push_back(engine::field("m_BtnLadder", &CreditMainPanel::m_BtnLadder));
    fields.push_back(engine::field("m_BtnInfo", &CreditMainPanel::m_BtnInfo));
    fields.push_back(engine::field("m_BtnJackpot", &CreditMainPanel::m_BtnJackpot));
    fields.push_back(engine::field("m_BtnCoupon", &CreditMainPanel::m_BtnCoupon));
    fields.push_back(engine::field("m_TxtTokens", &CreditMainPanel::m_TxtTokens));
    fields.push_back(engine::field("m_TxtName", &CreditMainPanel::m_TxtName));
    return fields;
}

// Account card

void CreditInfoPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    OnClick(m_BtnClose, this, &CreditInfoPanel::OnClickClose);
    OnClick(m_BtnCopy, this, &CreditInfoPanel::OnClickCopy);
    OnClick(m_BtnUA, this, &CreditInfoPanel::OnClickUA);
    OnClick(m_BtnPA, this, &CreditInfoPanel::OnClickPA);
    OnClick(m_BtnService, this, &CreditInfoPanel::OnClickService);
    OnClick(m_BtnLogout, this, &CreditInfoPanel::OnClickLogout);
    if (m_ToggleSound)
        m_ToggleSound->on_value_changed().add_listener(
            [](bool on) {
                if (AudioMgr* audio = AudioMgr::S()) audio->set_isSoundEnable(on);
            },
            this);
    if (m_ToggleMusic)
        m_ToggleMusic->on_value_changed().add_listener(
            [](bool on) {
                if (AudioMgr* audio = AudioMgr::S()) audio->set_isMusicEnable(on);
            },
            this);
    // The view is bound to its ad name here, before OnOpen calls ShowAd on it. The name is itself
    // a listed field, so layout data can replace the default "InfoMixView".
    if (m_AdView) m_AdView->BindAdInterface(m_MixViewName);
}

// Brings the card up to date on each opening: the events first, then the toggles, the account data
// and last the ad. Both ad events lead to the same HideAdView, while fetched user info fills the
// card again.
void CreditInfoPanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    RegisterEvent(CreditEventID::OnOfflineBack, OnEvent(this, &CreditInfoPanel::HideAdView));
    RegisterEvent(SDKEventID::OnMixViewViewClicked, OnEvent(this, &CreditInfoPanel::HideAdView));
    RegisterEvent(CreditEventID::OnCreditUserInfoFetched, OnEvent(this, &CreditInfoPanel::OnInfoFetched));
    if (AudioMgr* audio = AudioMgr::S()) {
        // The toggles are set without notifying. Otherwise showing the stored state would fire the
        // listeners from OnUIInit, which would write the same settings back to the audio manager.
        if (m_ToggleSound) m_ToggleSound->set_is_on_without_notify(audio->isSoundEnable());
        if (m_ToggleMusic) m_ToggleMusic->set_is_on_without_notify(audio->isMusicEnable());
    }
    FillCard();
    if (m_AdView) {
        const engine::Transform& t = m_AdView->game_object()->transform();
        // The view's vertical position is passed with its sign turned: an anchored y of -300 goes
        // to ShowAd as 300.
        m_AdView->ShowAd(0, -t.anchored_position().y, 0);
    }
}

// Can run any number of times, from OnOpen and from each fetched-info event. Each visibility
// switch is therefore set both ways, so that a portrait or invite code that has gone is hidden
// again. Without an account nothing on the card changes.
void CreditInfoPanel::FillCard() {
    CreditLocalData* account = Account();
    if (!account) return;
    if (m_ImgPortrait) {
        // Without an address the default portrait shows alone.
        m_ImgPortrait->game_object()->set_active(!account->headImgurl.empty());
        m_ImgPortrait->set_imageUrl(account->headImgurl);
    }
    // The reverse of the condition on the downloaded portrait, so with both references set exactly
    // one of the two is active.
    if (m_ImgPortraitDefualt) m_ImgPortraitDefualt->set_active(account->headImgurl.empty());
    // The wxnickname comes first and the plain nickname is used only when that is empty. The guest
    // word is replaced in either.
    if (m_TxtName)
        m_TxtName->set_text(CreditDisplayName(account->wxnickname.empty() ? account->nickname : account->wxnickname));
    if (m_TxtUserId) m_TxtUserId->set_text(Format("ID:{0}", account->userId));
    if (m_TxtInviteCode) {
        m_TxtInviteCode->game_object()->set_active(!account->inviteCode.empty());
        m_TxtInviteCode->set_text(Format("邀请码:{0}", account->inviteCode));
    }
}

void CreditInfoPanel::OnInfoFetched(int /*key*/, const EventParams& /*args*/) { FillCard(); }

// It has the shape of an event handler so that two events can lead here. OnClickClose calls it
// directly with dummy arguments, which it ignores.
void CreditInfoPanel::HideAdView(int /*key*/, const EventParams& /*args*/) {
    if (m_AdView) m_AdView->HideAd();
}

// The ad is hidden before the animation starts, so it does not stay up while the card moves out.
// With an element the close itself waits for OnPanelHideComplete; without one it happens here.
void CreditInfoPanel::OnClickClose() {
    HideAdView(0, {});
    if (selfElement())
        HideSelfWithAnim();
    else
        CloseSelfPanel();
}

void CreditInfoPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

// The back key takes the same way out as the close button, so the ad is hidden and the animation
// plays. BLOCK is returned even though the panel may still be animating.
BackKeyCodeResult CreditInfoPanel::OnBackKeyDown() {
    OnClickClose();
    return BackKeyCodeResult::BLOCK;
}

// Copies the bare code, without the "邀请码:" prefix that the label shows. An empty code leaves the
// clipboard as it was.
void CreditInfoPanel::OnClickCopy() {
    if (CreditLocalData* account = Account(); account && !account->inviteCode.empty())
        UniClipboard::SetText(account->inviteCode);
}

// The address is read from the configuration at the tap. OpenCreditLink then decides between a
// page in the package and the web.
void CreditInfoPanel::OnClickUA() {
    if (const CreditHttpConfig* config = CreditHttpConfig::S()) OpenCreditLink(config->userAgreement());
}

void CreditInfoPanel::OnClickPA() {
    if (const CreditHttpConfig* config = CreditHttpConfig::S()) OpenCreditLink(config->privacyAgreement());
}

// Needs both the desk manager and the account, because the user id is handed over at the start. If
// either is missing the tap does nothing.
void CreditInfoPanel::OnClickService() {
    CreditLocalData* account = Account();
    if (UDeskMgr* desk = UDeskMgr::S(); desk && account) desk->StartUdeskSDk(account->userId);
}

void CreditInfoPanel::OnClickLogout() { OpenCreditPanel(CreditUI::CreditLogoutPanel, "CreditInfoPanel"); }

engine::FieldTable CreditInfoPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &CreditInfoPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnCopy", &CreditInfoPanel::m_BtnCopy));
    fields.push_back(engine::field("m_BtnUA", &CreditInfoPanel::m_BtnUA));
    fields.push_back(engine::field("m_BtnPA", &CreditInfoPanel::m_BtnPA));
    fields.push_back(engine::field("m_BtnService", &CreditInfoPanel::m_BtnService));
    fields.push_back(engine::field("m_BtnLogout", &CreditInfoPanel::m_BtnLogout));
    fields.push_back(engine::field("m_ToggleSound", &CreditInfoPanel::m_ToggleSound));
    fields.push_back(engine::field("m_ToggleMusic", &CreditInfoPanel::m_ToggleMusic));
    fields.push_back(engine::field("m_ImgPortrait", &CreditInfoPanel::m_ImgPortrait));
    fields.push_back(engine::field("m_ImgPortraitDefualt", &CreditInfoPanel::m_ImgPortraitDefualt));
    fields.push_back(engine::field("m_TxtName", &CreditInfoPanel::m_TxtName));
    fields.push_back(engine::field("m_TxtUserId", &CreditInfoPanel::m_TxtUserId));
    fields.push_back(engine::field("m_TxtInviteCode", &CreditInfoPanel::m_TxtInviteCode));
    fields.push_back(engine::field("m_AdView", &CreditInfoPanel::m_AdView));
    fields.push_back(engine::field("m_MixViewName", &CreditInfoPanel::m_MixViewName));
    return fields;
}

}  // namespace Morvik

namespace Morvik {

// The once flag lets several callers ask for the registration while the work runs a single time;
// RegisterCreditPanelComponents is one of them. The ad view components go first, since the account
// card has a field of such a type. A new panel of the hub or the common pop-ups needs its own line
// here.
void RegisterCreditHubComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterAdViewComponents();
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<CreditTopEntryPanel>("CreditTopEntryPanel", CreditTopEntryPanel::Fields());
        ComponentRegistry::register_type<CreditMainPanel>("CreditMainPanel", CreditMainPanel::Fields());
        ComponentRegistry::register_type<CreditInfoPanel>("CreditInfoPanel", CreditInfoPanel::Fields());
        ComponentRegistry::register_type<CreditCommonPopPanel>("CreditCommonPopPanel", CreditCommonPopPanel::Fields());
        ComponentRegistry::register_type<CreditPoptipPanel>("CreditPoptipPanel", CreditPoptipPanel::Fields());
        ComponentRegistry::register_type<CreditPopRecordPanel>("CreditPopRecordPanel", CreditPopRecordPanel::Fields());
        ComponentRegistry::register_type<CreditPopPrizeItemBase>("CreditPopPrizeItemBase",
                                                                 CreditPopPrizeItemBase::Fields());
        ComponentRegistry::register_type<CreditPopPrizePanel>("CreditPopPrizePanel", CreditPopPrizePanel::Fields());
        ComponentRegistry::register_type<CreditMixAdDisplayPanel>("CreditMixAdDisplayPanel",
                                                                  CreditMixAdDisplayPanel::Fields());
    });
}

}  // namespace Morvik
