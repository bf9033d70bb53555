/*
 * Presents apps from the app list as cards with images, texts and a download button. A card gets
 * its app from a random pick in Awake, from a caller giving an entry or identifier, or from the
 * panel, whose list view asks for cells by index. Whichever way is used, the entry is kept in the
 * view, which redraws from it and uses it for the download click.
 */
#include "framework/services/remote/CrossExtension.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/services/remote/RemoteConfigMgr.h"
#include "framework/services/social/ExternalUrl.h"
#include "framework/services/social/SocialMgr.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {
namespace {

// Only identifiers are compared. An unset entry equals nothing, so a fresh card always accepts its
// first app.
bool Same(const std::optional<TDAppConfigTable::ConfigHandler>& a, const TDAppConfigTable::ConfigHandler& b) {
    return a && a->identifier() == b.identifier();
}

}  // namespace

engine::FieldTable CrossExtensionView::Fields() {
    return {
        engine::field("m_IconImage", &CrossExtensionView::m_IconImage),
        engine::field("m_PreviewImage", &CrossExtensionView::m_PreviewImage),
        engine::field("m_DescLabel", &CrossExtensionView::m_DescLabel),
        engine::field("m_NameLabel", &CrossExtensionView::m_NameLabel),
        engine::field("m_DownloadButton", &CrossExtensionView::m_DownloadButton),
        engine::field("m_AutoShow", &CrossExtensionView::m_AutoShow),
    };
}

void CrossExtensionView::Awake() {
    if (engine::Button* button = m_DownloadButton.get())
        button->on_click().add_listener([this] { OnClickDownloadButton(); }, this);
    // Without m_AutoShow the card waits for SetIdentifyer. The random pick may also be empty, and
    // then the card stays as it is.
    if (!m_AutoShow) return;
    std::optional<TDAppConfigTable::ConfigHandler> other = TDAppConfigTable::GetRandomExtensionConfig();
    if (other && !Same(m_ConfigHandler, *other)) SetIdentifyer(*other);
}

void CrossExtensionView::SetIdentifyer(const TDAppConfigTable::ConfigHandler& data) {
    m_ConfigHandler = data;
    UpdateUI();
}

// An unknown identifier is logged and the app shown before stays in place.
void CrossExtensionView::SetIdentifyer(const std::string& identifyer) {
    std::optional<TDAppConfigTable::ConfigHandler> data = TDAppConfigTable::GetConfigHandler(identifyer);
    if (!data) {
        Log::w("No app of the app list named " + identifyer);
        return;
    }
    SetIdentifyer(*data);
}

// Each control is optional, so a template may, for example, leave out the preview and still show
// the rest.
void CrossExtensionView::UpdateUI() {
    if (!m_ConfigHandler) return;
    if (NetImageView* icon = m_IconImage.get()) icon->set_imageUrl(m_ConfigHandler->icon());
    if (NetImageView* preview = m_PreviewImage.get()) preview->set_imageUrl(m_ConfigHandler->preview_image());
    if (engine::Text* desc = m_DescLabel.get()) desc->set_text(m_ConfigHandler->desc());
    if (engine::Text* name = m_NameLabel.get()) name->set_text(m_ConfigHandler->name());
}

void CrossExtensionView::OnClickDownloadButton() {
    if (m_ConfigHandler) RemoteConfigMgr::S()->OpenAppDownloadUrl(*m_ConfigHandler);
}

engine::FieldTable CrossExtensionPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_ListView", &CrossExtensionPanel::m_ListView));
    return fields;
}

void CrossExtensionPanel::RegisterPanel() {
    // An entry already present under UIID is kept, which makes repeated calls harmless.
    if (!UIDataTable::Get(UIID))
        UIDataTable::AddPanelData(UIID, typeid(CrossExtensionPanel), "Social/CrossExtensionPanel", true, 0);
}

void CrossExtensionPanel::OnUIInit() {
    // The list is told only a count; the content of each cell comes through this callback.
    if (USimpleListView* list = m_ListView.get())
        list->SetCellRenderer([this](engine::Transform& root, int index) { OnCellRenderer(root, index); });
}

void CrossExtensionPanel::OnPanelOpen(const EventParams&) {
    // The entries are replaced before the count is set, because cells index into m_HandlerList.
    // Three entries make 0 to 2 the valid indexes; OnCellRenderer ignores others.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    if (USimpleListView* list = m_ListView.get()) list->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnCellRenderer(engine::Transform& root, int index) {
    if (index < 0 || index >= static_cast<int>(m_HandlerList.size())) return;
    CrossExtensionView* view = root.game_object().get_component<CrossExtensionView>();
    if (!view) return;
    const TDAppConfigTable::ConfigHandler& data = m_HandlerList[static_cast<std::size_t>(index)];
    // A cell that already shows this app is left alone, so its images and texts are not set again.
    if (!Same(view->configHandler(), data)) view->SetIdentifyer(data);
}

void RegisterSocialComponents() {
    engine::ComponentRegistry::register_type<CrossExtensionView>("CrossExtensionView", CrossExtensionView::Fields());
    engine::ComponentRegistry::register_type<CrossExtensionPanel>("CrossExtensionPanel", CrossExtensionPanel::Fields());
}

}  // namespace Morvik
