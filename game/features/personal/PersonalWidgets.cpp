/*
 * Holds the smaller account widgets, the Tong entry with its one-time dialog, the rule panel, and
 * the registration of these components. The head widgets redraw on the user-info event. The dialog
 * is asked for when the remote configuration arrives, when the guide ends and when the entry
 * wakes; if the screen is busy, the static s_Waiting flag keeps the request and MainTongCtrl's
 * Update retries it. A stored preference limits the dialog to one showing until ResetShow clears
 * it.
 */
#include "game/features/personal/PersonalWidgets.h"

#include <any>
#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "framework/ads/AdViews.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/CreditPanelID.h"
#include "game/features/personal/PersonalCenterPanel.h"
#include "game/tutorial/GuideModule.h"
#include "game/ui/widgets/MainScreenOnTop.h"

namespace Tallowin::Game {
namespace {

// Null covers a missing manager as well as missing account data.
Morvik::CreditLocalData* Account() {
    Morvik::CreditLocalInfoMgr* mgr = Morvik::CreditLocalInfoMgr::S();
    return mgr ? mgr->data() : nullptr;
}

// A missing manager or handler counts as closed, so the entry stays hidden until the remote
// configuration says otherwise.
bool TongOpen() {
    Morvik::CreditRemoteConfMgr* remote = Morvik::CreditRemoteConfMgr::S();
    return remote && remote->tongHandler && remote->tongHandler->IsOpen();
}

// The layer is the caller's choice: the main entry asks for Top, the dialog's invite button for
// Auto.
void OpenTongPanel(Morvik::PanelType layer) {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        ui->OpenPanel(static_cast<int>(CreditPanelID::CreditTongInfoPanel), layer, {}, {});
}

}  // namespace

engine::FieldTable WechatHead::Fields() {
    return {engine::field("m_ObjDefault", &WechatHead::m_ObjDefault),
            engine::field("m_NetImgHead", &WechatHead::m_NetImgHead)};
}

// Draws at once from the data already held, then listens until OnDestroy, not merely while enabled
// as WechatHeadCtrl does.
void WechatHead::Awake() {
    OnUserInfoUpdate(0, {});
    Morvik::EventSystem::S()->Register(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                       Morvik::OnEvent(this, &WechatHead::OnUserInfoUpdate));
}

void WechatHead::OnDestroy() {
    Morvik::EventSystem::S()->UnRegister(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                         Morvik::OnEvent(this, &WechatHead::OnUserInfoUpdate));
}

void WechatHead::OnUserInfoUpdate(int, const Morvik::EventParams&) {
    Morvik::CreditLocalData* account = Account();
    std::string url = account ? account->headImgurl : std::string();
    if (Morvik::NetImageView* view = m_NetImgHead.get()) {
        view->set_imageUrl(url);
        // The address is read back from the view, so the default picture depends on what the view
        // actually holds. Without a view, the account's own address decides.
        url = view->imageUrl();
    }
    if (engine::GameObject* object = m_ObjDefault.get()) object->set_active(url.empty());
}

engine::FieldTable WechatHeadCtrl::Fields() {
    return {engine::field("m_ImgHead", &WechatHeadCtrl::m_ImgHead),
            engine::field("m_VxName", &WechatHeadCtrl::m_VxName)};
}

void WechatHeadCtrl::Awake() {
    // A template may leave the image unset; the one on this object then takes its place.
    if (!m_ImgHead) m_ImgHead = engine::Ref<engine::Image>(game_object()->get_component<engine::Image>());
    UpdateHeadImage(0, Morvik::EventParams{std::string()});
}

void WechatHeadCtrl::OnEnable() {
    Morvik::EventSystem::S()->Register(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                       Morvik::OnEvent(this, &WechatHeadCtrl::UpdateHeadImage));
}

void WechatHeadCtrl::OnDisable() {
    Morvik::EventSystem::S()->UnRegister(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                         Morvik::OnEvent(this, &WechatHeadCtrl::UpdateHeadImage));
}

// Without an account the name keeps its present text instead of being blanked.
void WechatHeadCtrl::UpdateHeadImage(int, const Morvik::EventParams&) {
    if (engine::Text* name = m_VxName.get())
        if (Morvik::CreditLocalData* account = Account()) name->set_text(account->nickname);
}

engine::FieldTable MainTongCtrl::Fields() { return {engine::field("m_BtnSelf", &MainTongCtrl::m_BtnSelf)}; }

void MainTongCtrl::Awake() {
    if (engine::Button* button = m_BtnSelf.get()) {
        // Earlier listeners are dropped first, so that a press opens the panel once and does
        // nothing else.
        button->on_click().remove_all_listeners();
        button->on_click().add_listener([] { OpenTongPanel(Morvik::PanelType::Top); }, this);
    }
    HandleEvent(0, {});
}

// The two events do different work: the configuration's arrival updates the button and asks for
// the dialog, while the guide's end only asks for the dialog. OnDisable must remove both.
void MainTongCtrl::OnEnable() {
    Morvik::EventSystem::S()->Register(Morvik::CreditEventID::OnCreditRemoteConfFetched_Tong,
                                       Morvik::OnEvent(this, &MainTongCtrl::HandleEvent));
    Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnGuideFinish,
                                       Morvik::OnEvent(this, &MainTongCtrl::OnGuideFinish));
}

void MainTongCtrl::OnDisable() {
    Morvik::EventSystem::S()->UnRegister(Morvik::CreditEventID::OnCreditRemoteConfFetched_Tong,
                                         Morvik::OnEvent(this, &MainTongCtrl::HandleEvent));
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnGuideFinish,
                                         Morvik::OnEvent(this, &MainTongCtrl::OnGuideFinish));
}

