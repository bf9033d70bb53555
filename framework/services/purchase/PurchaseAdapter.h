#pragma once
// Whether the platform supports purchases; the manager asks only that.
#include <string>

namespace Morvik {

class PurchaseAdapter {
public:
    virtual ~PurchaseAdapter() = default;
    virtual bool IsPurchaseReady() const { return true; }
    virtual bool IsSupportPurchase() const { return true; }
    virtual void InitPurchaseInfo(const std::string& /*keyJson*/) {}
    virtual void DoPurchase(const std::string& /*key*/) {}
};

class PurchaseAdapterAndroid : public PurchaseAdapter {
public:
    bool IsSupportPurchase() const override { return true; }
};

class PurchaseAdapterIOS : public PurchaseAdapter {
public:
    void InitPurchaseInfo(const std::string& /*keyJson*/) override {}
    void DoPurchase(const std::string& /*key*/) override {}
};

}  // namespace Morvik
