#pragma once
// Store ratings: asks for a review on every N-th offer and opens the store's
// rating page. The handler is chosen once: on the "xiaomi" channel the
// Android handler (the rate panel, then the market page), elsewhere the base
// handler, which does nothing. Main thread.
#include <memory>
#include <string>

#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik::Plugin {

class RateHandler {
public:
    virtual ~RateHandler() = default;
    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    virtual bool IsInSandbox() { return false; }
};

class RateHandler_Android : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

class RateHandler_Editor : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

}  // namespace Morvik::Plugin

namespace Morvik {

class RateMgr : public TMonoSingleton<RateMgr> {
public:
    void OnSingletonInit() override;

    // Counts the call; on every frequency-th call asks for a review and
    // answers true. A frequency below 1 asks nothing (logged) and answers false.
    bool RequestReviewCount(int frequency);
    void RequestReview();
    void OpenRatingPage();
    bool IsInSandbox();
    std::string iOS_App_ID() const;
    std::string Android_App_ID() const;

    Plugin::RateHandler* handler() const { return m_Handler.get(); }
    int rateCount() const { return m_RateCount; }

private:
    std::unique_ptr<Plugin::RateHandler> m_Handler;
    int m_RateCount = 0;
};

}  // namespace Morvik