void MainTongCtrl::OnGuideFinish(int, const Morvik::EventParams&) { TongDialogPanel::OpenAfterTutorial(); }

// Polled because the request waits for the screen to become free. Without a waiting request the
// call returns at its first test.
void MainTongCtrl::Update() { TongDialogPanel::OpenIfWaiting(); }

void MainTongCtrl::HandleEvent(int, const Morvik::EventParams&) {
    if (engine::Button* button = m_BtnSelf.get()) button->game_object()->set_active(TongOpen());
    TongDialogPanel::OpenAfterTutorial();
}

engine::FieldTable TongDialogPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_InviteBtn", &TongDialogPanel::m_InviteBtn));
    fields.push_back(engine::field("m_CloseBtn", &TongDialogPanel::m_CloseBtn));
    return fields;
}

// The invite button closes the dialog before opening the next panel. The second call is a free
// function and needs nothing from the dialog, which may be going away by then.
void TongDialogPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* invite = m_InviteBtn.get())
        invite->on_click().add_listener(
            [this] {
                CloseSelfPanel();
                OpenTongPanel(Morvik::PanelType::Auto);
            },
            this);
    if (engine::Button* close = m_CloseBtn.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

void TongDialogPanel::OnOpen() {
    AbstractPanel::OnOpen();
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
}

// A missing key reads as -1, meaning not shown yet. The mark is written before the panel is
// opened, so a further request finds it already set.
void TongDialogPanel::Open() {
    if (engine::Preferences::get_int(key, -1) == 1) return;
    engine::Preferences::set_int(key, 1);
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(static_cast<int>(CreditPanelID::TongDialogPanel));
}

// The conditions are tested in order: the feature is open, the guide isn't in the way, the screen
// is free. Only a busy screen sets the waiting flag. Whether the dialog was shown before is tested
// last, in Open, so a request may wait and then come to nothing.
void TongDialogPanel::OpenAfterTutorial() {
    if (!TongOpen()) return;
    Morvik::AppConfig* config = Morvik::AppConfig::S();
    // Without a configuration the guide counts as inactive and doesn't hold the dialog back.
    const bool guided = config && config->isGuideActive();
    if (guided && !GuideModule::GuideIsFinish()) return;  // the guide's end asks again
    if (!ScreenIsFree()) {
        s_Waiting = true;  // the main screen's controller opens it once the player is back
        return;
    }
    Open();
}

bool TongDialogPanel::ScreenIsFree() {
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    // With no manager nothing could be opened, so the answer is no and a waiting request goes on
    // waiting.
    if (!ui) return false;
    // Not over the tutorial's last red packet, its bonus, a tip or any other pop-up.
    return ui->FindTopPanel() == -1 || MainScreenOnTop();
}

void TongDialogPanel::OpenIfWaiting() {
    if (!s_Waiting || !ScreenIsFree()) return;
    // Cleared before the call, since OpenAfterTutorial may set the flag again; clearing it
    // afterwards would lose that new request.
    s_Waiting = false;
    OpenAfterTutorial();
}

// Stores the same -1 that Open reads for a missing key, so the dialog can appear once more, and
// drops any request still waiting.
void TongDialogPanel::ResetShow() {
    engine::Preferences::set_int(key, -1);
    s_Waiting = false;
}

engine::FieldTable RulePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &RulePanel::m_BtnClose));
    fields.push_back(engine::field("m_ObjPlay", &RulePanel::m_ObjPlay));
    fields.push_back(engine::field("m_ObjPiece", &RulePanel::m_ObjPiece));
    return fields;
}

void RulePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { OnClickClose(); }, this);
}

void RulePanel::OnPanelOpen(const Morvik::EventParams& args) {
    // Set anew on every opening, so a type from an earlier one doesn't carry over.
    m_RuleType = RuleType::Play;
    if (!args.empty()) {
        // This pointer form of any_cast gives null when the type differs, so an argument that
        // isn't exactly a RuleType, such as a plain int, leaves the Play rules showing.
        if (const auto* type = std::any_cast<RuleType>(&args[0])) m_RuleType = *type;
    }
    if (engine::GameObject* play = m_ObjPlay.get()) play->set_active(m_RuleType == RuleType::Play);
    if (engine::GameObject* piece = m_ObjPiece.get()) piece->set_active(m_RuleType == RuleType::Piece);
}

void RegisterPersonalComponents() {
    // Registration happens once per process, however many callers ask for it.
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        Morvik::RegisterAdViewComponents();  // the personal centre's advert
        ComponentRegistry::register_type<PersonalCenterPanel>("PersonalCenterPanel", PersonalCenterPanel::Fields());
        ComponentRegistry::register_type<WechatHead>("WechatHead", WechatHead::Fields());
        ComponentRegistry::register_type<WechatHeadCtrl>("WechatHeadCtrl", WechatHeadCtrl::Fields());
        ComponentRegistry::register_type<MainTongCtrl>("MainTongCtrl", MainTongCtrl::Fields());
        ComponentRegistry::register_type<TongDialogPanel>("TongDialogPanel", TongDialogPanel::Fields());
        ComponentRegistry::register_type<RulePanel>("RulePanel", RulePanel::Fields());
    });
}

void RegisterPersonalPanels() {
    const int id = static_cast<int>(CreditPanelID::TongDialogPanel);
    // An entry already in the table is kept, so calling this again adds no duplicate.
    if (!Morvik::UIDataTable::Get(id))
        Morvik::UIDataTable::AddPanelData(id, std::type_index(typeid(TongDialogPanel)), TongDialogPanel::PANEL_PATH,
                                          true, 0);
}

}  // namespace Tallowin::Game
