#include "framework/services/purchase/PurchaseHandler.h"

#include "engine/platform/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/threads/MainThreadHandler.h"

namespace Morvik {

void PurchaseHandler::Start() {
    m_Iap = IapPluginSlot::Get();
    if (!m_Iap) AddLog("Failed to find IAP instance");
}

void PurchaseHandler::InitProducts() {
    AddLog("About to init products");
    if (m_Iap) m_Iap->RequestProducts();
}

void PurchaseHandler::Purchase(const std::string& productName) {
    AddLog("About to purchase " + productName);
    if (m_Iap) m_Iap->Purchase(productName);
}

void PurchaseHandler::Refresh() {
    AddLog("About to refresh");
    if (m_Iap) m_Iap->Refresh();
}

void PurchaseHandler::Restore() {
    AddLog("About to restore");
    if (m_Iap) m_Iap->Restore();
}

void PurchaseHandler::BindToPlugin() {
    if (!m_Iap) return;
    engine::Ref<PurchaseHandler> self(this);
    // The plug-in answers on its own thread; the buffer and label live on the main one.
    auto main = [self](auto fn) {
        MainThreadHandler::Queue().PostAction([self, fn]() {
            if (PurchaseHandler* live = self.get()) fn(*live);
        });
    };
    IapCallbacks c;
    c.onInitialized = [main](bool ok) { main([ok](PurchaseHandler& h) { h.OnInitialized(ok); }); };
    c.onProductRequestSuccess = [main](const std::vector<IapProduct>& list) {
        main([list](PurchaseHandler& h) { h.OnProductRequestSuccess(list); });
    };
    c.onProductRequestFailed = [main](const std::string& res) {
        main([res](PurchaseHandler& h) { h.OnProductRequestFailed(res); });
    };
    c.onPurchaseSuccess = [main](const IapProduct& p) { main([p](PurchaseHandler& h) { h.OnPurchaseSuccess(p); }); };
    c.onPurchaseCancelled = [main](const IapProduct& p) {
        main([p](PurchaseHandler& h) { h.OnPurchaseCancelled(p); });
    };
    c.onPurchaseFailed = [main](const IapProduct& p, const std::string& res) {
        main([p, res](PurchaseHandler& h) { h.OnPurchaseFailed(p, res); });
    };
    c.onRestoreSuccess = [main](const IapProduct& p) { main([p](PurchaseHandler& h) { h.OnRestoreSuccess(p); }); };
    c.onRestoreComplete = [main](bool ok) { main([ok](PurchaseHandler& h) { h.OnRestoreComplete(ok); }); };
    m_Iap->AddListener(std::move(c));
}

void PurchaseHandler::OnInitialized(bool success) {
    AddLog(std::string("IAP initialized: ") + (success ? "true" : "false"));
}

void PurchaseHandler::OnProductRequestSuccess(const std::vector<IapProduct>& products) {
    for (const IapProduct& product : products) AddLog("Product: " + product.name + " price: " + product.price);
}

void PurchaseHandler::OnProductRequestFailed(const std::string& res) { AddLog("Product request failed: " + res); }

void PurchaseHandler::OnPurchaseSuccess(const IapProduct& product) { AddLog("Purchase success: " + product.name); }

void PurchaseHandler::OnPurchaseCancelled(const IapProduct& product) { AddLog("Purchase cancelled: " + product.name); }

void PurchaseHandler::OnPurchaseFailed(const IapProduct& product, const std::string& res) {
    AddLog("Purchase failed: " + product.name + " " + res);
}

void PurchaseHandler::OnRestoreSuccess(const IapProduct& product) { AddLog("Restore success: " + product.name); }

void PurchaseHandler::OnRestoreComplete(bool success) {
    AddLog(std::string("Restore complete: ") + (success ? "true" : "false"));
}

void PurchaseHandler::AddLog(const std::string& line) {
    engine::LogSink::write(engine::LogKind::Info, line);
    m_LogBuffer += line;
    m_LogBuffer += '\n';
    // Split at line breaks, the empty piece after the last one counting too:
    // more than MAX_LOG_LINE pieces keeps the last MAX_LOG_LINE.
    int pieces = 1;
    for (char c : m_LogBuffer) pieces += c == '\n' ? 1 : 0;
    std::size_t cut = 0;
    for (; pieces > MAX_LOG_LINE; --pieces) cut = m_LogBuffer.find('\n', cut) + 1;
    if (cut > 0) m_LogBuffer.erase(0, cut);
    if (engine::Text* label = m_LogText.get()) label->set_text(m_LogBuffer);
}

void RegisterPurchaseComponents() {
    static const bool registered = [] {
        engine::ComponentRegistry::register_type<PurchaseHandler>(
            "PurchaseHandler", {engine::field("m_LogText", &PurchaseHandler::m_LogText)});
        return true;
    }();
    (void)registered;
}

}  // namespace Morvik
