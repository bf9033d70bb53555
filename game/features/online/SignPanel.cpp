/*
 * Runs the sign-in panel from opening to payout, reading lasting state through OnlineDataMgr and
 * writing it back there. Opening the panel fixes the day to sign, then scans the red-packet boxes
 * in order, and the first one counting or ready decides the sign state and the look of the cash
 * button. The day items redraw through the SignInStateChange event, which their section listens to
 * only between OnOpen and OnClose. Payouts that wait for a video run in callbacks that may outlive
 * the panel, so they fetch the records anew and check them again before paying.
 */
#include "game/features/online/SignPanel.h"

#include "engine/anim/SpinTween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/UIID.h"
#include "game/features/online/OnlineData.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

namespace tween = engine::tween;

// These are names by which SpriteHandler looks sprites up, so a sprite renamed in the art must be
// renamed here as well.
constexpr const char* ICON_CASH_PANEL = "ZJM_icsson001";
constexpr const char* ICON_COIN_PANEL = "ZJM_icon007";
constexpr const char* ICON_CASH_DAY = "ZJM_sssicon001";
constexpr const char* ICON_SIGNED = "QD_icon006";
constexpr const char* ICON_TODAY = "QD_icon004";
constexpr const char* ICON_OTHER = "QD_icon003";
// Applied only to the panel's coin icon; the cash icon shares the same image and is set back to 0.
constexpr float COIN_ICON_TILT = -30;

// Day is the zero-based index, so 1 is the second day; every other index gets the second text,
// which suits callers that ask only for cash days.
std::string CashDayText(int day) { return day == 1 ? "最高10元" : "最高20元"; }

// The table value is multiplied by ten, so an entry of 5 shows as 50. An index outside the table
// gives 0 instead of reading past its end.
int CoinOfDay(int day) {
    const auto& reward = DefineOnine::SIGN_IN_REWARD;
    return day >= 0 && day < static_cast<int>(reward.size()) ? reward[static_cast<std::size_t>(day)] * 10 : 0;
}

using Morvik::Bind;

// An unset reference is skipped, so a template may leave the object out.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->set_active(shown);
}

void Toast(const std::string& text) { Morvik::ToastService::ShowToast(text); }

// The sign state from the boxes: the first box that counts (1) or is ready
// (2) decides; with every box claimed and today signed, 3. Stored only
// while signed today.
void RefreshSignState() {
    OnlineRewardData* rewards = OnlineDataMgr::GetRewardData();
    OnlineSignInData* sign = OnlineDataMgr::GetSignInData();
    if (!rewards || !sign) return;
    // Box order matters: with box 0 claimed, box 1 counting and box 2 ready, the state becomes 1
    // and box 2 is never looked at.
    for (int box = 0; box < SignPanel::BOX_COUNT; ++box) {
        OnlineRewardDataItem* item = rewards->GetOnlineRewardData(box);
        if (!item) continue;
        if (item->IsCounting()) return sign->SetSignState(1);
        if (item->IsReady()) return sign->SetSignState(2);
    }
    // Reached only when no box counts or is ready. Before today's signing nothing is set here, and
    // the previous state stays.
    if (sign->m_IsSignInToday) sign->SetSignState(3);
}

// A signed day's look, from the material asset the template names.
bool SetSignedMaterial(OnlineSignInItem& item, const nlohmann::json& value, std::string& error) {
    // A null in the template is valid and means no signed look; RefreshUI copes with an empty
    // material.
    if (value.is_null()) {
        item.m_Material.reset();
        return true;
    }
    // The template gives a full asset path while the loader is asked for a name, so the leading
    // folder and the extension are cut: "Resources/UI/Signed.mat" becomes "UI/Signed". The name is
    // only a view into this string, which must therefore stay alive and unchanged until the load
    // is done.
    std::string path;
    if (!engine::fields::read_asset_path(value, path, error)) return false;
    constexpr std::string_view prefix = "Resources/";
    std::string_view name = path;
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    auto asset = engine::Resources::load<engine::MaterialAsset>(name);
    // On failure the error carries the full path from the template, not the shortened name, and
    // the item's material is left as it was.
    if (!asset || !asset->material()) {
        error = "no material at " + path;
        return false;
    }
    // Each day takes its own copy: a day drawn unsigned must not change the signed ones.
    item.m_Material = std::make_shared<engine::Material>(*asset->material());
    return true;
}

}  // namespace

