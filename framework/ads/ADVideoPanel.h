#pragma once
// The test panel of the rewarded interface "Reward0": one row a handler with
// its platform and load state, load and show buttons, and the shows counted
// per platform (kept in the stored preferences under the platform's name).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/handlers/AdHandler.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class ADVideoPanel;

class VideoItem : public engine::Component {
public:
    void Init(ADVideoPanel* panel, std::shared_ptr<AdHandler> handler);
    void OnClickRequest();
    void OnClickShow();
    void Refresh();
    std::string platform() const;
    engine::Text* txtState() const { return m_TxtState.get(); }

    engine::Ref<engine::Text> m_TxtPlatform, m_TxtState;
    engine::Ref<engine::Button> m_BtnRequest, m_BtnShow;
    static engine::FieldTable Fields();

protected:
    void Update() override { Refresh(); }

private:
    ADVideoPanel* m_Panel = nullptr;
    std::shared_ptr<AdHandler> m_Handler;
};

class ADVideoPanel : public AbstractPanel {
public:
    static constexpr const char* INTERFACE = "Reward0";

    void CountShow(const std::string& platform);
    // The line the progress button writes.
    std::string ProgressText() const;
    void OnClickProgress();
    const std::vector<VideoItem*>& items() const { return m_Items; }
    const std::map<std::string, int>& shows() const { return m_Shows; }
    engine::Text* txtProgress() const { return m_TxtProgress.get(); }

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::GameObject> m_ListContent, m_ItemTemplate;
    engine::Ref<engine::Button> m_BtnProgress, m_BtnBack;
    engine::Ref<engine::Text> m_TxtProgress;
    std::vector<VideoItem*> m_Items;
    std::map<std::string, int> m_Shows;
};

// The native-ad and "Reward0" test panels, outside the release mode only.
void RegisterAdTestPanels();

}  // namespace Morvik
