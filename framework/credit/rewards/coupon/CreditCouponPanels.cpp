/*
 * Shows coupons as cards in a scroll list, lets the player claim and use them, and opens the rule
 * and my-coupon panels. OpenCurrent asks the server for the current period and passes its id to
 * the main panel, whose group clones a template card for each coupon it shows. Cards drawn from
 * the local record share its CouponData objects, so a claim made on a card is seen by the
 * my-coupon panel, which lists claimed coupons when it opens. Groups build their cards on opening
 * and destroy them on closing.
 */
#include "framework/credit/rewards/coupon/CreditCouponPanels.h"

#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/HexColor.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/coupon/CreditCouponUIID.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

constexpr const char* kNotReachedToast = "没有达到可领取条件，继续努力哦～";
constexpr const char* kClaimingToast = "领取中，请稍后";
constexpr const char* kClaimedToast = "已经领取过了";
constexpr const char* kAlreadyUsedToast = "这张提现券已经使用过了哦";
constexpr const char* kUsedToast = "提现券已使用";
constexpr const char* kNoPeriodToast = "提现券活动暂未开启，敬请期待";
// The plain background is for a coupon that can still be acted on, the other for one already
// claimed or, in the my-coupon list, already used.
constexpr const char* kSprCoupon = "img_Coupon";
constexpr const char* kSprCouponGot = "img_Coupon_Get";
constexpr int kInviteFriends = 5;

// Digits that don't parse give white instead of failing, so a mistyped colour shows up as white on
// screen.
engine::Color Hex(std::string_view digits) { return engine::parse_hex_color(digits).value_or(engine::Color::white()); }
const engine::Color kWhite = engine::Color::white();

// A template so that texts and images go through one null check; a reference that is not set is
// skipped without a log. Show, SetText, SetSprite and Bind treat an unset reference the same way.
template <typename G>
void Paint(const engine::Ref<G>& graphic, engine::Color color) {
    if (G* g = graphic.get()) g->set_color(color);
}