engine::FieldTable OnlineReward::Fields() {
    return {engine::field("m_OnlineRewardRoot", &OnlineReward::m_OnlineRewardRoot)};
}

// The material goes through a custom reader because the template holds an asset path and the item
// needs its own copy of the loaded material; the other fields are plain references.
engine::FieldTable OnlineSignInItem::Fields() {
    return {
        engine::field("m_TxtDay", &OnlineSignInItem::m_TxtDay),
        engine::field("m_TxtReward", &OnlineSignInItem::m_TxtReward),
        engine::field("m_ObjRight", &OnlineSignInItem::m_ObjRight),
        engine::field("m_ObjBg2", &OnlineSignInItem::m_ObjBg2),
        engine::field("m_CoinImage", &OnlineSignInItem::m_CoinImage),
        engine::field("m_BtnImage", &OnlineSignInItem::m_BtnImage),
        engine::custom<OnlineSignInItem>("m_Material", SetSignedMaterial),
    };
}

// The id is the item's zero-based place in the row and doubles as its day index. It must be stored
// before CaculateCoin runs, since that method reads m_ItemId for the text and the amount.
void OnlineSignInItem::Init(int id) {
    m_ItemId = id;
    // A cloned item still shares its original's material: take a copy of its own.
    if (m_Material) m_Material = std::make_shared<engine::Material>(*m_Material);
    CaculateCoin(DefineOnine::IsCashDay(id));
}

// A cash day shows only its text and leaves m_Coin untouched, so m_Coin means something only on
// coin days.
void OnlineSignInItem::CaculateCoin(bool cash) {
    engine::Text* reward = m_TxtReward.get();
    if (cash) {
        if (reward) reward->set_text(CashDayText(m_ItemId));
        return;
    }
    m_Coin = CoinOfDay(m_ItemId);
    if (reward) reward->set_text("+" + std::to_string(m_Coin));
}

// Redraws one day from the target index and today's flag. With signIndex 3 and today unsigned,
// items 0 to 2 look signed, item 3 is today with its glow, and later ones are plain; once today is
// signed, item 3 joins the signed ones and its glow goes out.
void OnlineSignInItem::RefreshUI(int signIndex, bool isSignIn) {
    engine::GameObject* glow = m_ObjBg2.get();
    // A refresh may find the spin of an earlier one still running. It is ended first, so that
    // repeated refreshes don't pile several spins onto one glow.
    if (glow) tween::kill(glow);
    const bool today = m_ItemId == signIndex;
    const bool signed_ = (today && isSignIn) || (signIndex > 0 && m_ItemId < signIndex);
    SpriteHandler* sprites = SpriteHandler::S();
    engine::Image* background = m_BtnImage.get();
    if (signed_) {
        sprites->SetSignIcon(m_CoinImage.get(), ICON_SIGNED, true);
        if (m_Material) m_Material->set_float("_Progress", 1);
        if (background) background->set_material(m_Material);
        if (glow) glow->set_active(false);
    } else {
        sprites->SetSignIcon(m_CoinImage.get(), today ? ICON_TODAY : ICON_OTHER, true);
        // The progress is put back on the item's own copy, and the background then drops that
        // material altogether.
        if (m_Material) m_Material->set_float("_Progress", 0);
        if (background) background->set_material(nullptr);
        if (glow) {
            glow->set_active(today);
            if (today) {
                // The spin turns by a relative angle, so the glow is set to a known start first.
                glow->transform().set_local_rotation(0);
                tween::spin_by(glow->transform(), GLOW_DEGREES, GLOW_PERIOD);
            }
        }
    }
    SetShown(m_ObjRight, signed_);
    // Has to follow the branches above, because it overrides the icon they chose: a cash day keeps
    // its cash icon whether signed, today or still to come, and only the mark, material and glow
    // tell its state.
    if (DefineOnine::IsCashDay(m_ItemId)) sprites->SetSignIcon(m_CoinImage.get(), ICON_CASH_DAY, true);
    // Indexes start at 0 and labels at 1, so item 0 reads "第1天" unless it is today.
    if (engine::Text* day = m_TxtDay.get()) day->set_text(today ? "今天" : "第" + std::to_string(m_ItemId + 1) + "天");
}

