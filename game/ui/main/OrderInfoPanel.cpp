/*
 * Fills a list with one item per row of the order table and writes the summary texts around it.
 * CheckCreatItem, run at each opening, gives the list its count; the list asks CellRenderer for
 * its cells, which turns the index into a row id and hands that row to the cell's OrderInfoItem.
 * The item compares the id with the player's current level to find its state, then passes the
 * state on to its line views. The cell renderer captures the panel, so it is set in OnUIInit and
 * taken away in BeforDestroy.
 */
#include "game/ui/main/OrderInfoPanel.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/util/NumberFormatters.h"

namespace Tallowin::Game {
namespace {

// Without an orders record the level is 0, so rows with ids from 1 up all count as not yet
// reached.
int CurrentLevel() {
    const OrdersData* orders = OrdersDataMgr::data();
    return orders ? orders->targetOrderLevel : 0;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->game_object()->set_active(shown);
}

using Morvik::SetText;

}  // namespace

// OrderInfoItem

void OrderInfoItem::OnInit(OrderInfoPanel* panel, TDOrderTable::RowPtr conf) {
    m_Panel = panel;
    m_Conf = std::move(conf);
    // The three buttons serve as state badges here: their listeners are dropped and no new ones
    // are added.
    for (const auto* badge : {&m_BtnFinish, &m_BtnContinue, &m_BtnUnReceive})
        if (engine::Button* b = badge->get()) b->on_click().remove_all_listeners();
    // A cell may have shown another row before, so an empty item has to clear the badges and texts
    // itself; RefreshShow then hides the line views. m_State is left as it was.
    if (!m_Conf) {
        for (const auto* badge : {&m_BtnFinish, &m_BtnContinue, &m_BtnUnReceive}) SetShown(*badge, false);
        SetText(m_TmpRewardSum, "");
        SetText(m_TmpOrderSum, "");
        RefreshShow();
        return;
    }
    const int level = CurrentLevel();
    const int id = m_Conf->id();
    // With the current level at 3, row 2 is Complete, row 3 is Get and row 4 is UnGet, so exactly
    // one of the three badges is shown.
    m_State = id < level ? OrderState::Complete : id == level ? OrderState::Get : OrderState::UnGet;
    SetShown(m_BtnFinish, m_State == OrderState::Complete);
    SetShown(m_BtnContinue, m_State == OrderState::Get);
    SetShown(m_BtnUnReceive, m_State == OrderState::UnGet);
    SetText(m_TmpRewardSum, Morvik::Format("{0}元", m_Conf->reward()));
    const std::string title = Morvik::Format("{0}级订单", CNConvertor::UnProcess(id));
    if (engine::Text* text = m_TmpOrderSum.get()) {
        text->set_text(title);
        // The text takes a whole-number size, and lround rounds halves away from zero: a
        // five-character title gives 19.5 and is set at 20.
        text->set_font_size(static_cast<int>(std::lround(TitleFontSize(title))));
    }
    // Comes last because the line views are drawn from the m_Conf and m_State set above.
    RefreshShow();
}

void OrderInfoItem::RefreshShow() {
    // Gives the reference below something lasting to point to when there is no row.
    static const std::vector<sOrderCropData> kNoLines;
    const std::vector<sOrderCropData>& lines = m_Conf ? m_Conf->lstOrderCropData() : kNoLines;
    // m_Conf can be used in the message: without a row there are no lines, and zero is never more
    // than the number of views.
    if (lines.size() > m_Items.size())
        Morvik::Log::w("OrderInfoItem: order level {0} has {1} lines for {2} line views", m_Conf->id(), lines.size(),
                       m_Items.size());
    // Runs over the views, not the lines, so that spare views are hidden. With two lines and four
    // views, views 0 and 1 are filled and 2 and 3 switched off; lines beyond the last view are
    // only logged.
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        OrderItem* view = m_Items[i].get();
        if (!view) continue;
        const bool shown = i < lines.size();
        view->game_object()->set_active(shown);
        // No root is passed, so a line in this list does not react to a press.
        if (shown) view->OnInit(lines[i], nullptr, m_State);
    }
}