template <typename T>
void Show(const engine::Ref<T>& ref, bool shown) {
    // Switches the whole game object that holds the component, so anything else on that object
    // goes with it.
    if (T* t = ref.get()) t->game_object()->set_active(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void SetSprite(AbstractPanel* panel, const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* i = image.get();
    if (!i || !panel) return;
    // A sprite that is not found leaves the current picture in place.
    if (auto sprite = panel->FindSprite(name, false)) i->set_sprite(std::move(sprite));
}

// Adds a listener at each call and doesn't look for an earlier one, so callers must make sure they
// bind a button once.
void Bind(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> press) {
    if (engine::Button* b = button.get()) b->on_click().add_listener(std::move(press), owner);
}

void Toast(const std::string& text) { ToastService::ShowToast(text); }

// A copy of the template under the scroll view's content, placed at its origin.
template <typename Item>
Item* CloneItem(const engine::Ref<Item>& base, const engine::Ref<engine::ScrollRect>& scroll) {
    // Null here means the template is not set; a copy without the Item component also ends in
    // null, so callers check the result before use.
    Item* item = base.get();
    if (!item) return nullptr;
    // Without a scroll view, or without content in it, the copy goes beside the template under the
    // template's own parent.
    engine::GameObject* parent = scroll.get() && scroll->content() ? scroll->content() : item->game_object()->parent();
    engine::GameObject* made = engine::GameObject::instantiate(*item->game_object(), parent);
    // The groups switch their template off after filling the list, so the copy is switched on
    // explicitly, whatever state the template is in.
    made->set_active(true);
    made->transform().set_local_position({0, 0, 0});
    made->transform().set_local_rotation(0);
    made->transform().set_local_scale({1, 1, 1});
    return made->get_component<Item>();
}

// Cards whose object is already gone are skipped. The list is emptied as well, so the next opening
// starts from no cards.
template <typename Item>
void DestroyItems(std::vector<engine::Ref<Item>>& items) {
    for (auto& item : items)
        if (Item* i = item.get()) engine::GameObject::destroy(i->game_object());
    items.clear();
}

// Can be null while no record is loaded, and callers here test for it.
CreditCouponData* Record() { return CreditCouponInfoMgr::data(); }

}  // namespace

// RefreshState has to run before the two drawing steps: it sets the finish flags they paint and
// may move the coupon to the claimable state. Init can be called again on the same card to redraw
// it; AddEvents then does nothing.
void CreditCouponItemBase::Init(AbstractPanel* panel, std::shared_ptr<CouponData> data, int /*id*/) {
    m_SaveData = std::move(data);
    m_ParentPanel = panel;
    // The coupon holds the table row, and m_SaveData keeps the coupon, so the row stays valid as
    // long as the card keeps this coupon. A coupon with no row gives null, which the steps below
    // check.
    m_Conf = m_SaveData ? m_SaveData->GetConf() : nullptr;
    RefreshState();
    InitMissions();
    InitGetState();
    AddEvents();
}

// Redraws the card with the coupon it already has; id doesn't select another one. A card that was
// never given a coupon stays as it is.
void CreditCouponItemBase::UpdateItem(AbstractPanel* panel, int id) {
    if (m_SaveData) Init(panel, m_SaveData, id);
}

void CreditCouponItemBase::RefreshState() {
    // A type other than the two below leaves m_FinishMission at its earlier value.
    if (!m_Conf || !m_SaveData) return;
    if (m_Conf->type() == "Coin") {
        // Nothing counts coins for coupons yet.
        m_FinishMission = false;
    } else if (m_Conf->type() == "LoginDays") {
        CreditCouponData* record = Record();
        // A record that is not loaded counts as not finished.
        m_FinishMission = record && record->IsFinishLoginMissionOfId(m_SaveData->id);
    }
    m_FinishInvite = true;
    // Only a coupon in the not-yet state moves up, so one already claimed doesn't become claimable
    // again when the card is redrawn. SetState also marks the data dirty, which means that drawing
    // a card can change the saved record.
    if (m_FinishMission && m_SaveData->state == CreditDefine::COUPON_STATE_OF_CANT_GET)
        m_SaveData->SetState(CreditDefine::COUPON_STATE_OF_CAN_GET);
}

// Fills in the conditions and the reward; without a table row the card keeps its template texts. A
// LoginDays row with missionNum 7 reads "连续登陆7天", and a type not handled here leaves the mission
// text alone.
void CreditCouponItemBase::InitMissions() {
    if (!m_Conf) return;
    SetText(m_TxtInvite, Format("邀请{0}位好友", kInviteFriends));
    SetText(m_TxtReward, Format("{0}元", m_Conf->money()));
    if (m_Conf->type() == "Coin")
        SetText(m_TxtMission, Format("累计获得{0}金币", m_Conf->missionNum()));
    else if (m_Conf->type() == "LoginDays")
        SetText(m_TxtMission, Format("连续登陆{0}天", m_Conf->missionNum()));
    Show(m_ImgCheckMission, m_FinishMission);
    Show(m_ImgCheckInvite, m_FinishInvite);
    // The pale tone marks a condition that is not met yet; a met one turns white and also shows
    // its check mark.
    const engine::Color pale = Hex("fedda6");
    Paint(m_TxtMission, m_FinishMission ? kWhite : pale);
    Paint(m_ImgCircleMission, m_FinishMission ? kWhite : pale);
    Paint(m_TxtInvite, m_FinishInvite ? kWhite : pale);
    Paint(m_ImgCircleInvite, m_FinishInvite ? kWhite : pale);
}

void CreditCouponItemBase::InitGetState() {
    if (!m_SaveData) return;
    const int state = m_SaveData->state;
    // A state outside the known range leaves the whole claim look untouched instead of guessing
    // one.
    if (state < CreditDefine::COUPON_STATE_OF_CANT_GET || state > CreditDefine::COUPON_STATE_OF_ALREADY_GET) return;
    const bool got = state == CreditDefine::COUPON_STATE_OF_ALREADY_GET;
    Show(m_TxtGet, !got);
    Show(m_TxtGot, got);
    // State 0 gives the pale tone, 1 gives white, and what is left of the range gives grey. The
    // reward background below follows the same three steps with its own colours.
    Paint(m_TxtGet, state == 0 ? Hex("fedda6") : state == 1 ? kWhite : Hex("ededec"));
    Paint(m_ImgRewardBg, state == 0 ? Hex("fff0c4") : state == 1 ? Hex("ffffff") : Hex("ededec"));
    Paint(m_TxtReward, got ? Hex("a49e9e") : Hex("ff6550"));
    // Check marks of met conditions are green until the coupon is claimed and grey afterwards.
    // InitMissions decides whether they are visible; only their colour is set here.
    const engine::Color met = got ? Hex("ededec") : Hex("8DFA69");
    Paint(m_ImgCheckMission, m_FinishMission ? met : kWhite);
    Paint(m_ImgCheckInvite, m_FinishInvite ? met : kWhite);
    SetSprite(m_ParentPanel, m_ImgBg, got ? kSprCouponGot : kSprCoupon);
}

void CreditCouponItemBase::AddEvents() {
    // Init runs again at each redraw. Without this flag the button would gain another listener
    // every time, and one tap would claim the coupon and then report it as already claimed.
    if (m_HvAddListener) return;
    Bind(m_BtnGet, this, [this] { OnClickGet(); });
    m_HvAddListener = true;
}

// The claim happens on the spot: the state moves to already claimed and the card is redrawn from
// it. A second tap then reaches the already-claimed case and only shows a toast.
void CreditCouponItemBase::OnClickGet() {
    if (!m_SaveData) return;
    switch (m_SaveData->state) {
        case CreditDefine::COUPON_STATE_OF_CANT_GET: Toast(kNotReachedToast); break;
        case CreditDefine::COUPON_STATE_OF_CAN_GET:
            Toast(kClaimingToast);
            m_SaveData->SetState(CreditDefine::COUPON_STATE_OF_ALREADY_GET);
            // RefreshState is not needed here, because claiming changes the state but not the
            // finish flags.
            InitMissions();
            InitGetState();
            break;
        case CreditDefine::COUPON_STATE_OF_ALREADY_GET: Toast(kClaimedToast); break;
        default: break;
    }
}

engine::FieldTable CreditCouponItemBase::Fields() {
    using T = CreditCouponItemBase;
    // Each name is tied to the member that receives the reference. RegisterCreditCouponComponents
    // passes this table to the component registry, so a new reference member needs an entry here
    // too.
    return {engine::field("m_TxtMission", &T::m_TxtMission),
            engine::field("m_TxtInvite", &T::m_TxtInvite),
            engine::field("m_TxtReward", &T::m_TxtReward),
            engine::field("m_TxtGet", &T::m_TxtGet),
            engine::field("m_TxtGot", &T::m_TxtGot),
            engine::field("m_ImgCheckMission", &T::m_ImgCheckMission),
            engine::field("m_ImgCheckInvite", &T::m_ImgCheckInvite),
            engine::field("m_ImgCircleMission", &T::m_ImgCircleMission),
            engine::field("m_ImgCircleInvite", &T::m_ImgCircleInvite),
            engine::field("m_ImgRewardBg", &T::m_ImgRewardBg),
            engine::field("m_ImgBg", &T::m_ImgBg),
            engine::field("m_BtnGet", &T::m_BtnGet)};
}

void CreditCouponGroup::Init(AbstractPanel* panel, const std::string& pid) {
    // Opened without a period (none is current) there are no tickets to ask for.
    if (!pid.empty()) GetActTicketsInfo(CreditDefine::COUPON_ACT_ID_CASH, pid);
    GetUserTicketsInfo();
    InitItems(panel);
}

void CreditCouponGroup::GetActTicketsInfo(const std::string& actId, const std::string& pid) {
    // The answer may come after the group is gone, so the callback holds a Ref and not a bare
    // this; get() then gives null and the answer is dropped.
    engine::Ref<CreditCouponGroup> self(this);
    CreditServerMgr::S()->GetCouponActTickets(
        actId, pid, [self](const CreditHttpPortData::Get_Coupon_Act_Tickets::DataReceive& answer) {
            // An answer without data is stored as an empty list, so the optional is set once any
            // answer has arrived.
            if (CreditCouponGroup* group = self.get())
                group->m_ResvDataList = answer.data.value_or(std::vector<Ticket>{});
        });
}

void CreditCouponGroup::GetUserTicketsInfo() {
    const std::string& userId = CreditServerMgr::S()->userId();
    // Without a user id there is nobody to ask about, and no request is made.
    if (userId.empty()) return;
    engine::Ref<CreditCouponGroup> self(this);
    CreditServerMgr::S()->GetUserCouponTickets(
        userId,
        [self](const CreditHttpPortData::Get_User_Coupon_Tickets::DataReceive& answer) {
            if (CreditCouponGroup* group = self.get())
                group->m_ResvUserDataList = answer.data.value_or(std::vector<UserTicket>{});
        },
        0);
}

CreditCouponItemBase* CreditCouponGroup::CreateItem() {
    CreditCouponItemBase* item = CloneItem(m_ItemBase, m_Scroll);
    // Cards are noted here so that ClearItems can destroy them; a copy that gave no component is
    // not added.
    if (item) m_ObjItems.emplace_back(item);
    return item;
}

void CreditCouponGroup::InitItems(AbstractPanel* panel) {
    // Lists that have no answer yet become empty ones, so the dereferences below are valid.
    if (!m_ResvDataList) m_ResvDataList.emplace();
    if (!m_ResvUserDataList) m_ResvUserDataList.emplace();
    // Tickets take precedence: if there is even one, the cards come from tickets alone and the
    // local record is not drawn.
    if (!m_ResvDataList->empty()) {
        // A ticket of the activity stands for the row before its place (order_no counts from 1).
        for (const Ticket& ticket : *m_ResvDataList) {
            // This coupon exists for display only. order_no 1 becomes id 0 and order_no 3 becomes
            // id 2, which GetConf uses to find the reward. It starts as already claimed, so a tap
            // only shows a toast, and it gets no recorder because it is not part of the saved
            // record.
            auto shown =
                std::make_shared<CouponData>(ticket.order_no - 1, CreditDefine::COUPON_STATE_OF_ALREADY_GET, nullptr);
            if (CreditCouponItemBase* item = CreateItem()) item->Init(panel, shown, shown->id);
        }
    } else if (CreditCouponData* record = Record()) {
        for (const auto& [id, coupon] : record->GetDataDic()) {
            const TDCreditCoupon* conf = coupon->GetConf();
            // The record keeps coupons whose table row was removed; they have no row to draw from
            // and are skipped, as are rows with open set to 0.
            if (!conf || conf->open() == 0) continue;
            if (CreditCouponItemBase* item = CreateItem()) item->Init(panel, coupon, id);
        }
    } else {
        Log::e("CreditCouponGroup: the coupon record is not loaded");
    }
    m_HoldingPanel = panel;
    // The template is only a pattern for the copies and must not appear as a card of its own.
    if (CreditCouponItemBase* base = m_ItemBase.get()) base->game_object()->set_active(false);
}

void CreditCouponGroup::ClearItems() { DestroyItems(m_ObjItems); }

engine::FieldTable CreditCouponGroup::Fields() {
    return {engine::field("m_ItemBase", &CreditCouponGroup::m_ItemBase),
            engine::field("m_Scroll", &CreditCouponGroup::m_Scroll)};
}

void CreditCouponPanel::OpenCurrent() {
    CreditServerMgr::S()->GetCouponActInfo(
        CreditDefine::COUPON_ACT_ID_CASH, [](const CreditHttpPortData::Get_Coupon_Act_Info::DataReceive& answer) {
            // A failed code, an answer without data and a list without a current period all end at
            // the toast below.
            if (answer.code == 0 && answer.data)
                for (const auto& period : *answer.data) {
                    if (!period.is_current) continue;
                    // The id travels as the first event argument, where OnPanelOpen reads it back.
                    // It must stay a std::string or a C string, the two types accepted there.
                    if (UIMgr* ui = UIMgr::S())
                        ui->OpenTopPanel(CreditCouponUIID::CreditCouponPanel, {}, EventParams{period.period_id});
                    // Leaves the callback at the first current period, so later ones are ignored
                    // and the toast is not shown.
                    return;
                }
            // The tap must not go unanswered.
            Log::w("CreditCouponPanel: no current period of the cash coupons");
            Toast(kNoPeriodToast);
        });
}

// Listeners are added here and not in OnPanelOpen, so opening the panel adds none.
void CreditCouponPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnClickClose(); });
    Bind(m_BtnRule, this, [this] { OnClickRule(); });
    Bind(m_BtnMyCoupon, this, [this] { OnClickMyCoupon(); });
}

