/*
 * Draws the crop lines of an order and keeps their counts in step with the farm.
 * OrderLinesView::CreatItem reads the current level's row and gives each line to an OrderItem;
 * later crop events reach its RefreshProgress, which redraws only the lines of the crop named in
 * the event. OrdersRoot and ChatOrderCtrl subscribe in OnEnable and unsubscribe in OnDisable, with
 * m_Listening keeping the two paired. A press on a line goes through its OrdersBtns root to
 * OnClickBtnOk, the same virtual call that the OK button makes.
 */
#include "game/ui/main/OrderWidgets.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

constexpr const char* kCropsAtlas = Define::CROPS_ATLAS;

// The bar and "S/N" of a line showing `shown` of `asked`.
void ShowProgress(engine::Image* bar, engine::Text* text, int shown, int asked) {
    // The casts come before the division: 3 of 5 fills 0.6 of the bar, where whole numbers would
    // give 0. A line that asks for nothing gets an empty bar and no division by zero.
    if (bar) bar->set_fill_amount(asked > 0 ? static_cast<float>(shown) / static_cast<float>(asked) : 0.0f);
    if (text) text->set_text(Morvik::Format("{0}/{1}", shown, asked));
}

// The crop's icon at its native size, and a press that goes to the widget.
void SetUpLine(engine::Button* button, engine::Image* icon, int cropId, OrdersBtns* root, const void* owner) {
    if (button) {
        // The button's graphic has to take raycasts for a press to reach the button.
        if (engine::Graphic* target = button->target_graphic()) target->set_raycast_target(true);
        // Views are set up again whenever the lines are rebuilt. Without this, the listeners would
        // pile up and one press would call OnClickBtnOk several times.
        button->on_click().remove_all_listeners();
        if (root) {
            // The listener keeps a reference and resolves it at the press, so a widget that no
            // longer exists is simply not called.
            engine::Ref<OrdersBtns> widget(root);
            button->on_click().add_listener(
                [widget] {
                    if (OrdersBtns* w = widget.get()) w->OnClickBtnOk();
                },
                owner);
        }
    }
    // The two zeros are a fixed prefix, not padding: crop 7 gives "sc_007" and crop 12 gives
    // "sc_0012".
    SpriteHandler::S()->SetImageSprite(icon, kCropsAtlas, "sc_00" + std::to_string(cropId), true);
}

// A listener on the shared part of a widget.
Morvik::OnEvent Lines(OrderLinesView* view, void (OrderLinesView::*method)(int, const Morvik::EventParams&)) {
    // UnRegister gets a newly built handler, so registering and unregistering must name the same
    // view and method to match.
    return Morvik::OnEvent(view, method);
}

// A crop without a farm record counts as 0.
int UnspentCount(int cropId) {
    const CropData* crop = FarmDataMgr::GetCropByKey(cropId);
    return crop ? crop->surplusReapSum : 0;
}

int CurrentLevel() {
    const OrdersData* orders = OrdersDataMgr::data();
    return orders ? orders->targetOrderLevel : 0;
}

}  // namespace

// OrderItem

void OrderItem::OnInit(const sOrderCropData& d, OrdersBtns* root, OrderState state) {
    // State and record are set before RefreshProgress at the end, which reads both. The record is
    // a copy, so the view does not depend on the caller's line staying alive.
    m_State = state;
    record = d;
    ordersRoot = root;
    cropData = FarmDataMgr::GetCropByKey(d.cropId);
    SetUpLine(m_BtnSelf.get(), m_ImgIcon.get(), d.cropId, root, this);
    RefreshProgress();
}

void OrderItem::RefreshProgress() {
    // Looked up again on every refresh, so a farm record that did not exist at OnInit is found
    // once it does.
    cropData = FarmDataMgr::GetCropByKey(record.cropId);
    int shown = 0;
    // A completed order shows its full target whatever the farm holds now, and one not yet reached
    // shows 0. Only the current order counts crops, capped at the target: with 20 asked, 12 in
    // hand shows 12/20 and 35 shows 20/20.
    if (m_State == OrderState::Complete) {
        shown = record.targetSum;
    } else if (m_State == OrderState::Get) {
        const OrdersData* orders = OrdersDataMgr::data();
        // Crops count only when the orders record has an entry for this crop as well; otherwise
        // the line stays at 0.
        if (orders && orders->GetOrderData(record.cropId) && cropData)
            shown = std::min(record.targetSum, cropData->surplusReapSum);
    }
    ShowProgress(m_ImgProgress.get(), m_TmpProgress.get(), shown, record.targetSum);
}

