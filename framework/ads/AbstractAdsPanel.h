#pragma once
// A panel that carries a mixed-view advert and shows it only while it is the
// top panel: a toast, the guide hand or the world UI over it leave the advert
// showing, any other panel over it hides it.
#include <array>
#include <span>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "framework/ads/AdViews.h"
#include "framework/core/events/EnumNames.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// Where a panel's mixed view shows; a member's name is the placement id.
enum class MixView { None = 0, MixView = 1, MixViewPerson = 2 };
inline constexpr std::array<EnumMember<MixView>, 3> kMixViewMembers{{
    {MixView::None, "None"},
    {MixView::MixView, "MixView"},
    {MixView::MixViewPerson, "MixViewPerson"},
}};
constexpr std::span<const EnumMember<MixView>> EnumMembers(MixView) { return kMixViewMembers; }

class AbstractAdsPanel : public AbstractPanel {
public:
    // UIID.WorldUIPanel: the world UI never hides an advert.
    static constexpr int WORLD_UI_PANEL = 2;

    AdMixViewView* adView() const { return m_AdView.get(); }
    MixView mixView() const { return m_MixView; }
    void set_mixView(MixView view) { m_MixView = view; }
    void set_adView(AdMixViewView* view) { m_AdView = view; }

    void OnPanelUpdate(int key, const EventParams& args);
    // Shows the view's advert at x 0 and the view's anchored height, at the top spot.
    virtual void ShowAd(int key, const EventParams& args);

    static engine::FieldTable PanelFields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;

    engine::Ref<AdMixViewView> m_AdView;
    MixView m_MixView = MixView::None;
    std::vector<int> whiteArr;

private:
    bool hasAd() const { return m_MixView != MixView::None && m_AdView; }
};

}  // namespace Morvik
