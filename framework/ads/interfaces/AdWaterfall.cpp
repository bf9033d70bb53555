/*
 * Picks at most one handler of a platform to load on each timer tick. The scan relies on the list
 * being sorted, so Rebuild has to follow AddAdHandler, which only appends. Counts that span
 * platforms come from the owning interface, which is held by raw pointer and must still exist when
 * a tick runs.
 */
#include "framework/ads/interfaces/AdWaterfall.h"

#include <algorithm>

#include "framework/ads/base/AdLoadSettings.h"
#include "framework/ads/base/AdTime.h"
#include "framework/ads/interfaces/AdFullScreenInterface.h"

namespace Morvik {

AdWaterfall::AdWaterfall(AdFullScreenInterface* owner, std::shared_ptr<IAdAdapter> adapter)
    : m_AdInterface(owner), m_AdAdapter(std::move(adapter)) {}

// The timer callback captures a bare this, so the timer must not outlive the waterfall.
AdWaterfall::~AdWaterfall() { CancelAdTimer(m_ReloadTimer); }

void AdWaterfall::AddAdHandler(std::shared_ptr<AdHandler> handler) { m_AdHandler.push_back(std::move(handler)); }

void AdWaterfall::Rebuild() {
    std::stable_sort(m_AdHandler.begin(), m_AdHandler.end(),
                     [](const auto& a, const auto& b) { return a->ecpm() > b->ecpm(); });
}

void AdWaterfall::PreLoadAd() {
    if (m_ReloadTimer > 0) return;
    m_ReloadTimer =
        PostAdTimer(Run<int>([this](int) { DoPreLoadWork(); }), AdLoadSettings::FULLSCREEN_AD_LOAD_OFFSET, -1);
}

void AdWaterfall::DoPreLoadWork() {
    if (m_AdHandler.empty()) return;
    if (m_AdInterface->GetAlreadyLoadCount() >= AdLoadSettings::MAX_LOADED_AD_COUNT) return;
    m_AdInterface->CheckAdState();

    // Take eCPMs 10, 5 and 2. With 10 failed and 5 idle, index 1 is chosen; with 10 loading and 5
    // loaded, the tick ends although 2 is idle.
    int chosen = -1;
    for (std::size_t i = 0; i < m_AdHandler.size(); ++i) {
        const AdHandler& handler = *m_AdHandler[i];
        // This test comes before the state is read, so a loaded handler of a paused platform does
        // not end the scan.
        if (!handler.isAdHandleEnable()) continue;
        const AdState state = handler.adState();
        if (state == AdState::Loaded) return;  // a better ad of this platform is ready
        if (state == AdState::NONE) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    if (chosen < 0) return;

    const std::shared_ptr<AdHandler> handler = m_AdHandler[static_cast<std::size_t>(chosen)];
    if (m_AdInterface->CalcualteHandlerSortInLoadedAd(handler->ecpm()) > 1) return;
    m_LastLoadingIndex = chosen;
    handler->PreLoadAd();
}

}  // namespace Morvik