void CreditCouponPanel::OnPanelOpen(const EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1, EventParams{});
    std::string periodId;
    if (!args.empty()) {
        // any_cast matches the exact type, so text and a C string are tried separately. Any other
        // argument, or none, leaves the id empty, and the group then skips the request for the
        // period's tickets.
        if (const auto* text = std::any_cast<std::string>(&args[0]))
            periodId = *text;
        else if (const auto* chars = std::any_cast<const char*>(&args[0]))
            periodId = *chars;
    }
    if (CreditCouponGroup* group = m_CouponGroup.get()) group->Init(this, periodId);
}

void CreditCouponPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // Without this the next opening would add its cards to the old ones: five cards would become
    // ten.
    if (CreditCouponGroup* group = m_CouponGroup.get()) group->ClearItems();
}

// The back key goes the same way as the close button.
BackKeyCodeResult CreditCouponPanel::OnBackKeyDown() {
    OnClickClose();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void CreditCouponPanel::OnClickClose() { CloseSelfPanel(); }

void CreditCouponPanel::OnClickRule() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(CreditCouponUIID::CreditCouponRulePanel);
}

void CreditCouponPanel::OnClickMyCoupon() {
    // That panel reads the record when it opens, so a coupon claimed on a card of the local record
    // a moment ago is already listed.
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(CreditCouponUIID::CreditCouponGetMoneyPanel);
}

