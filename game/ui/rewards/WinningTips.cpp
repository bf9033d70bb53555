/*
 * Scrolls one line of text at a time along X from the bottom mark to the top mark, with a newly
 * drawn notice for each scroll. Update starts a scroll through PreMove, which picks the line and
 * its words, and Move runs the tween. Its completion advances m_CurIndex and puts the next line at
 * the start mark. m_Moving, together with the line's position, decides whether the background
 * shows.
 */
#include "game/ui/rewards/WinningTips.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/TextFormat.h"
#include "game/core/tables/TableModule.h"
#include "game/ui/rewards/FloatRewardTable.h"

namespace Tallowin::Game {

namespace tween = engine::tween;

namespace {
double Now() { return engine::Runtime::get().clock().time(); }
}  // namespace

bool RegisterFloatRewardTable() { return TableModule::RegisterReader(TDFloatRewardTable::metaData()); }

// Must run before UpdateUI, which leaves the text alone while there is no owner.
void WinningTipsItem::OnInit(WinningTips* owner) {
    m_WinningTips = owner;
    m_Image = game_object()->get_component<engine::Image>();
}

void WinningTipsItem::UpdateUI() {
    if (engine::Text* text = m_Desc.get(); text && m_WinningTips) text->set_text(m_WinningTips->GetRandomTipsShow());
}

engine::FieldTable WinningTipsItem::Fields() { return {engine::field("m_Desc", &WinningTipsItem::m_Desc)}; }

WinningTips::WinningTips(const WinningTips& other)
    : engine::Component(other),
      m_bg(other.m_bg),
      m_Item(other.m_Item),
      m_TopTrans(other.m_TopTrans),
      m_CenterTrans(other.m_CenterTrans),
      m_BottomTrans(other.m_BottomTrans),
      m_MoveTime(other.m_MoveTime) {}

void WinningTips::Awake() {
    // One slot per line, filled by PreMove; until then the null entries make ShowBgWhileWordsShow
    // return early.
    m_MoveItem.assign(m_Item.size(), nullptr);
    // The background shows only while a line scrolls.
    if (engine::Image* bg = m_bg.get()) bg->game_object()->set_active(false);
    const engine::GameObject* bottom = m_BottomTrans.get();
    for (const auto& ref : m_Item) {
        WinningTipsItem* item = ref.get();
        if (!item) continue;
        item->OnInit(this);
        item->game_object()->set_active(false);
        if (bottom) item->transform().set_local_position(bottom->transform().local_position());
    }
}

void WinningTips::Start() {
    m_lastTime = Now();
    PreMove();
}

void WinningTips::Update() {
    const double now = Now();
    if (now - m_lastTime > m_IntervalTime) {
        // The clock restarts even if PreMove finds nothing to scroll, so the next try comes after
        // another interval and not on the next update.
        m_lastTime = now;
        PreMove();
    }
    ShowBgWhileWordsShow();
}

void WinningTips::ShowBgWhileWordsShow() {
    engine::Image* bg = m_bg.get();
    WinningTipsItem* line = m_MoveItem.empty() ? nullptr : m_MoveItem.front();
    if (!bg || !line) return;
    bool shown = false;
    if (m_Moving && line->game_object()->active_in_hierarchy()) {
        const engine::Text* words = line->TxtDesc();
        // Words count as inside the mask while the line's centre is nearer than both half widths
        // together: with a mask 600 wide and words 200 wide, while |x| < 300 + 100 = 400. Words
        // wider than their line count as the line's width.
        const float halfWords = words ? std::min(words->preferred_width(), line->transform().rect().width) / 2 : 0;
        const engine::Transform* mask = line->transform().parent();
        const float halfMask = mask ? mask->rect().width / 2 : 0;
        shown = halfWords > 0 && std::abs(line->transform().local_position().x) < halfMask + halfWords;
    }
    if (bg->game_object()->active_self() != shown) bg->game_object()->set_active(shown);
}

void WinningTips::RandomIntervalTime() { m_IntervalTime = Morvik::RandomHelper::Range(30.0f, 60.0f); }

void WinningTips::PreMove() {
    // Nothing to tell without a row between the first and the last, and
    // nothing to tell it with without lines.
    if (TDFloatRewardTable::dataList().size() < kMinRows || m_Item.empty()) return;
    // One unresolved line stops the scroll here, before any state changes, because the loop below
    // uses each item without a check.
    for (const auto& ref : m_Item)
        if (!ref.get()) return;
    m_Moving = true;
    RandomIntervalTime();
    const std::size_t n = m_Item.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Rotates the lines so that the one whose turn it is comes first: three lines with
        // m_CurIndex 4 give the order 1, 2, 0.
        m_MoveItem[i] = m_Item[(i + static_cast<std::size_t>(m_CurIndex)) % n].get();
        tween::kill(m_MoveItem[i]->game_object());
    }
    WinningTipsItem* first = m_MoveItem.front();
    if (!first->game_object()->active_self()) first->game_object()->set_active(true);
    first->UpdateUI();
    Move();
}

void WinningTips::Move() {
    WinningTipsItem* first = m_MoveItem.empty() ? nullptr : m_MoveItem.front();
    const engine::GameObject* top = m_TopTrans.get();
    if (!first || !top) return;
    tween::move_local(first->transform(), tween::Axis::X, top->transform().local_position().x, m_MoveTime)
        ->on_complete([this] {
            ++m_CurIndex;
            // This is the line PreMove will put first now that m_CurIndex is one higher. With a
            // single line, 1 % 1 is 0 and the same line goes back to the start.
            WinningTipsItem* next = m_MoveItem[1 % m_MoveItem.size()];
            if (const engine::GameObject* bottom = m_BottomTrans.get())
                next->transform().set_local_position(bottom->transform().local_position());
            m_Moving = false;
            if (engine::Image* bg = m_bg.get()) bg->game_object()->set_active(false);
        });
}

std::string WinningTips::GetRandomTipsShow() {
    // The first and the last row are never shown: 1 <= i <= count - 2.
    const auto& rows = TDFloatRewardTable::dataList();
    if (rows.size() < kMinRows) return {};
    // The upper bound is exclusive: ten rows draw from 1 to 8, and three rows, the least allowed,
    // can only give 1.
    const int i = Morvik::RandomHelper::Range(1, static_cast<int>(rows.size()) - 1);
    const TDFloatReward& row = *rows[static_cast<std::size_t>(i)];
    return Morvik::Format(
        "<color=#FFFF00>恭喜玩家</color><color=#FF0000>{0}</color><color=#FFFF00>成功提现</color><color=#FF0000>{1}</"
        "color>",
        row.name(), row.cash());
}

engine::FieldTable WinningTips::Fields() {
    return {engine::field("m_bg", &WinningTips::m_bg),
            engine::field("m_Item", &WinningTips::m_Item),
            engine::field("m_TopTrans", &WinningTips::m_TopTrans),
            engine::field("m_CenterTrans", &WinningTips::m_CenterTrans),
            engine::field("m_BottomTrans", &WinningTips::m_BottomTrans),
            engine::field("m_MoveTime", &WinningTips::m_MoveTime)};
}

}  // namespace Tallowin::Game
