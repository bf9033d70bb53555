#pragma once
// Desktop stand-in for the in-app purchase plug-in: answers on its own
// thread, as the store does, with the products and outcomes a test or the
// desktop set-up configured. Without a configured outcome a purchase fails
// with "no store".
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/IapPlugin.h"

namespace bridges {

class DesktopIapPlugin final : public Morvik::IIapPlugin {
public:
    enum class Outcome { Success, Cancel, Fail };

    DesktopIapPlugin();

    void AddListener(Morvik::IapCallbacks callbacks) override;
    void RequestProducts() override;
    void Purchase(const std::string& productName) override;
    void Refresh() override;
    void Restore() override;

    // The product list answered to every request.
    void SetProducts(std::vector<Morvik::IapProduct> products);
    // The next product-list requests fail with these messages, in order.
    void FailNextProductRequests(std::vector<std::string> messages);
    void SetOutcome(const std::string& productName, Outcome outcome, std::string failure = {});

    void Flush() { m_Thread.Flush(); }
    int ListenerCount() const;
    int ProductRequestCount() const;
    std::vector<std::string> Purchases() const;
    bool RanOnOwnThread() const;

private:
    std::vector<Morvik::IapCallbacks> Listeners() const;
    Morvik::IapProduct ProductNamed(const std::string& name) const;

    mutable std::mutex m_Mutex;
    std::vector<Morvik::IapCallbacks> m_Listeners;
    std::vector<Morvik::IapProduct> m_Products;
    std::deque<std::string> m_ListFailures;
    std::map<std::string, std::pair<Outcome, std::string>> m_Outcomes;
    std::vector<std::string> m_Purchases;
    int m_ProductRequests = 0;
    bool m_OffThread = false;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

}  // namespace bridges
