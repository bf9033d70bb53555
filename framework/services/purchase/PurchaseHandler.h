#pragma once
// A sample behaviour that logs every purchase plug-in callback, for a debug
// scene: its operations can be bound to buttons and its handlers to the
// plug-in. Each line goes to the engine log and to a buffer shown in an
// optional text label, which keeps the last lines only. Receipts are not
// written anywhere.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/services/ports/IapPlugin.h"

namespace Morvik {

class PurchaseHandler : public engine::Component {
public:
    static constexpr int MAX_LOG_LINE = 5;

    void Start() override;

    void InitProducts();
    void Purchase(const std::string& productName);
    void Refresh();
    void Restore();

    // Attaches the handlers below to the plug-in (on the main thread).
    void BindToPlugin();

    void OnInitialized(bool success);
    void OnProductRequestSuccess(const std::vector<IapProduct>& products);
    void OnProductRequestFailed(const std::string& res);
    void OnPurchaseSuccess(const IapProduct& product);
    void OnPurchaseCancelled(const IapProduct& product);
    void OnPurchaseFailed(const IapProduct& product, const std::string& res);
    void OnRestoreSuccess(const IapProduct& product);
    void OnRestoreComplete(bool success);

    void set_logText(engine::Text* text) { m_LogText = text; }
    const std::string& logBuffer() const { return m_LogBuffer; }

    // The optional label; a template names it.
    engine::Ref<engine::Text> m_LogText;

private:
    void AddLog(const std::string& line);

    std::shared_ptr<IIapPlugin> m_Iap;
    std::string m_LogBuffer;
};

// Registers PurchaseHandler (m_LogText) with the component registry, so a
// debug scene's template can name it. A second call changes nothing.
void RegisterPurchaseComponents();

}  // namespace Morvik