engine::FieldTable CreditCouponPanel::Fields() {
    // The base panel's references come first and this panel's are appended; leaving the base ones
    // out would drop them from registration.
    engine::FieldTable fields = AbstractPanel::PanelFields();
    engine::FieldTable own{engine::field("m_BtnRule", &CreditCouponPanel::m_BtnRule),
                           engine::field("m_BtnMyCoupon", &CreditCouponPanel::m_BtnMyCoupon),
                           engine::field("m_BtnClose", &CreditCouponPanel::m_BtnClose),
                           engine::field("m_CouponGroup", &CreditCouponPanel::m_CouponGroup)};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

void CreditCouponRulePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { CloseSelfPanel(); });
}

void CreditCouponRulePanel::OnPanelOpen(const EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1, EventParams{});
}

BackKeyCodeResult CreditCouponRulePanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable CreditCouponRulePanel::Fields() {
    engine::FieldTable fields = AbstractPanel::PanelFields();
    fields.push_back(engine::field("m_BtnClose", &CreditCouponRulePanel::m_BtnClose));
    return fields;
}

// Works like the claim card's Init, but the look depends on one flag. m_HvGot is copied from the
// record before RefreshUI draws from it, so a coupon used at an earlier opening still shows as
// used.
void CreditCouponGetMoneyItemBase::Init(AbstractPanel* panel, std::shared_ptr<CouponData> data, int /*id*/) {
    m_SaveData = std::move(data);
    m_ParentPanel = panel;
    m_Conf = m_SaveData ? m_SaveData->GetConf() : nullptr;
    m_HvGot = m_SaveData && m_SaveData->used;
    RefreshUI();
    AddEvents();
}

