/*
 * Ties an advert view to its panel's place in the panel stack. Opening subscribes to panel
 * updates, each update asks again which panel is on top and shows or hides the view, and closing
 * hides it. A panel with no view or with MixView::None skips this cycle.
 */
#include "framework/ads/AbstractAdsPanel.h"

#include <cmath>

#include "framework/core/events/EngineEventID.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

void AbstractAdsPanel::OnUIInit() {
    if (hasAd()) m_AdView->BindAdInterface(std::string(EnumName(m_MixView)));
}

void AbstractAdsPanel::OnOpen() {
    if (!hasAd()) return;
    RegisterEvent(EngineEventID::OnPanelUpdate, OnEvent(this, &AbstractAdsPanel::OnPanelUpdate));
    // Run once directly, so the advert is right from the start without waiting for the next update
    // event.
    OnPanelUpdate(0, {});
}

void AbstractAdsPanel::OnClose() {
    if (!hasAd()) return;
    // The panel base drops the update listener on close.
    m_AdView->HideAd();
}

void AbstractAdsPanel::OnPanelUpdate(int /*key*/, const EventParams& /*args*/) {
    if (!m_AdView) return;
    // Filled on first use, so a list that a subclass has already set is kept.
    if (whiteArr.empty())
        whiteArr = {WORLD_UI_PANEL, static_cast<int>(EngineUI::GuideHandPanel),
                    static_cast<int>(EngineUI::FloatMessagePanel)};
    UIMgr* ui = UIMgr::Live();
    if (ui && ui->FindTopPanel(whiteArr, false) == uiID())
        ShowAd(0, {});
    else
        m_AdView->HideAd();
}

void AbstractAdsPanel::ShowAd(int /*key*/, const EventParams& /*args*/) {
    if (!m_AdView) return;
    // An anchored y of -120 is passed on as 120.
    const float y = std::fabs(m_AdView->game_object()->transform().anchored_position().y);
    m_AdView->ShowAd(0, y, 0);
}

engine::FieldTable AbstractAdsPanel::PanelFields() {
    engine::FieldTable fields = AbstractPanel::PanelFields();
    fields.push_back(engine::field("m_AdView", &AbstractAdsPanel::m_AdView));
    fields.push_back(engine::field("m_MixView", &AbstractAdsPanel::m_MixView));
    return fields;
}

}  // namespace Morvik
