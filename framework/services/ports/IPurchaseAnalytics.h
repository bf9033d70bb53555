#pragma once
// What the purchase manager reports to analytics: the payment and the
// purchase events of the analytics vocabulary ("w_purchase_request",
// "w_purchase_success", "w_purchase_cancel", "w_purchase_failed"). The
// analytics hub fills the slot; with it empty the reports are dropped with a
// warning.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class TDPurchase;

class IPurchaseAnalytics {
public:
    virtual ~IPurchaseAnalytics() = default;
    // The payment of a purchased row.
    virtual void Pay(const TDPurchase& data) = 0;
    virtual void CorvaneEvt_PurchaseRequest(const std::string& itemId, const std::string& orderId,
                                            const std::string& usdPrice) = 0;
    virtual void CorvaneEvt_PurchaseSuccess(const std::string& itemId, const std::string& orderId,
                                            const std::string& usdPrice) = 0;
    virtual void CorvaneEvt_PurchaseCancel(const std::string& itemId, const std::string& orderId,
                                           const std::string& usdPrice) = 0;
    virtual void CorvaneEvt_PurchaseFailed(const std::string& itemId, const std::string& orderId,
                                           const std::string& usdPrice, const std::string& desc) = 0;
};

using PurchaseAnalyticsSlot = ServiceSlot<IPurchaseAnalytics>;

}  // namespace Morvik
