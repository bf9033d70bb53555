#pragma once
// The outside policy-dialog and real-name SDK, as the services use it: the
// consent query, the policy dialog with its agree listener, the start
// record, the real-name request and the age-rating icon and page. The SDK
// keeps the consent itself. It may call its listeners from its own thread.
#include <memory>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace engine {
class Texture;
}

namespace Morvik {

struct PolicySdkStartRecord {
    bool debugMode = false;
    std::string appId;
    std::string channel;
};

struct RealNameUser {
    int age = 0;
    bool tourist = false;
    bool child = false;
    bool adult = false;
};

class IPrivacyAgreeListener {
public:
    virtual ~IPrivacyAgreeListener() = default;
    virtual void OnUserAgree() = 0;
    virtual void OnUserDisagree() = 0;
};

class IRealNameCallback {
public:
    virtual ~IRealNameCallback() = default;
    virtual void OnFinish(const RealNameUser& user) = 0;
};

class IPolicyPageCallback {
public:
    virtual ~IPolicyPageCallback() = default;
    virtual void OnOpen() = 0;
    virtual void OnOpenFailed(const std::string& message) = 0;
    virtual void OnClose() = 0;
};

class IPolicySdk {
public:
    virtual ~IPolicySdk() = default;
    virtual bool HasAgreedPolicy() = 0;
    virtual void SetAgreeListener(std::shared_ptr<IPrivacyAgreeListener> listener) = 0;
    virtual void ShowPrivacyPolicyDialog() = 0;
    virtual void Init(const PolicySdkStartRecord& record) = 0;
    virtual void RealName(std::shared_ptr<IRealNameCallback> callback) = 0;
    // The age-rating icon; null when the SDK has none (yet).
    virtual std::shared_ptr<engine::Texture> AgeTipIcon() = 0;
    virtual void ShowAgeTips(std::shared_ptr<IPolicyPageCallback> callback) = 0;
};

using PolicySdkSlot = ServiceSlot<IPolicySdk>;

}  // namespace Morvik
