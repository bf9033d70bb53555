#pragma once
// Cross-promotion of the makers' other apps from the app list: a panel of
// cells, and the cell (or a standalone box) that shows one app and opens its
// download page. Nothing in the game opens the panel yet.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/resources/downloads/NetImageView.h"
#include "framework/resources/tables/TDAppConfig.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/widgets/UListViews.h"

namespace Morvik {

class CrossExtensionView : public engine::Component {
public:
    void SetIdentifyer(const TDAppConfigTable::ConfigHandler& data);
    // Looks the app up in the app list; an unknown one is logged and not shown.
    void SetIdentifyer(const std::string& identifyer);
    void UpdateUI();
    void OnClickDownloadButton();

    const std::optional<TDAppConfigTable::ConfigHandler>& configHandler() const { return m_ConfigHandler; }
    static engine::FieldTable Fields();

    engine::Ref<NetImageView> m_IconImage;
    engine::Ref<NetImageView> m_PreviewImage;
    engine::Ref<engine::Text> m_DescLabel;
    engine::Ref<engine::Text> m_NameLabel;
    engine::Ref<engine::Button> m_DownloadButton;
    bool m_AutoShow = false;

protected:
    void Awake() override;

private:
    std::optional<TDAppConfigTable::ConfigHandler> m_ConfigHandler;
};

class CrossExtensionPanel : public AbstractPanel {
public:
    // SDKUI.CrossExtensionPanel
    static constexpr int UIID = 200010;

    static engine::FieldTable Fields();
    // Its template "Social/CrossExtensionPanel" under its UI id.
    static void RegisterPanel();
    const std::vector<TDAppConfigTable::ConfigHandler>& handlerList() const { return m_HandlerList; }

    engine::Ref<USimpleListView> m_ListView;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;

private:
    void OnCellRenderer(engine::Transform& root, int index);

    std::vector<TDAppConfigTable::ConfigHandler> m_HandlerList;
};

// The component types of the cross-promotion panel and cell.
void RegisterSocialComponents();

}  // namespace Morvik