void CreditCouponGetMoneyItemBase::UpdateItem(AbstractPanel* panel, int id) {
    if (m_SaveData) Init(panel, m_SaveData, id);
}

// Draws everything from m_HvGot, so it can be called again after a use. Without a table row only
// the reward text stays as it was.
void CreditCouponGetMoneyItemBase::RefreshUI() {
    if (m_Conf) SetText(m_TxtReward, Format("{0}元", m_Conf->money()));
    Show(m_TxtGot, m_HvGot);
    Show(m_TxtGet, !m_HvGot);
    Paint(m_TxtReward, m_HvGot ? Hex("a49e9e") : Hex("ff6550"));
    Paint(m_ImgRewardBg, m_HvGot ? Hex("ededec") : kWhite);
    SetSprite(m_ParentPanel, m_ImgBg, m_HvGot ? kSprCouponGot : kSprCoupon);
}

void CreditCouponGetMoneyItemBase::AddEvents() {
    // UpdateItems calls Init again on existing cards. With two listeners, one tap would use the
    // coupon and at once show the already-used toast.
    if (m_HvAddListener) return;
    Bind(m_BtnGet, this, [this] { OnClickGet(); });
    m_HvAddListener = true;
}

void CreditCouponGetMoneyItemBase::OnClickGet() {
    // A coupon can be used once; later taps stop here and change nothing.
    if (m_HvGot) {
        Toast(kAlreadyUsedToast);
        return;
    }
    // Nothing is sent to the server: the use is only kept in the record.
    m_HvGot = true;
    // Writes the use into the coupon shared with the record and marks the data dirty, so the flag
    // is there when the list is built again.
    if (m_SaveData) m_SaveData->SetUsed();
    Toast(kUsedToast);
    RefreshUI();
}

