/*
 * Shows, hides and places native ads, with the eager interface acting on its whole handler list
 * and the lazy one on a single current handler. In the lazy one, ShowAd runs Select, which
 * preloads a newly picked handler and starts a chain of timers; OnCheckTick then polls the
 * handler's state and shows it once loaded. There m_IsShowing gates ShowAd, HideAd and
 * SyncAdPosition, and HideAd ends the chain and lets go of the handler.
 */
#include "framework/ads/interfaces/AdMixAdInterface.h"

#include "engine/scene/Runtime.h"
#include "framework/ads/base/AdTime.h"
#include "framework/ads/tables/TDAdNativeView.h"
#include "framework/core/helpers/Helper.h"

namespace Morvik {
namespace {

// The ratio product is cut to whole pixels: 0.5 of a 1080 pixel screen gives 540. An unknown type
// gives 0, which LayoutOf treats as no size.
int ViewSize(const std::string& type, float value, int screen) {
    if (type == "Pixel") return static_cast<int>(value);
    if (type == "Ratio") return static_cast<int>(value * static_cast<float>(screen));
    return 0;
}

}  // namespace

void AdMixView::Read(const std::string& interfaceName) {
    auto row = TDAdNativeViewTable::FindData(interfaceName);
    if (!row) return;
    // Without a runtime both stay 0, so Ratio sizes come out as 0 while Pixel sizes are
    // unaffected.
    int screenWidth = 0;
    int screenHeight = 0;
    if (engine::Runtime* runtime = engine::Runtime::current()) {
        screenWidth = runtime->application().screen_width();
        screenHeight = runtime->application().screen_height();
    }
    m_Width = ViewSize(row->widthType(), row->width(), screenWidth);
    m_Height = ViewSize(row->heightType(), row->height(), screenHeight);
    m_AdStyle = row->layoutName();
    m_AdInteractAreas = Helper::String2ListString(row->interactiveArea(), "|");
}

void AdMixAdInterface::HideAd() {
    m_IsShowing = false;
    for (const auto& handler : m_AdHandler) {
        handler->HideAd();
        CheckAdState();
    }
}

void AdMixAdInterface::SyncAdPosition() {
    if (!m_IsShowing) return;
    for (const auto& handler : m_AdHandler) handler->SyncAdPosition();
}

// Lazy mix

AdLazyMixAdInterface::~AdLazyMixAdInterface() { CancelAdTimer(m_CheckTickTimer); }

bool AdLazyMixAdInterface::ShowAd(const std::string& /*rewardID*/) {
    if (m_IsShowing) return false;
    Select();
    m_IsShowing = true;
    return true;
}

// The first handler that has not failed is the best one, because the list runs from the highest
// eCPM down. The current handler can be picked again when the showing flag was cleared without
// HideAd, as ForceEndShowing does; it is then shown without a new preload.
void AdLazyMixAdInterface::Select() {
    std::shared_ptr<AdHandler> best;
    for (const auto& handler : m_AdHandler)
        if (handler->adState() != AdState::Failed) {
            best = handler;
            break;
        }
    if (!best) return;
    if (best != m_CurrentHandler) {
        if (m_CurrentHandler) m_CurrentHandler->HideAd();
        m_CurrentHandler = best;
        best->PreLoadAd();
        StartCheckTick();
    } else {
        best->ShowAd();
    }
}

void AdLazyMixAdInterface::StartCheckTick() {
    CancelAdTimer(m_CheckTickTimer);
    m_WaitLoadCount = 0;
    PostCheckTick();
}

void AdLazyMixAdInterface::PostCheckTick() {
    // Through the weak pointer, a tick that fires after the interface is gone does nothing.
    std::weak_ptr<AdInterface> weak = weak_from_this();
    m_CheckTickTimer = PostAdTimer(Run<int>([weak](int) {
                                       if (auto self = weak.lock())
                                           static_cast<AdLazyMixAdInterface&>(*self).OnCheckTick();
                                   }),
                                   static_cast<float>(m_CheckDuration));
}

void AdLazyMixAdInterface::OnCheckTick() {
    CheckAdState();
    CancelAdTimer(m_CheckTickTimer);
    if (!m_CurrentHandler) return;
    // States other than Loaded and Loading end the chain. The limit is tested before the count
    // goes up: counts 0 to 6 post another check, and the eighth check, at count 7, does not.
    const AdState state = m_CurrentHandler->adState();
    if (state == AdState::Loaded) {
        m_CurrentHandler->ShowAd();
        ++m_WaitLoadCount;
    } else if (state == AdState::Loading) {
        if (m_WaitLoadCount <= MAX_WAIT_LOAD_COUNT) PostCheckTick();
        ++m_WaitLoadCount;
    }
}

void AdLazyMixAdInterface::OnAdOpen() {
    CheckAdState();
    m_WaitLoadCount = 0;
}

void AdLazyMixAdInterface::OnAdLoad(const TDAdConfigPtr& config) {
    AdInterface::OnAdLoad(config);
    CheckAdState();
}

void AdLazyMixAdInterface::HideAd() {
    if (!m_IsShowing) return;
    m_IsShowing = false;
    if (m_CurrentHandler) {
        m_CurrentHandler->HideAd();
        m_CurrentHandler.reset();
        CancelAdTimer(m_CheckTickTimer);
    }
}

void AdLazyMixAdInterface::SyncAdPosition() {
    if (m_IsShowing && m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

}  // namespace Morvik
