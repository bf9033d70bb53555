#pragma once
// The one road by which a feature plays a rewarded or full-screen advert and
// learns whether to grant its reward. A request (AdDisplayer::Builder(), a
// placement, a callback, force) opens panel 200004 on the top layer, which
// decides from the placement's row, the no-ads mode and the pacing whether
// to play at all, plays the placement's first interface (waiting at most the
// row's maxWaitTime for it to load, with a spinner), may follow it with a
// second interstitial for "non-organic" users, and on closing reports one
// result: shown, rewarded, clicked, the reward id and the mediation
// transaction id (empty when that id was reported before).
//
// The panel listens to at most one interface at a time and lets go of it
// when the flow ends, so later events of that interface never reach it.
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ads/handlers/AdHandlerKinds.h"
#include "framework/ads/interfaces/AdInterface.h"
#include "framework/ads/interfaces/AdPlacement.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

using AdShowResultDelegate = AdShowResultCallback;

class AdDisplayer final : public AbstractPanel, public IAdInterfaceEventListener {
public:
    static constexpr const char* TID_KEY = "tauruxTid";
    // The reported ids kept; the oldest go first.
    static constexpr std::size_t MAX_KEPT_TIDS = 500;
    static constexpr const char* PLATFORM = "zindosdk";
    static constexpr float SPINNER_TURN_SECONDS = 5.0f;

    class AdDisplayerBuilder : public std::enable_shared_from_this<AdDisplayerBuilder> {
    public:
        AdDisplayerBuilder& SetPlacementID(std::string id) {
            m_PlacementID = std::move(id);
            return *this;
        }
        AdDisplayerBuilder& SetRewardID(std::string id) {
            m_RewardID = std::move(id);
            return *this;
        }
        AdDisplayerBuilder& SetForceShow(bool force) {
            m_ForceShow = force;
            return *this;
        }
        AdDisplayerBuilder& SetOnAdShowResultCallback(AdShowResultDelegate callback) {
            m_OnAdShowResultCallback = std::move(callback);
            return *this;
        }
        // Opens the panel; an unknown placement or one without a first
        // interface logs "Invalid First AD PlacementID." and calls nothing.
        void Show(const std::string& tag);

        const std::string& placementID() const { return m_PlacementID; }
        const std::string& adTag() const { return m_AdTag; }
        bool forceShow() const { return m_ForceShow; }
        const std::string& rewardID() const { return m_RewardID; }
        const AdShowResultDelegate& onAdShowResultCallback() const { return m_OnAdShowResultCallback; }
        TDAdPlacementPtr placementData() const;
        // Index 0 or 1; empty for any other.
        std::string GetAdInterfaceName(int index) const;
        int GetAdInterfaceCount() const { return 2; }

    private:
        std::string m_PlacementID;
        std::string m_RewardID;
        AdShowResultDelegate m_OnAdShowResultCallback;
        bool m_ForceShow = false;
        std::string m_AdTag;
    };

    static std::shared_ptr<AdDisplayerBuilder> Builder() { return std::make_shared<AdDisplayerBuilder>(); }
    // The component and the panel's record; once.
    static void RegisterPanel();
    static engine::FieldTable Fields();

    ~AdDisplayer() override;

    // IAdInterfaceEventListener
    void OnAdLoadEvent() override;
    void OnAdLoadFailedEvent() override;
    void OnAdRewardEvent() override;
    void OnAdCloseEvent() override;
    void OnAdClickEvent() override;
    std::string adPlacementID() const override;

    std::string currentAdName() const;
    bool isWaiting() const { return m_WaitTimer > 0; }
    engine::GameObject* loadingRoot() const { return m_LoadingRoot.get(); }
    const std::shared_ptr<AdDisplayerBuilder>& builder() const { return m_Builder; }

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;
    void Update() override;

private:
    void BindAdInterface(const std::shared_ptr<AdInterface>& ad);
    void Finish();
    void ShowAD(bool wait);
    bool ShowFullAd(const std::string& name, bool wait);
    void StartWait();
    void CancelWait();
    bool CheckSecInterShow() const;
    std::string ReportedTid(const std::string& tid) const;

    engine::Ref<engine::GameObject> m_LoadingRoot;
    engine::Ref<engine::Image> m_MaskImg;
    std::shared_ptr<AdDisplayerBuilder> m_Builder;
    int m_WaitTimer = -1;
    int m_AdIndex = -1;
    bool m_IsShowSuccess = false;
    bool m_IsRewardSuccess = false;
    bool m_IsClickAd = false;
    bool m_IsFinish = false;
    // A show whose reward was counted in the pacing (a video may report its reward twice).
    bool m_RewardCounted = false;
    std::shared_ptr<AdInterface> m_AdInterface;
    AdPlacement* m_Placement = nullptr;
    // The handler that shows, whose close record gives the transaction id.
    std::weak_ptr<AdFullScreenHandler> m_ShownHandler;
    std::optional<AdFullScreenHandler::AdEventArgs> m_AdArgs;
};

}  // namespace Morvik
