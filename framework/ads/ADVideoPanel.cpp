/*
 * Builds the rewarded-ad test screen and registers the ad test panels. Opening the screen turns
 * the handlers of the reward interface into cloned rows; each row requests a load as it is
 * initialised and then polls its handler's state from Update, so no ad event has to reach it. A
 * row reports a show back to its panel, which raises the platform's count in memory and in the
 * stored preferences, and the progress text is built from that in-memory map. RegisterAdTestPanels
 * has to run before the screen can be opened through its panel record.
 */
#include "framework/ads/ADVideoPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/handlers/IAdAdapter.h"
#include "framework/ads/tables/TDAdConfig.h"
#include "framework/core/log/TextFormat.h"

namespace Morvik {

void VideoItem::Init(ADVideoPanel* panel, std::shared_ptr<AdHandler> handler) {
    m_Panel = panel;
    m_Handler = std::move(handler);
    if (m_BtnRequest) m_BtnRequest->on_click().add_listener([this] { OnClickRequest(); }, this);
    if (m_BtnShow) m_BtnShow->on_click().add_listener([this] { OnClickShow(); }, this);
    // Opening the panel thus starts a load for each row without a click.
    OnClickRequest();
}

std::string VideoItem::platform() const {
    if (!m_Handler) return {};
    if (m_Handler->config()) return m_Handler->config()->adPlatform();
    return {};
}

void VideoItem::OnClickRequest() {
    if (m_Handler) m_Handler->PreLoadAd();
    Refresh();
}

void VideoItem::OnClickShow() {
    if (!m_Handler) return;
    // Readiness is read before ShowAd because showing may change the handler's state. A click on
    // an ad that is not ready still goes to the handler but leaves the count alone.
    const bool ready = m_Handler->isAdReady();
    m_Handler->ShowAd();
    if (ready && m_Panel) m_Panel->CountShow(platform());
    Refresh();
}

void VideoItem::Refresh() {
    if (m_TxtPlatform) m_TxtPlatform->set_text(platform());
    if (!m_TxtState || !m_Handler) return;
    // Runs on every Update, so the text follows the handler. Loading and Failed have fixed
    // wording; any other state shows its enum name.
    switch (m_Handler->adState()) {
        case AdState::Loading: m_TxtState->set_text("AD Loading"); break;
        case AdState::Failed: m_TxtState->set_text("AD Load Failed"); break;
        default: m_TxtState->set_text(std::string(EnumName(m_Handler->adState())));
    }
}

engine::FieldTable VideoItem::Fields() {
    return {engine::field("m_TxtPlatform", &VideoItem::m_TxtPlatform),
            engine::field("m_TxtState", &VideoItem::m_TxtState),
            engine::field("m_BtnRequest", &VideoItem::m_BtnRequest), engine::field("m_BtnShow", &VideoItem::m_BtnShow)};
}

void ADVideoPanel::OnUIInit() {
    if (m_BtnProgress) m_BtnProgress->on_click().add_listener([this] { OnClickProgress(); }, this);
    if (m_BtnBack) m_BtnBack->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    if (m_ItemTemplate) m_ItemTemplate->set_active(false);
}

void ADVideoPanel::OnOpen() {
    // Rows of an earlier opening go first, otherwise reopening would list the handlers twice.
    // m_Items holds plain pointers, so it is cleared together with the destroyed objects.
    for (VideoItem* item : m_Items) engine::GameObject::destroy(item->game_object());
    m_Items.clear();
    AdsMgr* ads = AdsMgr::S();
    std::shared_ptr<AdInterface> reward = ads ? ads->GetAdInterface(INTERFACE) : nullptr;
    if (!reward || !m_ItemTemplate) return;
    // Without a content object the rows go under the template's own parent.
    engine::GameObject* content = m_ListContent ? m_ListContent.get() : m_ItemTemplate->parent();
    for (const auto& handler : reward->GetHandlerList()) {
        engine::GameObject* row = engine::GameObject::instantiate(*m_ItemTemplate, content);
        // The clone comes from a template that OnUIInit switched off, so it has to be switched on.
        row->set_active(true);
        auto* item = row->get_component<VideoItem>();
        if (!item) continue;
        m_Items.push_back(item);
        item->Init(this, handler);
        // try_emplace keeps a count already in the map: the stored value seeds a platform once,
        // and two handlers of one platform share an entry.
        m_Shows.try_emplace(item->platform(), engine::Preferences::get_int(item->platform()));
    }
}

void ADVideoPanel::CountShow(const std::string& platform) {
    // The map's count overwrites the stored one, so the map must have been seeded by OnOpen or the
    // earlier total would be lost. A stored 4 becomes 5.
    const int count = ++m_Shows[platform];
    engine::Preferences::set_int(platform, count);
}

std::string ADVideoPanel::ProgressText() const {
    int total = 0;
    std::string lines;
    for (const auto& [platform, count] : m_Shows) {
        // Platforms without a show get no line. Counts of 2, 0 and 3 give two lines and a total of
        // 5.
        if (count <= 0) continue;
        total += count;
        lines += Format("已经看{0}平台{1}个广告", platform, count) + "\n";
    }
    if (total == 0) return "您暂时还未观看过广告";
    return lines + "恭喜你，" + "共计观看了" + std::to_string(total) + "个广告";
}

void ADVideoPanel::OnClickProgress() {
    if (m_TxtProgress) m_TxtProgress->set_text(ProgressText());
}

engine::FieldTable ADVideoPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_ListContent", &ADVideoPanel::m_ListContent));
    fields.push_back(engine::field("m_ItemTemplate", &ADVideoPanel::m_ItemTemplate));
    fields.push_back(engine::field("m_BtnProgress", &ADVideoPanel::m_BtnProgress));
    fields.push_back(engine::field("m_BtnBack", &ADVideoPanel::m_BtnBack));
    fields.push_back(engine::field("m_TxtProgress", &ADVideoPanel::m_TxtProgress));
    return fields;
}

}  // namespace Morvik

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ads/NativeAdView.h"
#include "framework/core/app/AppConfig.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

void RegisterAdTestPanels() {
    static std::once_flag once;
    // The component types are registered in every mode; only the panel records below depend on the
    // mode.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<VideoItem>("VideoItem", VideoItem::Fields());
        ComponentRegistry::register_type<ADVideoPanel>("ADVideoPanel", ADVideoPanel::Fields());
        ComponentRegistry::register_type<NativeAdView>("NativeAdView", NativeAdView::Fields());
        ComponentRegistry::register_type<NativeAdPanel>("NativeAdPanel", NativeAdPanel::Fields());
    });
    // Test tools: a released game has no way to them.
    const AppConfig* config = AppConfig::S();
    // A missing config counts as not released, so the panels are added then.
    if (config && config->appMode() == APP_MODE::ReleaseMode) return;
    // The lookup keeps a record already present under the id, so a repeated call adds no second
    // one.
    if (!UIDataTable::Get(SDKUI::NativeAdPanel))
        UIDataTable::AddPanelData(SDKUI::NativeAdPanel, typeid(NativeAdPanel), "Ads/NativeAdPanel", true, 0);
    if (!UIDataTable::Get(SDKUI::VideoADPanel))
        UIDataTable::AddPanelData(SDKUI::VideoADPanel, typeid(ADVideoPanel), "Ads/ADVideoPanel", true, 0);
}

}  // namespace Morvik