engine::FieldTable OnlineSignIn::Fields() { return {engine::field("m_ArrSignInItem", &OnlineSignIn::m_ArrSignInItem)}; }

// Each item's position in the array becomes its day, so the template must list them in day order.
// An empty slot is skipped but still uses up its index.
void OnlineSignIn::OnInit(SignPanel* panel) {
    OnlineBase::OnInit(panel);
    for (std::size_t i = 0; i < m_ArrSignInItem.size(); ++i)
        if (OnlineSignInItem* item = m_ArrSignInItem[i].get()) item->Init(static_cast<int>(i));
    RefreshUI(static_cast<int>(OnlineEventId::SignInStateChange), {});
}

// The event reaches this section only while it is open, so the direct refresh picks up whatever
// changed while it was closed.
void OnlineSignIn::OnOpen() {
    OnlineEvent::S()->Register(OnlineEventId::SignInStateChange, Morvik::OnEvent(this, &OnlineSignIn::RefreshUI));
    RefreshUI(static_cast<int>(OnlineEventId::SignInStateChange), {});
}

// Names the same object and method as OnOpen, so that the handler registered there is the one
// removed.
void OnlineSignIn::OnClose() {
    OnlineEvent::S()->UnRegister(OnlineEventId::SignInStateChange, Morvik::OnEvent(this, &OnlineSignIn::RefreshUI));
}

// Serves both as event handler and as a direct call; it ignores its arguments and reads the record
// anew. Without a record the items keep their last look.
void OnlineSignIn::RefreshUI(int /*key*/, const Morvik::EventParams& /*parm*/) {
    OnlineSignInData* sign = OnlineDataMgr::GetSignInData();
    if (!sign) return;
    const int day = sign->SignInTargetIndex();
    for (auto& item : m_ArrSignInItem)
        if (OnlineSignInItem* i = item.get()) i->RefreshUI(day, sign->m_IsSignInToday);
}

// Starts from the base panel's fields, so that the template's entries for those are read too.
engine::FieldTable SignPanel::Fields() {
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_BtnClose", &SignPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnGetCoin", &SignPanel::m_BtnGetCoin));
    fields.push_back(engine::field("m_BtnGetThree", &SignPanel::m_BtnGetThree));
    fields.push_back(engine::field("m_BtnGetCash", &SignPanel::m_BtnGetCash));
    fields.push_back(engine::field("m_TextCoin", &SignPanel::m_TextCoin));
    fields.push_back(engine::field("m_CoinImage", &SignPanel::m_CoinImage));
    fields.push_back(engine::field("m_ArrOnlineBase", &SignPanel::m_ArrOnlineBase));
    return fields;
}

// Sections are given the panel here, once, and so hold m_OnlinePanel before their first OnOpen.
void SignPanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnClickClose(); });
    Bind(m_BtnGetCoin, this, [this] { OnGetReward(); });
    Bind(m_BtnGetThree, this, [this] { OnGetThreeReward(); });
    Bind(m_BtnGetCash, this, [this] { OnGetCash(); });
    for (auto& section : m_ArrOnlineBase)
        if (OnlineBase* s = section.get()) s->OnInit(this);
}

