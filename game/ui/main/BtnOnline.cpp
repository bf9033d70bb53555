/*
 * Wakes the online activity, if its slot holds one, by a call whose result is unused, then makes a
 * tap open the online panel. Earlier listeners are cleared first, so OnClick is the button's only
 * action at that point.
 */
#include "game/ui/main/BtnOnline.h"

#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/OnlineID.h"
#include "game/core/ports/OnlineActivity.h"

namespace Tallowin::Game {

engine::FieldTable BtnOnline::Fields() { return {engine::field("m_BtnMain", &BtnOnline::m_BtnMain)}; }

void BtnOnline::Awake() {
    if (auto online = OnlineActivitySlot::Get()) online->IsCanOpenActivity();
    if (engine::Button* button = m_BtnMain.get()) {
        button->on_click().remove_all_listeners();
        button->on_click().add_listener([this] { OnClick(); }, this);
    }
}

void BtnOnline::OnClick() {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(OnlineUIID::MainPanel);
}

}  // namespace Tallowin::Game
