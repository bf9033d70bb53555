#pragma once
// Stand-in for the ad display of the ad subsystem, until that subsystem
// exists. It knows ad interfaces (ready or not) and placements (first and
// second interface, minimum interval), records every show, and plays each
// accepted show as the display panel would: the result callback runs once,
// on the main thread, when the "panel" closes. Closing is automatic (the
// next pass of the main-thread queue) or left to the test (CloseNext).
// Outcomes are scripted in order; without a script a show is watched to
// the end and rewarded. Made through std::make_shared (automatic closing
// holds it weakly).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/ports/AdDisplayService.h"

namespace bridges {

struct AdOutcome {
    bool shown = true;
    bool rewarded = true;
    bool clicked = false;
    std::string rewardId;
    // Empty: a fresh id is made for each show.
    std::string transactionId;
};

struct AdShowRecord {
    std::string placementId;
    std::string tag;
    bool forceShow = false;
};

class DesktopAdDisplay final : public Morvik::IAdDisplayService, public std::enable_shared_from_this<DesktopAdDisplay> {
public:
    bool IsAdReady(const std::string& adInterface) override;
    bool HasPlacement(const std::string& placementId) override;
    bool IsTimeShowAble(const std::string& placementId) override;
    bool IsPlacementAdReady(const std::string& placementId, int index) override;
    void Show(Morvik::AdDisplayRequest request, const std::string& tag) override;
    void PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) override;
    std::string GetChannel() override { return m_Channel; }
    void BindMixView(std::uint64_t viewId, const std::string& placementId) override;
    void ShowMixView(std::uint64_t viewId, int x, int y) override;
    void HideMixView(std::uint64_t viewId) override;

    void SetInterfaceReady(const std::string& adInterface, bool ready);
    void AddPlacement(const std::string& placementId, const std::string& firstInterface,
                      const std::string& secondInterface = {}, float minIntervalSeconds = 0);
    // The game's rewarded video placement with one video always loaded, as a
    // phone on a network would have it (the ad layer loads them later).
    void LoadRewardedVideo();
    void ScriptOutcome(AdOutcome outcome);
    void SetChannel(std::string channel) { m_Channel = std::move(channel); }
    // false: shows stay open until CloseNext().
    void SetAutoClose(bool autoClose) { m_AutoClose = autoClose; }
    // Closes the oldest open show; false when none is open.
    bool CloseNext();

    const std::vector<AdShowRecord>& Shows() const { return m_Shows; }
    // The interstitials played, in order (an interface without an advert plays none).
    const std::vector<AdShowRecord>& Inters() const { return m_Inters; }
    int OpenCount() const { return static_cast<int>(m_Open.size()); }
    // The tag of the last show on that interface (its ad scene id).
    std::string SceneId(const std::string& adInterface) const;

    // A native ad view as the display holds it.
    struct MixViewState {
        std::string placementId;
        bool shown = false;
        int x = 0, y = 0;
    };
    const std::map<std::uint64_t, MixViewState>& MixViews() const { return m_MixViews; }
    int ShownMixViewCount() const;

private:
    struct Placement {
        std::string first;
        std::string second;
        float minInterval = 0;
        std::optional<double> lastShow;
    };
    struct OpenShow {
        Morvik::AdDisplayRequest request;
        AdOutcome outcome;
    };

    void Close(OpenShow show);
    double Now() const;

    std::map<std::string, bool> m_Interfaces;
    std::map<std::string, Placement> m_Placements;
    std::map<std::string, std::string> m_SceneIds;
    std::deque<AdOutcome> m_Script;
    std::deque<OpenShow> m_Open;
    std::vector<AdShowRecord> m_Shows;
    std::vector<AdShowRecord> m_Inters;
    std::set<std::string> m_DeliveredTransactions;
    std::map<std::uint64_t, MixViewState> m_MixViews;
    std::string m_Channel = "desktop";
    bool m_AutoClose = true;
    int m_NextTransaction = 1;
};

}  // namespace bridges