engine::FieldTable CreditCouponGetMoneyItemBase::Fields() {
    using T = CreditCouponGetMoneyItemBase;
    return {engine::field("m_TxtReward", &T::m_TxtReward), engine::field("m_TxtGet", &T::m_TxtGet),
            engine::field("m_TxtGot", &T::m_TxtGot),       engine::field("m_ImgRewardBg", &T::m_ImgRewardBg),
            engine::field("m_ImgBg", &T::m_ImgBg),         engine::field("m_BtnGet", &T::m_BtnGet)};
}

void CreditCouponGetMoneyGroup::InitItems(AbstractPanel* panel) {
    if (CreditCouponData* record = Record()) {
        for (const auto& [id, coupon] : record->GetDataDic()) {
            // Only claimed coupons are listed. Used ones stay in the list and are drawn in grey,
            // because the use is kept in a flag apart from the state.
            if (coupon->state != CreditDefine::COUPON_STATE_OF_ALREADY_GET) continue;
            CreditCouponGetMoneyItemBase* item = CloneItem(m_ItemBase, m_Scroll);
            if (!item) continue;
            m_ObjItems.emplace_back(item);
            item->Init(panel, coupon, id);
        }
    }
    // Kept for UpdateItems, which has no panel argument and needs one for the sprite lookup when
    // it redraws.
    m_HoldingPanel = panel;
    if (CreditCouponGetMoneyItemBase* base = m_ItemBase.get()) base->game_object()->set_active(false);
}

void CreditCouponGetMoneyGroup::ClearItems() { DestroyItems(m_ObjItems); }