float OrderInfoItem::TitleFontSize(std::string_view title) {
    // Counts characters, not bytes. A Chinese character usually takes three bytes in UTF-8, so a
    // four-character title has 12 bytes and would get the smallest size if bytes were counted.
    const std::size_t characters = engine::decode_utf8(title).size();
    if (characters <= 4) return 23.0f;
    if (characters == 5) return 19.5f;
    return 16.0f;
}

engine::FieldTable OrderInfoItem::Fields() {
    return {engine::field("m_BtnFinish", &OrderInfoItem::m_BtnFinish),
            engine::field("m_BtnContinue", &OrderInfoItem::m_BtnContinue),
            engine::field("m_BtnUnReceive", &OrderInfoItem::m_BtnUnReceive),
            engine::field("m_TmpRewardSum", &OrderInfoItem::m_TmpRewardSum),
            engine::field("m_TmpOrderSum", &OrderInfoItem::m_TmpOrderSum),
            engine::field("m_Items", &OrderInfoItem::m_Items)};
}

// OrderInfoPanel

void OrderInfoPanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    if (Morvik::IUListView* list = listView.get())
        list->SetCellRenderer([this](engine::Transform& root, int index) { CellRenderer(root, index); });
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { CloseSelf(); }, this);
}

void OrderInfoPanel::OnOpen() {
    AbstractAnimPopPanel::OnOpen();
    // Done at each opening, so a level gained since the last one shows in the badges and the
    // texts.
    CheckCreatItem();
    Morvik::AnalyticsHub::CustomEvent("panel_open", "detail_order");
}

void OrderInfoPanel::OnClose() { AbstractAnimPopPanel::OnClose(); }

void OrderInfoPanel::BeforDestroy() {
    if (engine::Button* close = m_BtnClose.get()) close->on_click().remove_listeners(this);
    if (Morvik::IUListView* list = listView.get()) list->SetCellRenderer(nullptr);
    AbstractAnimPopPanel::BeforDestroy();
}

void OrderInfoPanel::CheckCreatItem() {
    if (Morvik::IUListView* list = listView.get()) list->SetDataCount(TDOrderTable::count());
    const int level = CurrentLevel();
    auto row = TDOrderTable::GetData(level);
    // A level without a row shows a reward of 0.
    SetText(m_TmpCurReward, Morvik::Format("{0}", row ? row->reward() : 0));
    SetText(m_TmpAllReward, Morvik::Format("{0}元", TDOrderTable::GetAllReward()));
    SetText(m_TmpCurLevel, Morvik::Format("当前订单：{0}级", level));
}

void OrderInfoPanel::CellRenderer(engine::Transform& root, int index) {
    auto* item = root.game_object().get_component<OrderInfoItem>();
    if (!item) {
        Morvik::Log::e("OrderInfoPanel: a list cell without an OrderInfoItem");
        return;
    }
    // List indexes start at 0 and the row ids looked up here at 1: index 0 shows row 1, index 4
    // row 5.
    auto conf = TDOrderTable::FindData(index + 1);
    if (!conf) Morvik::Log::w("OrderInfoPanel: no order row {0} for list index {1}", index + 1, index);
    // A missing row is still passed on, as null, so that the cell is emptied and does not keep
    // what it showed before.
    item->OnInit(this, std::move(conf));
}

Morvik::BackKeyCodeResult OrderInfoPanel::OnBackKeyDown() {
    // Takes the same animated way out as the close button.
    CloseSelf();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable OrderInfoPanel::Fields() {
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_BtnClose", &OrderInfoPanel::m_BtnClose));
    fields.push_back(engine::field("m_TmpCurReward", &OrderInfoPanel::m_TmpCurReward));
    fields.push_back(engine::field("m_TmpAllReward", &OrderInfoPanel::m_TmpAllReward));
    fields.push_back(engine::field("m_TmpCurLevel", &OrderInfoPanel::m_TmpCurLevel));
    fields.push_back(engine::field("listView", &OrderInfoPanel::listView));
    return fields;
}

}  // namespace Tallowin::Game
