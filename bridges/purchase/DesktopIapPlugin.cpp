/*
 * Plays the part of a store with configured products and outcomes. Product and purchase requests
 * are noted on the caller's thread, then answered in a job on the plug-in's thread, which reads
 * the configuration under the mutex. Callbacks run on a copy of the listener list with the mutex
 * free, so they can call back into the plug-in.
 */
#include "bridges/purchase/DesktopIapPlugin.h"

namespace bridges {

DesktopIapPlugin::DesktopIapPlugin() : m_Thread("DesktopIapPlugin") {}

void DesktopIapPlugin::AddListener(Morvik::IapCallbacks callbacks) {
    std::lock_guard lock(m_Mutex);
    // Duplicates are not filtered: callbacks added twice are called twice for each answer.
    m_Listeners.push_back(std::move(callbacks));
}

std::vector<Morvik::IapCallbacks> DesktopIapPlugin::Listeners() const {
    std::lock_guard lock(m_Mutex);
    return m_Listeners;
}

// The first product with that name wins. An unknown name gives a product with just its name filled
// in, so purchase callbacks still learn what was asked for.
Morvik::IapProduct DesktopIapPlugin::ProductNamed(const std::string& name) const {
    std::lock_guard lock(m_Mutex);
    for (const Morvik::IapProduct& product : m_Products)
        if (product.name == name) return product;
    Morvik::IapProduct unknown;
    unknown.name = name;
    return unknown;
}

void DesktopIapPlugin::RequestProducts() {
    {
        std::lock_guard lock(m_Mutex);
        ++m_ProductRequests;
    }
    m_Thread.Post([this] {
        std::optional<std::string> failure;
        std::vector<Morvik::IapProduct> products;
        {
            std::lock_guard lock(m_Mutex);
            // Once set, the flag stays set, so a single job on the wrong thread makes
            // RanOnOwnThread false from then on.
            m_OffThread = m_OffThread || !m_Thread.IsCurrent();
            // Each request uses up one queued failure for all listeners together. After
            // FailNextProductRequests({"a", "b"}), the first request fails with "a", the second
            // with "b", and the third succeeds.
            if (!m_ListFailures.empty()) {
                failure = m_ListFailures.front();
                m_ListFailures.pop_front();
            }
            products = m_Products;
        }
        for (const Morvik::IapCallbacks& c : Listeners()) {
            // The optional marks the failure, not its text, so an empty message still counts as
            // one. Callbacks may be left unset.
            if (failure && c.onProductRequestFailed) c.onProductRequestFailed(*failure);
            if (!failure && c.onProductRequestSuccess) c.onProductRequestSuccess(products);
        }
    });
}

void DesktopIapPlugin::Purchase(const std::string& productName) {
    {
        std::lock_guard lock(m_Mutex);
        m_Purchases.push_back(productName);
    }
    m_Thread.Post([this, productName] {
        std::pair<Outcome, std::string> outcome{Outcome::Fail, "no store"};
        {
            std::lock_guard lock(m_Mutex);
            m_OffThread = m_OffThread || !m_Thread.IsCurrent();
            // The outcome is not used up: it applies to each purchase of that name until
            // SetOutcome replaces it.
            if (auto it = m_Outcomes.find(productName); it != m_Outcomes.end()) outcome = it->second;
        }
        Morvik::IapProduct product = ProductNamed(productName);
        for (const Morvik::IapCallbacks& c : Listeners()) {
            switch (outcome.first) {
                case Outcome::Success:
                    if (c.onPurchaseSuccess) c.onPurchaseSuccess(product);
                    break;
                case Outcome::Cancel:
                    if (c.onPurchaseCancelled) c.onPurchaseCancelled(product);
                    break;
                case Outcome::Fail:
                    // The failure text reaches listeners in this case only; Success and Cancel
                    // ignore it.
                    if (c.onPurchaseFailed) c.onPurchaseFailed(product, outcome.second);
                    break;
            }
        }
    });
}

// Counts as a product request and can use up a queued failure.
void DesktopIapPlugin::Refresh() { RequestProducts(); }

void DesktopIapPlugin::Restore() {
    m_Thread.Post([this] {
        for (const Morvik::IapCallbacks& c : Listeners())
            if (c.onRestoreComplete) c.onRestoreComplete(true);
    });
}

void DesktopIapPlugin::SetProducts(std::vector<Morvik::IapProduct> products) {
    std::lock_guard lock(m_Mutex);
    m_Products = std::move(products);
}

void DesktopIapPlugin::FailNextProductRequests(std::vector<std::string> messages) {
    std::lock_guard lock(m_Mutex);
    // Appends to failures still waiting rather than replacing them.
    for (std::string& m : messages) m_ListFailures.push_back(std::move(m));
}

void DesktopIapPlugin::SetOutcome(const std::string& productName, Outcome outcome, std::string failure) {
    std::lock_guard lock(m_Mutex);
    m_Outcomes[productName] = {outcome, std::move(failure)};
}

int DesktopIapPlugin::ListenerCount() const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(m_Listeners.size());
}

int DesktopIapPlugin::ProductRequestCount() const {
    std::lock_guard lock(m_Mutex);
    return m_ProductRequests;
}

std::vector<std::string> DesktopIapPlugin::Purchases() const {
    std::lock_guard lock(m_Mutex);
    return m_Purchases;
}

bool DesktopIapPlugin::RanOnOwnThread() const {
    std::lock_guard lock(m_Mutex);
    return !m_OffThread;
}

}  // namespace bridges