// Has the shape of an event handler, but neither argument is read: every card that still exists
// and has a coupon is redrawn from that coupon.
void CreditCouponGetMoneyGroup::UpdateItems(int /*key*/, const EventParams& /*args*/) {
    for (auto& ref : m_ObjItems)
        if (CreditCouponGetMoneyItemBase* item = ref.get(); item && item->m_SaveData)
            item->Init(m_HoldingPanel, item->m_SaveData, item->m_SaveData->id);
}

engine::FieldTable CreditCouponGetMoneyGroup::Fields() {
    return {engine::field("m_ItemBase", &CreditCouponGetMoneyGroup::m_ItemBase),
            engine::field("m_Scroll", &CreditCouponGetMoneyGroup::m_Scroll)};
}

void CreditCouponGetMoneyPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { CloseSelfPanel(); });
}

void CreditCouponGetMoneyPanel::OnPanelOpen(const EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(EngineUI::MaskPanel, -1, EventParams{});
    // The list is built at each opening, not at init, so it reflects the claims made since the
    // last time. OnClose clears it again.
    if (CreditCouponGetMoneyGroup* group = m_CouponGroup.get()) group->InitItems(this);
}

void CreditCouponGetMoneyPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    if (CreditCouponGetMoneyGroup* group = m_CouponGroup.get()) group->ClearItems();
}

BackKeyCodeResult CreditCouponGetMoneyPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable CreditCouponGetMoneyPanel::Fields() {
    // Starts from the base panel's references and adds the two of this panel.
    engine::FieldTable fields = AbstractPanel::PanelFields();
    fields.push_back(engine::field("m_BtnClose", &CreditCouponGetMoneyPanel::m_BtnClose));
    fields.push_back(engine::field("m_CouponGroup", &CreditCouponGetMoneyPanel::m_CouponGroup));
    return fields;
}

void RegisterCreditCouponComponents() {
    static std::once_flag once;
    // Repeated calls register the types once, also when they come from several threads.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<CreditCouponPanel>("CreditCouponPanel", CreditCouponPanel::Fields());
        ComponentRegistry::register_type<CreditCouponGroup>("CreditCouponGroup", CreditCouponGroup::Fields());
        ComponentRegistry::register_type<CreditCouponItemBase>("CreditCouponItemBase", CreditCouponItemBase::Fields());
        ComponentRegistry::register_type<CreditCouponRulePanel>("CreditCouponRulePanel",
                                                                CreditCouponRulePanel::Fields());
        ComponentRegistry::register_type<CreditCouponGetMoneyPanel>("CreditCouponGetMoneyPanel",
                                                                    CreditCouponGetMoneyPanel::Fields());
        ComponentRegistry::register_type<CreditCouponGetMoneyGroup>("CreditCouponGetMoneyGroup",
                                                                    CreditCouponGetMoneyGroup::Fields());
        ComponentRegistry::register_type<CreditCouponGetMoneyItemBase>("CreditCouponGetMoneyItemBase",
                                                                       CreditCouponGetMoneyItemBase::Fields());
    });
}

void RegisterCreditCouponPanels() {
    // The component types are registered before the panel entries that refer to them.
    RegisterCreditCouponComponents();
    auto add = [](CreditCouponUIID id, std::type_index type, const char* path) {
        // An id that already has an entry keeps it, so calling this function again is harmless and
        // an earlier registration is not replaced.
        if (!UIDataTable::Get(id)) UIDataTable::AddPanelData(id, type, path, true, 0);
    };
    add(CreditCouponUIID::CreditCouponPanel, typeid(CreditCouponPanel), CREDIT_COUPON_PANEL_PATH);
    add(CreditCouponUIID::CreditCouponRulePanel, typeid(CreditCouponRulePanel), CREDIT_COUPON_RULE_PANEL_PATH);
    add(CreditCouponUIID::CreditCouponGetMoneyPanel, typeid(CreditCouponGetMoneyPanel),
        CREDIT_COUPON_GET_MONEY_PANEL_PATH);
}

}  // namespace Morvik