void SignPanel::OnOpen() {
    AbstractAnimPopPanel::OnOpen();
    for (auto& section : m_ArrOnlineBase)
        if (OnlineBase* s = section.get()) s->OnOpen();
    OnlineEvent::S()->Register(OnlineEventId::SignInStateChange, Morvik::OnEvent(this, &SignPanel::RefreshBtn));

    OnlineSignInData* sign = OnlineDataMgr::GetSignInData();
    OnlineRewardData* rewards = OnlineDataMgr::GetRewardData();
    if (!sign || !rewards) return;
    // The day is fixed at opening. CaculateCoin below and a later press of a sign button both use
    // this stored index, so it must be set before either.
    m_CurIndex = sign->SignInTargetIndex();
    CaculateCoin(DefineOnine::IsCashDay(m_CurIndex));
    // Stops at the first box that counts or is ready, leaving the button in its normal look. With
    // boxes 0 and 1 claimed and box 2 ready, state 2 is set and the code after the loop is
    // skipped.
    for (int box = 0; box < BOX_COUNT; ++box) {
        SetCashButton(CASH_BTN_NORMAL);
        OnlineRewardDataItem* item = rewards->GetOnlineRewardData(box);
        if (!item) continue;
        if (item->IsCounting() || item->IsReady()) {
            sign->SetSignState(item->IsCounting() ? 1 : 2);
            return;
        }
    }
    // Here no box counts or is ready. The message and state 3 need today's signing as well, while
    // the button takes its done look either way.
    if (sign->m_IsSignInToday) {
        Toast("今日已签到、红包已领取，请明天再来！");
        sign->SetSignState(3);
    }
    SetCashButton(CASH_BTN_DONE);
}

void SignPanel::OnClose() {
    AbstractAnimPopPanel::OnClose();
    for (auto& section : m_ArrOnlineBase)
        if (OnlineBase* s = section.get()) s->OnClose();
    OnlineEvent::S()->UnRegister(OnlineEventId::SignInStateChange, Morvik::OnEvent(this, &SignPanel::RefreshBtn));
}

void SignPanel::OnClickClose() { OnCloseWithAnim(); }

