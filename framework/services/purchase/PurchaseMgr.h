#pragma once
// Sells the products of the table "purchase" through the purchase plug-in
// (IapPluginSlot). Every plug-in callback arrives on the plug-in's thread and
// is posted to the main-thread queue before it reads or writes anything; a
// callback that arrives after the manager is gone is dropped. A failed
// product list is asked for again every 10 s of real time while it fails.
// The store's receipt goes to analytics as the order id and is never logged.
#include <memory>
#include <string>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/threads/ThreadTask.h"
#include "framework/services/ports/IapPlugin.h"
#include "framework/services/purchase/PurchaseAdapter.h"
#include "framework/services/purchase/TDPurchase.h"

namespace Morvik {

class PurchaseMgr : public TMonoSingleton<PurchaseMgr> {
public:
    // The service events it sends (the SDK event range).
    static constexpr int kOnPurchaseInitSuccess = 2000011;
    static constexpr int kOnPurchaseSuccess = 2000013;
    static constexpr const char* kPurchaseUserTag = "PurchaseUserTag";
    static constexpr float kRetryDelaySeconds = 10;

    // Reports a completed purchase on the main thread: the payment, the
    // success event, the service event with the row, and "PurchaseUserTag".
    class PurchaseSuccessTask : public AbstractTask {
    public:
        explicit PurchaseSuccessTask(IapProduct product) : m_Product(std::move(product)) {}
        bool Execute() override;
        void ProcessResult() override {}

    private:
        IapProduct m_Product;
    };

    // Attaches the handlers to the plug-in once and makes the adapter. Without
    // the plug-in it logs and stays uninitialised, so a later call can succeed.
    void Init();
    bool isPurchaseReady() const { return m_IsPurchaseReady; }
    // False before Init (no adapter to ask).
    bool IsSupportPurchase() const { return m_Adapter && m_Adapter->IsSupportPurchase(); }
    bool inited() const { return m_Inited; }

    void InitPurchaseInfo();
    void ReInitPurchaseInfo(int count);
    void DoPurchase(const TDPurchase* data);
    // The plug-in has started; main thread.
    void OnInitPurchaseResult(const std::string& msg);

    // The handlers, on the main thread.
    void OnProductRequestSuccess(const std::vector<IapProduct>& products);
    void OnProductRequestFailed(const std::string& res);
    void OnProductPurchaseSuccess(const IapProduct& product);
    void OnProductPurchaseCancled(const IapProduct& product);
    void OnProductPurchaseFailed(const IapProduct& product, const std::string& res);

    // The default text of a 32-bit float (shortest form that reads back the same).
    static std::string FloatText(float value);

private:
    std::shared_ptr<IIapPlugin> m_Iap() const { return IapPluginSlot::Get(); }

    std::unique_ptr<PurchaseAdapter> m_Adapter;
    bool m_IsPurchaseReady = false;
    bool m_Inited = false;
};

}  // namespace Morvik
