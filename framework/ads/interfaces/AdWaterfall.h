#pragma once
// One platform's handlers of one full-screen interface, highest eCPM first,
// loaded one at a time on a steady real-time timer (FULLSCREEN_AD_LOAD_OFFSET,
// started by the first preload and running from then on). Each tick loads at
// most the best idle handler, and nothing while:
//  - the interface has MAX_LOADED_AD_COUNT handlers loaded,
//  - a handler of this platform above the idle one is loaded, or
//  - two handlers (any platform) at or above its eCPM are loaded.
// Handlers that are loading, showing, failed or whose platform is paused are
// passed over.
#include <memory>
#include <vector>

#include "framework/ads/handlers/AdHandler.h"
#include "framework/ads/handlers/IAdAdapter.h"

namespace Morvik {

class AdFullScreenInterface;

class AdWaterfall {
public:
    AdWaterfall(AdFullScreenInterface* owner, std::shared_ptr<IAdAdapter> adapter);
    ~AdWaterfall();
    AdWaterfall(const AdWaterfall&) = delete;
    AdWaterfall& operator=(const AdWaterfall&) = delete;

    void AddAdHandler(std::shared_ptr<AdHandler> handler);
    // Highest eCPM first.
    void Rebuild();
    // Starts the load timer unless it runs.
    void PreLoadAd();
    // One load decision.
    void DoPreLoadWork();

    const std::shared_ptr<IAdAdapter>& adAdapter() const { return m_AdAdapter; }
    const std::vector<std::shared_ptr<AdHandler>>& handlers() const { return m_AdHandler; }
    int lastLoadingIndex() const { return m_LastLoadingIndex; }
    bool isTimerRunning() const { return m_ReloadTimer > 0; }

private:
    AdFullScreenInterface* m_AdInterface;
    std::shared_ptr<IAdAdapter> m_AdAdapter;
    std::vector<std::shared_ptr<AdHandler>> m_AdHandler;
    int m_ReloadTimer = -1;
    int m_LastLoadingIndex = -1;
};

}  // namespace Morvik