// The key is swallowed in every case, so it can't reach anything behind the panel; the check keeps
// a second press from starting the closing animation again.
Morvik::BackKeyCodeResult SignPanel::OnBackKeyDown() {
    if (!isClosing()) OnClickClose();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// Fills the panel's large reward from m_CurIndex. One image serves both kinds of day, so each
// branch sets both sprite and rotation, or the tilt of a coin day would stay on the cash icon.
// m_Coin changes only on a coin day.
void SignPanel::CaculateCoin(bool cash) {
    engine::Text* text = m_TextCoin.get();
    engine::Image* icon = m_CoinImage.get();
    if (cash) {
        if (text) text->set_text(CashDayText(m_CurIndex));
        SpriteHandler::S()->SetSignIcon(icon, ICON_CASH_PANEL, true);
        if (icon) icon->transform().set_local_rotation(0);
        return;
    }
    SpriteHandler::S()->SetSignIcon(icon, ICON_COIN_PANEL, true);
    if (icon) icon->transform().set_local_rotation(COIN_ICON_TILT);
    m_Coin = Morvik::BigInteger(CoinOfDay(m_CurIndex));
    if (text) text->set_text("+" + m_Coin.ToString());
}

void SignPanel::RefreshSignText() { RefreshSignState(); }

// Signs the day chosen at opening, unless the record already has today signed. The plain way signs
// at once; the other signs in the video's callback. On a cash day they submit 1 and 3 to the
// server-coin steps respectively.
void SignPanel::OnClickSign(bool three) {
    OnlineSignInData* sign = OnlineDataMgr::GetSignInData();
    if (!sign) return;
    if (sign->m_IsSignInToday) {
        Toast("今日已签到，请明天再来！");
        return;
    }
    const int day = m_CurIndex;
    if (!three) {
        sign->SignSuccess(true);
        if (DefineOnine::IsCashDay(day)) ServerCoinStepMgr::S()->SignSubmit(1);
        RefreshSignText();
        return;
    }
    // The callback captures the day by value and not the panel, so it can still run after the
    // panel is gone.
    Morvik::CustomExtensions::PlayAd("checkin_double_video", Morvik::Run<bool>([day](bool) {
                                         OnlineSignInData* signed_ = OnlineDataMgr::GetSignInData();
                                         // A second video of the same day (a double press) pays nothing more.
                                         if (!signed_ || signed_->m_IsSignInToday) return;
                                         signed_->SignSuccess(true);
                                         if (DefineOnine::IsCashDay(day)) ServerCoinStepMgr::S()->SignSubmit(3);
                                     }),
                                     Morvik::Run<>(), "Reward0", "MainReward");
    RefreshSignText();
}

// Acts on the first box that is ready or counting, in index order, so a counting box holds back
// any later one. A ready box leads through the pop-up, its closing and a video to PayBox; nothing
// is paid in this method itself.
void SignPanel::OnGetCash() {
    OnlineRewardData* rewards = OnlineDataMgr::GetRewardData();
    OnlineSignInData* sign = OnlineDataMgr::GetSignInData();
    if (!rewards || !sign) return;
    for (int box = 0; box < BOX_COUNT; ++box) {
        SetCashButton(CASH_BTN_NORMAL);
        OnlineRewardDataItem* item = rewards->GetOnlineRewardData(box);
        if (!item) continue;
        if (item->IsReady()) {
            sign->SetSignState(2);
            // The pop-up and the video may outlast this panel. The callbacks carry this reference
            // instead of a bare pointer, and PayBox tests it before touching the button.
            engine::Ref<SignPanel> alive(this);
            Morvik::UIMgr::S()->OpenPanel(
                UIID::RedPacketPanel, Morvik::PanelOpenCallback([box, alive](Morvik::AbstractPanel* panel) {
                    auto* packet = dynamic_cast<RedPacketPanel*>(panel);
                    if (!packet) return;
                    packet->SetCloseCallBack(Morvik::Run<>([box, alive] {
                        Morvik::CustomExtensions::PlayAd("red_online_video",
                                                         Morvik::Run<bool>([box, alive](bool) { PayBox(box, alive); }),
                                                         Morvik::Run<>(), "Reward0", "MainReward");
                    }));
                }));
            return;
        }
        if (item->IsCounting()) {
            sign->SetSignState(1);
            Toast("当前红包还未到领取时间");
            return;
        }
    }
    sign->SetSignState(3);
    Toast("今日已领取，请明天再来！");
    SetCashButton(CASH_BTN_DONE);
}

// Static, because the payout must not depend on the panel still being open; the panel is needed
// only to change its button.
void SignPanel::PayBox(int box, engine::Ref<SignPanel> panel) {
    OnlineRewardData* rewards = OnlineDataMgr::GetRewardData();
    OnlineRewardDataItem* item = rewards ? rewards->GetOnlineRewardData(box) : nullptr;
    // Checked again when the video pays: a box claimed meanwhile (a second pop-up) pays nothing.
    if (!item || !item->IsReady()) {
        Morvik::Log::w("SignPanel: red packet {0} is no longer ready, nothing paid", box);
        return;
    }
    ServerCoinStepMgr::S()->SignSubmit(1);
    rewards->SetGetReward(box);
    // Only the last box, index 3 of 4, turns the button to its done look; after an earlier one
    // there are more boxes to come.
    if (SignPanel* open = panel.get(); open && box == BOX_COUNT - 1) open->SetCashButton(CASH_BTN_DONE);
    // Comes after the claim is recorded, so the scan no longer sees this box as it was before the
    // payout.
    RefreshSignState();
}

void SignPanel::SetCashButton(const char* sprite) {
    engine::Button* button = m_BtnGetCash.get();
    if (!button) return;
    auto* image = button->game_object()->get_component<engine::Image>();
    SpriteHandler::S()->SetImageSprite(image, TASK_ATLAS, sprite, false);
}

// The button, its image component and the sprite may each be missing, so each is tested before it
// is followed.
std::string SignPanel::cashButtonSprite() const {
    engine::Button* button = m_BtnGetCash.get();
    auto* image = button ? button->game_object()->get_component<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : "";
}

}  // namespace Tallowin::Game
