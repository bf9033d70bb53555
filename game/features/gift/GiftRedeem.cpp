/*
 * Shows the gifts that can be redeemed for cash balance and order progress, and checks on a tap
 * whether the player qualifies. On opening, the panel refreshes the balance and fills a growing
 * pool of items, copied from one template, with the rows of the gift table. Each item keeps its
 * row and handles its own tap. RegisterGiftModule has to run before the panels are used, as it
 * registers the components, the table reader and the panels.
 */
#include "game/features/gift/GiftRedeem.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Preferences.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/TipsType.h"
#include "game/core/base/UIID.h"
#include "game/core/ports/TipsService.h"
#include "game/core/tables/TableModule.h"
#include "game/orders/OrdersData.h"
#include "game/ui/widgets/GamePanelRegistry.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

using Morvik::Bind;
using Morvik::SetText;
}  // namespace

engine::FieldTable GiftRedeemItem::Fields() {
    return {
        engine::field("m_BtnSelf", &GiftRedeemItem::m_BtnSelf),
        engine::field("m_TmpCash", &GiftRedeemItem::m_TmpCash),
        engine::field("m_TmpOrder", &GiftRedeemItem::m_TmpOrder),
        engine::field("m_TmpDesc", &GiftRedeemItem::m_TmpDesc),
        engine::field("m_ImgIcon", &GiftRedeemItem::m_ImgIcon),
    };
}

// Called again on the same item at each opening of the panel, so it must overwrite what the last
// row left behind. A null row still replaces m_Conf, which makes ClickBtn do nothing.
void GiftRedeemItem::Init(const std::shared_ptr<TDGiftRedeem>& conf) {
    m_Conf = conf;
    if (engine::Button* self = m_BtnSelf.get()) {
        // Old listeners go first; otherwise each opening would add one more and a single tap would
        // run ClickBtn several times.
        self->on_click().remove_all_listeners();
        self->on_click().add_listener([this] { ClickBtn(); }, this);
    }
    if (!conf) return;
    if (engine::Image* icon = m_ImgIcon.get())
        SpriteHandler::S()->SetImageSprite(icon, GiftRedeemPanel::ATLAS, conf->Icon, true);
    SetText(m_TmpOrder, Morvik::Format("{0}级订单", conf->OrderNum));
    SetText(m_TmpCash, Morvik::Format("{0}元", conf->CashNum));
    SetText(m_TmpDesc, conf->Desc);
}

void GiftRedeemItem::ClickBtn() {
    if (!m_Conf) return;
    const OrdersData* orders = OrdersDataMgr::data();
    // With a target level of 5, 4 levels are done, so a gift that needs 5 is refused until the
    // target reaches 6. Without orders data nothing counts as done.
    const int done = orders ? orders->targetOrderLevel - 1 : 0;  // the level worked on is not done yet
    if (done < m_Conf->OrderNum) {
        Morvik::ToastService::ShowToast("订单等级不足");
        return;
    }
    // CashNum is in yuan and the balance in hundredths, hence the factor: a gift of 50 needs 5000
    // coins. The order level is checked first, so a player short of both sees only the level
    // toast.
    if (Morvik::CreditLocalInfoMgr::S()->ServerCoin() < m_Conf->CashNum * 100) {
        Morvik::ToastService::ShowToast("红包金额不足");
        return;
    }
    // A player who meets both conditions gets the invite tip with the gift's invite number; this
    // method itself takes nothing from the balance.
    GameTips::ShowTipsMsg({TipsType::Invite, m_Conf->InviteNum, m_Conf->Desc});
}

engine::FieldTable GiftRedeemPanel::Fields() {
    // Starts from the fields of the base panel, so that those are bound along with the ones added
    // here.
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &GiftRedeemPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnAddress", &GiftRedeemPanel::m_BtnAddress));
    fields.push_back(engine::field("m_TMPsum", &GiftRedeemPanel::m_TMPsum));
    fields.push_back(engine::field("m_ItemBase", &GiftRedeemPanel::m_ItemBase));
    fields.push_back(engine::field("m_TrsParent", &GiftRedeemPanel::m_TrsParent));
    return fields;
}

