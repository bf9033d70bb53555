#pragma once
// What a full-screen advert of the mediation stand-in looks like in the
// window: an advert picture of our own over the game, a 5-second countdown,
// then "关闭", whose tap closes the advert. Banners and mix views are
// labelled rectangles at the place the ad layer gives.
#include <functional>
#include <string>

#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace bridges {

class DesktopAdOverlay final : public engine::Component {
public:
    static constexpr float COUNTDOWN_SECONDS = 5.0f;
    static constexpr const char* TEMPLATE = "Resources/UI/Panels/Ads/AdOverlay.json";

    // Plays each advert in an overlay over the scene; the advert closes on the tap.
    static DesktopMediationSdk::Presenter Presenter();
    // Banners and mix views as labelled rectangles at their place, one per unit.
    static DesktopMediationSdk::ViewPresenter ViewPresenter();
    static constexpr const char* VIEW_TEMPLATE = "Resources/UI/Panels/Ads/AdView.json";
    static void RegisterComponent();
    static engine::FieldTable Fields();

    void Begin(std::string unitId, std::function<void()> done);
    // Seconds left before "关闭" shows.
    float secondsLeft() const { return m_Left; }
    bool closable() const { return m_Left <= 0; }
    // What the close button does.
    void Close();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> m_TxtCountdown;
    engine::Ref<engine::Text> m_TxtUnit;
    engine::Ref<engine::Button> m_BtnClose;
    std::function<void()> m_Done;
    float m_Left = COUNTDOWN_SECONDS;
};

}  // namespace bridges
