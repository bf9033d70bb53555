#pragma once
// The in-app purchase plug-in as the purchase manager sees it. The bridge
// fills IapPluginSlot; an empty slot is a scene without the plug-in. The
// plug-in answers on its own thread: whoever attaches callbacks must move
// them to the main thread before touching game state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// One product as the plug-in reports it.
struct IapProduct {
    enum class Type { Consumable = 0, NonConsumable = 1 };

    std::string name;  // the product's name in the plug-in's configuration: the table row's Id
    std::string id;    // the store's product id
    Type type = Type::Consumable;
    std::string title;
    std::string description;
    float priceValue = 0;  // the price as a number
    std::string price;     // the localised price text
    std::string currencyCode;
    std::string receiptCipheredPayload;
    std::string receipt;  // the store's receipt, reported as the order id; never logged
};

// Callbacks a listener attaches; each may be empty. All run on the plug-in's thread.
struct IapCallbacks {
    std::function<void(bool success)> onInitialized;
    std::function<void(const std::vector<IapProduct>&)> onProductRequestSuccess;
    std::function<void(const std::string& res)> onProductRequestFailed;
    std::function<void(const IapProduct&)> onPurchaseSuccess;
    std::function<void(const IapProduct&)> onPurchaseCancelled;
    std::function<void(const IapProduct&, const std::string& res)> onPurchaseFailed;
    std::function<void(const IapProduct&)> onRestoreSuccess;
    std::function<void(bool success)> onRestoreComplete;
};

class IIapPlugin {
public:
    virtual ~IIapPlugin() = default;
    // Attaches one more listener; every attached listener hears every answer.
    virtual void AddListener(IapCallbacks callbacks) = 0;
    // Answers through onProductRequestSuccess or onProductRequestFailed.
    virtual void RequestProducts() = 0;
    // Answers through onPurchaseSuccess, onPurchaseCancelled or onPurchaseFailed.
    virtual void Purchase(const std::string& productName) = 0;
    virtual void Refresh() = 0;
    virtual void Restore() = 0;
};

using IapPluginSlot = ServiceSlot<IIapPlugin>;

}  // namespace Morvik