void GiftRedeemPanel::OnUIInit() {
    AbstractAnimPopBigPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnCloseWithAnim(); });
    Bind(m_BtnAddress, this, [] {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::AddressInfoPanel);
    });
    SetText(m_TMPsum, Morvik::Format("{0}元", Morvik::CreditLocalInfoMgr::S()->GetFormatServerCoin()));
    // The template serves only as the source for copies and must not appear as a gift of its own.
    if (GiftRedeemItem* base = m_ItemBase.get()) base->game_object()->set_active(false);
}

// Brings the pool in line with the table: missing items are created, existing ones are reused, and
// surplus ones are hidden rather than destroyed. With 3 items and 2 rows, the third is switched
// off.
void GiftRedeemPanel::ShowGifts() {
    GiftRedeemItem* base = m_ItemBase.get();
    engine::GameObject* parent = m_TrsParent.get();
    if (!base || !parent) return;
    const auto& rows = TDGiftRedeemTable::dataList();
    const std::size_t count = static_cast<std::size_t>(TDGiftRedeemTable::count());
    while (m_Items.size() < count) {
        // The template is on only while it is copied and is hidden again at once, before the
        // result is checked, so a failed copy does not leave it visible.
        base->game_object()->set_active(true);
        engine::GameObject* copy = engine::GameObject::instantiate(*base->game_object(), parent);
        base->game_object()->set_active(false);
        auto* item = copy ? copy->get_component<GiftRedeemItem>() : nullptr;
        if (!item) return;
        // Sets the copy to its full size under the new parent, whatever scale it came with.
        copy->transform().set_local_scale({1, 1, 1});
        m_Items.push_back(item);
    }
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        // Checks both the table's count and the actual list size, so rows[i] stays within range
        // even if the two differ.
        const bool shown = i < count && i < rows.size();
        m_Items[i]->game_object()->set_active(shown);
        if (shown) m_Items[i]->Init(rows[i]);
    }
}

void GiftRedeemPanel::OnPanelOpen(const Morvik::EventParams& args) {
    AbstractAnimPopBigPanel::OnPanelOpen(args);
    // Set here as well as in OnUIInit because the balance may have changed since the panel was
    // created.
    SetText(m_TMPsum, Morvik::Format("{0}元", Morvik::CreditLocalInfoMgr::S()->GetFormatServerCoin()));
    ShowGifts();
    // A missing or zero value means the tips were not opened before. The mark is written to the
    // preferences, so later openings, also after a restart, skip them.
    if (engine::Preferences::get_int(TIPS_KEY, 0) == 0) {
        engine::Preferences::set_int(TIPS_KEY, 1);
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::GiftRedeemTipsPanel);
    }
}

engine::FieldTable GiftRedeemTipsPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &GiftRedeemTipsPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnTip", &GiftRedeemTipsPanel::m_BtnTip));
    return fields;
}

void GiftRedeemTipsPanel::OnUIInit() {
    AbstractAnimPopSmallPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnCloseWithAnim(); });
    // The tip button has no action of its own; like the close button it just dismisses the panel.
    Bind(m_BtnTip, this, [this] { OnCloseWithAnim(); });
}

void RegisterGiftModule() {
    static std::once_flag once;
    // The once guard covers only the component types; the table reader and the panels below it are
    // registered on each call.
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<GiftRedeemPanel>("GiftRedeemPanel", GiftRedeemPanel::Fields());
        engine::ComponentRegistry::register_type<GiftRedeemTipsPanel>("GiftRedeemTipsPanel",
                                                                      GiftRedeemTipsPanel::Fields());
        engine::ComponentRegistry::register_type<GiftRedeemItem>("GiftRedeemItem", GiftRedeemItem::Fields());
    });
    TableModule::RegisterReader(TDGiftRedeemTable::metaData());
    AddGamePanel<GiftRedeemPanel>(UIID::GiftRedeemPanel);
    AddGamePanel<GiftRedeemTipsPanel>(UIID::GiftRedeemTipsPanel);
}

}  // namespace Tallowin::Game
