#pragma once
// The application's own Android privacy helper (the class
// "<application id>.PrivacyHelper") as the second privacy gate sees it: the
// helper object, its policy dialog and agreement pages, and the answer
// listener it calls. A bridge fills the slot with what makes the helper's
// objects; empty, there is no helper and the gate counts as passed.
#include <memory>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// The answer proxy's side as the Android helper sees it: an object that
// implements the listener interface it names, called from the Android side.
class IPrivacyAnswerListener {
public:
    virtual ~IPrivacyAnswerListener() = default;
    // "<package>.ExActivityListener".
    virtual const std::string& javaInterface() const = 0;
    virtual void onAgree() = 0;
    virtual void onDisagree() = 0;
};

// The policy helper object: the dialog and the four agreement pages.
class IPrivacyPolicyHelper {
public:
    virtual ~IPrivacyPolicyHelper() = default;
    virtual void showDialog() = 0;
    virtual void jumpToUserAgreement() = 0;
    virtual void jumpToPrivacyPolicy() = 0;
    virtual void jumpToTopUpAgreement() = 0;
    virtual void jumpToServiceAgreement() = 0;
};

// The application's privacy helper object.
class IPrivacyHelper {
public:
    virtual ~IPrivacyHelper() = default;
    virtual void setListener(std::shared_ptr<IPrivacyAnswerListener> listener) = 0;
    // Null when the helper has none.
    virtual std::shared_ptr<IPrivacyPolicyHelper> getPrivacyHelper() = 0;
};

// Makes an object of a class of the application's Android side, with no
// constructor arguments; null when there is no class of that name.
class IPrivacyHelperClasses {
public:
    virtual ~IPrivacyHelperClasses() = default;
    virtual std::shared_ptr<IPrivacyHelper> New(const std::string& className) = 0;
};

using PrivacyHelperClassesSlot = ServiceSlot<IPrivacyHelperClasses>;

}  // namespace Morvik