engine::FieldTable OrderItem::Fields() {
    return {engine::field("m_BtnSelf", &OrderItem::m_BtnSelf), engine::field("m_ImgIcon", &OrderItem::m_ImgIcon),
            engine::field("m_ImgProgress", &OrderItem::m_ImgProgress),
            engine::field("m_TmpProgress", &OrderItem::m_TmpProgress)};
}

// OrderItems

void OrderItems::OnInit(CurOrderData* d, OrdersBtns* root) {
    // Keeps the caller's pointer, not a copy, so the order line must outlive its use by this view.
    // After a null, RefreshProgress does nothing, IsComplete is false and CropId is 0.
    record = d;
    ordersRoot = root;
    if (!d) {
        Morvik::Log::w("OrderItems: no order line");
        return;
    }
    cropData = FarmDataMgr::GetCropByKey(d->cropId);
    SetUpLine(m_BtnSelf.get(), m_ImgIcon.get(), d->cropId, root, this);
    RefreshProgress();
}

void OrderItems::RefreshProgress() {
    if (!record) return;
    cropData = FarmDataMgr::GetCropByKey(record->cropId);
    const int shown = std::min(record->targetSum, cropData ? cropData->surplusReapSum : 0);
    ShowProgress(m_ImgProgress.get(), m_TmpProgress.get(), shown, record->targetSum);
}

// Reads the farm afresh and compares the uncapped count, so having exactly the target is already
// complete.
bool OrderItems::IsComplete() const { return record && UnspentCount(record->cropId) >= record->targetSum; }

engine::FieldTable OrderItems::Fields() {
    return {engine::field("m_BtnSelf", &OrderItems::m_BtnSelf), engine::field("m_ImgIcon", &OrderItems::m_ImgIcon),
            engine::field("m_ImgProgress", &OrderItems::m_ImgProgress),
            engine::field("m_TmpProgress", &OrderItems::m_TmpProgress)};
}

// OrderLinesView

void OrderLinesView::BindOkButton() {
    // The press goes through the virtual OnClickBtnOk: OrdersRoot opens its panel there, while
    // ChatOrderCtrl keeps the base's empty one. Both call this from Awake, and OnDestroy removes
    // the listener by the same owner.
    if (engine::Button* ok = m_BtnOk.get()) ok->on_click().add_listener([this] { OnClickBtnOk(); }, this);
}

void OrderLinesView::OnDestroy() {
    if (engine::Button* ok = m_BtnOk.get()) ok->on_click().remove_listeners(this);
    OrdersBtns::OnDestroy();
}

// The unused parameters give it the form of an event handler; Awake and OnEnable also call it
// directly with empty ones.
void OrderLinesView::CreatItem(int /*key*/, const Morvik::EventParams& /*parm*/) {
    const int level = CurrentLevel();
    auto row = TDOrderTable::GetData(level);
    if (!row) {
        // Without a row for the level the whole widget is hidden, caption and button included.
        game_object()->set_active(false);
        return;
    }
    const std::vector<sOrderCropData>& lines = row->lstOrderCropData();
    if (lines.empty()) {
        game_object()->set_active(true);
        return;
    }
    // All views are hidden first and the used ones shown again below, so an order with two lines
    // leaves nothing behind from one with four.
    for (const auto& item : m_arrItems)
        if (OrderItem* view = item.get()) view->game_object()->set_active(false);
    if (lines.size() > m_arrItems.size())
        Morvik::Log::w("{0}: order level {1} has {2} lines for {3} line views", type_name(), level, lines.size(),
                       m_arrItems.size());
    for (std::size_t i = 0; i < lines.size() && i < m_arrItems.size(); ++i) {
        OrderItem* view = m_arrItems[i].get();
        if (!view) continue;
        view->game_object()->set_active(true);
        // Only the current level's row is drawn here, so the state is always Get. Passing this
        // widget as root makes a press on a line act like the OK button.
        view->OnInit(lines[i], this, OrderState::Get);
    }
    if (engine::Text* desc = m_TxtDesc.get()) desc->set_text(Morvik::Format("完成{0}级订单", level));
    if (engine::Text* btn = m_TxtBtn.get()) btn->set_text(Morvik::Format("获得{0}元", row->reward()));
}

void OrderLinesView::RefreshProgress(int /*key*/, const Morvik::EventParams& parm) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // an event with no parameter or one that is not an int is ignored.
    const int* cropId = parm.empty() ? nullptr : std::any_cast<int>(&parm[0]);
    if (!cropId) return;
    auto row = TDOrderTable::FindData(CurrentLevel());
    if (!row) return;
    const std::vector<sOrderCropData>& lines = row->lstOrderCropData();
    for (std::size_t i = 0; i < lines.size() && i < m_arrItems.size(); ++i) {
        OrderItem* view = m_arrItems[i].get();
        // The view must agree with the row. If the level has moved on but the lines are not
        // rebuilt yet, a view still showing the old crop is left alone until CreatItem runs.
        if (lines[i].cropId == *cropId && view && view->CropId() == *cropId) view->RefreshProgress();
    }
}

