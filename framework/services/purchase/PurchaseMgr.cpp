#include "framework/services/purchase/PurchaseMgr.h"

#include <charconv>
#include <exception>

#include "engine/scene/Preferences.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/core/time/Timer.h"
#include "framework/services/ports/IPurchaseAnalytics.h"

namespace Morvik {
namespace {

constexpr const char* kNoIap = "Not Find Valid IAP.";
constexpr const char* kInvalidKey = "Invalid Config Key";

std::shared_ptr<IPurchaseAnalytics> Reporter() {
    std::shared_ptr<IPurchaseAnalytics> reporter = PurchaseAnalyticsSlot::Get();
    if (!reporter) Log::w("PurchaseMgr: no purchase analytics reporter; the report is dropped");
    return reporter;
}

// Runs fn on the main thread, if the manager is still there then.
template <typename F>
void OnMain(engine::Ref<PurchaseMgr> mgr, F fn) {
    MainThreadHandler::Queue().PostAction([mgr, fn = std::move(fn)]() mutable {
        if (PurchaseMgr* live = mgr.get()) fn(*live);
    });
}

}  // namespace

std::string PurchaseMgr::FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void PurchaseMgr::Init() {
    std::shared_ptr<IIapPlugin> iap = m_Iap();
    if (!iap) {
        Log::w(kNoIap);
        return;
    }
    if (m_Inited) return;
    m_Inited = true;
    ThreadMgr::S()->Init();

    engine::Ref<PurchaseMgr> self(this);
    IapCallbacks callbacks;
    callbacks.onProductRequestSuccess = [self](const std::vector<IapProduct>& products) {
        OnMain(self, [products](PurchaseMgr& mgr) { mgr.OnProductRequestSuccess(products); });
    };
    // The success task needs no manager: it reports from the table and the product.
    callbacks.onPurchaseSuccess = [](const IapProduct& product) {
        MainThreadHandler::Queue().PostTask(std::make_shared<PurchaseSuccessTask>(product));
    };
    callbacks.onPurchaseCancelled = [self](const IapProduct& product) {
        OnMain(self, [product](PurchaseMgr& mgr) { mgr.OnProductPurchaseCancled(product); });
    };
    callbacks.onPurchaseFailed = [self](const IapProduct& product, const std::string& res) {
        OnMain(self, [product, res](PurchaseMgr& mgr) { mgr.OnProductPurchaseFailed(product, res); });
    };
    callbacks.onProductRequestFailed = [self](const std::string& res) {
        OnMain(self, [res](PurchaseMgr& mgr) { mgr.OnProductRequestFailed(res); });
    };
    iap->AddListener(std::move(callbacks));
    m_Adapter = std::make_unique<PurchaseAdapterAndroid>();
}

void PurchaseMgr::InitPurchaseInfo() {
    std::shared_ptr<IIapPlugin> iap = m_Iap();
    if (!iap) {
        Log::w(kNoIap);
        return;
    }
    iap->RequestProducts();
}

void PurchaseMgr::ReInitPurchaseInfo(int /*count*/) { InitPurchaseInfo(); }

void PurchaseMgr::DoPurchase(const TDPurchase* data) {
    std::shared_ptr<IIapPlugin> iap = m_Iap();
    if (!iap) {
        Log::w(kNoIap);
        return;
    }
    if (!data) {
        Log::i("purchase data null");
        return;
    }
    iap->Purchase(data->id());
    if (auto reporter = Reporter()) reporter->CorvaneEvt_PurchaseRequest(data->id(), "", "0");
}

void PurchaseMgr::OnInitPurchaseResult(const std::string& /*msg*/) {
    m_IsPurchaseReady = true;
    try {
        EventSystem::S()->Send(kOnPurchaseInitSuccess);
    } catch (const std::exception& e) {
        Log::e(std::string("PurchaseMgr: a listener of the start report failed: ") + e.what());
    } catch (...) {
        Log::e("PurchaseMgr: a listener of the start report failed");
    }
}

void PurchaseMgr::OnProductRequestSuccess(const std::vector<IapProduct>& products) {
    m_IsPurchaseReady = true;
    for (const IapProduct& product : products) {
        if (auto row = TDPurchaseTable::GetData(product.name)) {
            row->set_localPriceString(product.price);
        } else {
            Log::w("Purchase Table Config InValid.");
        }
    }
}

void PurchaseMgr::OnProductRequestFailed(const std::string& res) {
    engine::Ref<PurchaseMgr> self(this);
    Timer::S()->Post2Really(Run<int>([self](int count) {
                                if (PurchaseMgr* live = self.get()) live->ReInitPurchaseInfo(count);
                            }),
                            kRetryDelaySeconds);
    AnalyticsHub::CustomEvent("ProductRequestFailed", AnalyticsValue(res));
}

void PurchaseMgr::OnProductPurchaseSuccess(const IapProduct& product) {
    MainThreadHandler::Queue().PostTask(std::make_shared<PurchaseSuccessTask>(product));
}

void PurchaseMgr::OnProductPurchaseCancled(const IapProduct& product) {
    auto row = TDPurchaseTable::GetData(product.name);
    if (!row) {
        Log::e(kInvalidKey);
        return;
    }
    if (auto reporter = Reporter())
        reporter->CorvaneEvt_PurchaseCancel(row->id(), product.receipt, FloatText(product.priceValue));
}

void PurchaseMgr::OnProductPurchaseFailed(const IapProduct& product, const std::string& /*res*/) {
    auto row = TDPurchaseTable::GetData(product.name);
    if (!row) {
        Log::e(kInvalidKey);
        return;
    }
    if (auto reporter = Reporter())
        reporter->CorvaneEvt_PurchaseFailed(row->id(), product.receipt, FloatText(product.priceValue),
                                            product.description);
}

bool PurchaseMgr::PurchaseSuccessTask::Execute() {
    auto row = TDPurchaseTable::GetData(m_Product.name);
    if (!row) {
        Log::e(kInvalidKey);
        return true;
    }
    if (auto reporter = Reporter()) {
        reporter->Pay(*row);
        reporter->CorvaneEvt_PurchaseSuccess(row->id(), m_Product.receipt, FloatText(m_Product.priceValue));
    }
    EventSystem::S()->Send(kOnPurchaseSuccess, row);
    engine::Preferences::set_int(kPurchaseUserTag, 1);
    return true;
}

}  // namespace Morvik
