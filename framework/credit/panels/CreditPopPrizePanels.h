#pragma once
// Floating coins over the game that pay a small cash mission when tapped,
// and the full-screen mixed-view advert panel.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/AdViews.h"
#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// One floating coin: it pays "daily_popcoin" with its amount once per show,
// takes taps only while it shows, and goes when the server has answered; a
// refusal shows the server's word.
class CreditPopPrizeItemBase : public engine::Component {
public:
    static constexpr const char* MISSION_ID = "daily_popcoin";

    void Show(int count);
    void Hide();
    void Collect();
    int reward() const { return m_Reward; }
    bool isShowing() const { return m_IsShowing; }
    bool clicked() const { return m_Clicked; }
    engine::Text* txtGas() const { return m_TxtGas.get(); }
    engine::Button* btnCoin() const { return m_BtnCoin.get(); }
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bob();
    // Whether the coin's face takes taps: only while it shows.
    void TakeTaps(bool on);
    engine::Ref<engine::Button> m_BtnCoin;
    engine::Ref<engine::Text> m_TxtGas;
    int m_Reward = 0;
    int m_Shows = 0;  // which show an answer belongs to
    bool m_IsShowing = false;
    bool m_Clicked = false;
};

class CreditPopPrizePanel : public AbstractPanel {
public:
    // Every coin but the last shows COIN_REWARD_UNIT times 1 to COIN_REWARD_MAX_UNITS.
    static constexpr int COIN_REWARD_UNIT = 10;
    static constexpr int COIN_REWARD_MAX_UNITS = 3;
    static constexpr int LAST_COIN_REWARD = 150;
    static constexpr float LAST_COIN_Y = -680;

    // On screens taller than twice their width less the panel root's top
    // offset, scaled to the screen's width over the reference width.
    static int AppropDifferScreenY(float y);
    void OnMixViewClicked(int key, const EventParams& args);
    void OnGetPropClosed(int key, const EventParams& args);
    const std::vector<engine::Ref<CreditPopPrizeItemBase>>& coins() const { return m_Coins; }
    static engine::FieldTable Fields();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ScatterCoins();
    std::vector<engine::Ref<CreditPopPrizeItemBase>> m_Coins;
    engine::Ref<engine::Image> m_ImgShow;
    int m_PopCount = 5;
};

class CreditMixAdDisplayPanel : public AbstractPanel {
public:
    static constexpr const char* MIX_VIEW_NAME = "FullscreenMixView";
    static constexpr const char* FAKE_MIX_VIEW_NAME = "FakeFullscreenMixView";

    void OnMixViewClicked(int key, const EventParams& args);
    AdMixViewView* curView() const { return m_CurView; }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const EventParams& args) override;
    void OnClose() override;

private:
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<AdMixViewView> m_AdView;
    AdMixViewView* m_CurView = nullptr;
};

void RegisterCreditPopPrizeComponents();

}  // namespace Morvik