engine::FieldTable OrderLinesView::LineFields() {
    return {engine::field("m_BtnOk", &OrderLinesView::m_BtnOk), engine::field("m_TxtDesc", &OrderLinesView::m_TxtDesc),
            engine::field("m_TxtBtn", &OrderLinesView::m_TxtBtn),
            engine::field("m_arrItems", &OrderLinesView::m_arrItems)};
}

// OrdersRoot

void OrdersRoot::Awake() {
    BindOkButton();
    // The first drawing cannot wait for an event, so both handlers are called directly: one builds
    // the lines, the other chooses between lines and tip.
    CreatItem(0, {});
    OnOrderStateChange(0, {});
}

void OrdersRoot::OnEnable() {
    // Keeps a repeated enable from registering the handlers twice, which would run them twice per
    // event.
    if (m_Listening) return;
    Morvik::EventSystem* bus = Morvik::EventSystem::S();
    bus->Register(EventID::OnAddCropsSum, Lines(this, &OrderLinesView::RefreshProgress));
    bus->Register(EventID::OnAddOrder, Lines(this, &OrderLinesView::CreatItem));
    bus->Register(EventID::OnOrderStateChange, Morvik::OnEvent(this, &OrdersRoot::OnOrderStateChange));
    bus->Register(EventID::OnPlayMainOrderAnim, Morvik::OnEvent(this, &OrdersRoot::OnPlayAnim));
    m_Listening = true;
}

void OrdersRoot::OnDisable() {
    if (!m_Listening) return;
    Morvik::EventSystem* bus = Morvik::EventSystem::S();
    // Must undo the same four pairs of event and method that OnEnable registers; one added there
    // needs its line here.
    bus->UnRegister(EventID::OnAddCropsSum, Lines(this, &OrderLinesView::RefreshProgress));
    bus->UnRegister(EventID::OnAddOrder, Lines(this, &OrderLinesView::CreatItem));
    bus->UnRegister(EventID::OnOrderStateChange, Morvik::OnEvent(this, &OrdersRoot::OnOrderStateChange));
    bus->UnRegister(EventID::OnPlayMainOrderAnim, Morvik::OnEvent(this, &OrdersRoot::OnPlayAnim));
    m_Listening = false;
}

void OrdersRoot::OnOrderStateChange(int /*key*/, const Morvik::EventParams& /*parm*/) {
    const ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate();
    // A missing chat record counts as not accepted. Content and tip get opposite values, so they
    // are never both switched on here.
    const bool accepted = chat && chat->IsHasOrder();
    if (engine::GameObject* content = m_ObjContent.get()) content->set_active(accepted);
    if (engine::GameObject* tips = m_ObjTips.get()) tips->set_active(!accepted);
}

void OrdersRoot::OnPlayAnim(int /*key*/, const Morvik::EventParams& /*parm*/) {
    if (engine::Animator* animator = m_Animator.get()) animator->play(OPEN_STATE);
}

void OrdersRoot::OnClickBtnOk() {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::OrderInfoPanel);
}

engine::FieldTable OrdersRoot::Fields() {
    // Starts from the shared line fields, so the base's lines, texts and button are bound as well.
    engine::FieldTable fields = LineFields();
    fields.push_back(engine::field("m_Animator", &OrdersRoot::m_Animator));
    fields.push_back(engine::field("m_ObjContent", &OrdersRoot::m_ObjContent));
    fields.push_back(engine::field("m_ObjTips", &OrdersRoot::m_ObjTips));
    return fields;
}

// ChatOrderCtrl

void ChatOrderCtrl::OnEnable() {
    if (!m_Listening) {
        Morvik::EventSystem* bus = Morvik::EventSystem::S();
        bus->Register(EventID::OnAddCropsSum, Lines(this, &OrderLinesView::RefreshProgress));
        bus->Register(EventID::OnAddOrder, Lines(this, &OrderLinesView::CreatItem));
        m_Listening = true;
    }
    // Outside the guard on purpose of order: events sent while the widget was disabled did not
    // reach it, so the lines are rebuilt at every enable, whether or not it was already listening.
    CreatItem(0, {});
}

void ChatOrderCtrl::OnDisable() {
    if (!m_Listening) return;
    Morvik::EventSystem* bus = Morvik::EventSystem::S();
    bus->UnRegister(EventID::OnAddCropsSum, Lines(this, &OrderLinesView::RefreshProgress));
    bus->UnRegister(EventID::OnAddOrder, Lines(this, &OrderLinesView::CreatItem));
    m_Listening = false;
}

}  // namespace Tallowin::Game
