#include "framework/services/startup/PrivacyMgr.h"

#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/events/SDKEventID.h"

namespace Morvik {
namespace {

void Report(const char* eventId) {
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent(eventId);
}

}  // namespace

PrivacyAndroidAdapter::PrivacyAndroidAdapter(std::string packageName, Run<> onAgree, Run<> onDisagree)
    : m_Interface(std::move(packageName) + PrivacyDefine::CLASS_LISTENER),
      m_OnAgree(std::move(onAgree)),
      m_OnDisagree(std::move(onDisagree)) {}

void PrivacyAndroidAdapter::onAgree() {
    Run<> action = m_OnAgree;
    MainThreadHandler::Queue().PostAction([action] {
        Report(PrivacyDefine::EVENT_PRIVCY_AGREE);
        engine::Preferences::set_int(PrivacyDefine::SAVE_KEY, 1);
        engine::Preferences::save();  // the consent must outlive a crash
        if (action) action();
    });
}

void PrivacyAndroidAdapter::onDisagree() {
    Run<> action = m_OnDisagree;
    MainThreadHandler::Queue().PostAction([action] {
        Report(PrivacyDefine::EVENT_PRIVCY_DISAGREE);
        if (action) action();
    });
}

IPrivacyHelper* PrivacyMgr::HelperObject() {
    if (!m_HelperLookedUp) {
        m_HelperLookedUp = true;
        engine::Runtime* runtime = engine::Runtime::current();
        const std::string className =
            (runtime ? runtime->application().identifier() : std::string()) + ".PrivacyHelper";
        if (auto classes = PrivacyHelperClassesSlot::Get()) m_HelperObject = classes->New(className);
        if (!m_HelperObject) Log::w("PrivacyMgr: no privacy helper " + className);
    }
    return m_HelperObject.get();
}

void PrivacyMgr::Init(Run<> onAgree, Run<> onDisagree) {
    Init(std::move(onAgree), std::move(onDisagree), SDKConfig::S()->bundleIDAndroid);
}

void PrivacyMgr::Init(Run<> onAgree, Run<> onDisagree, const std::string& packageName) {
    m_PrivacyAndroidAdapter =
        std::make_shared<PrivacyAndroidAdapter>(packageName, std::move(onAgree), std::move(onDisagree));
    IPrivacyHelper* helper = HelperObject();
    if (!helper) return;
    helper->setListener(m_PrivacyAndroidAdapter);
    m_PrivacyPolcyHelperObj = helper->getPrivacyHelper();
}

void PrivacyMgr::ShowPrivacy() {
    if (!engine::Preferences::has_key(PrivacyDefine::SAVE_KEY) && m_PrivacyPolcyHelperObj) {
        m_PrivacyPolcyHelperObj->showDialog();
        return;
    }
    EventSystem::S()->Send(SDKEventID::OnPrivacyAccept);
}

void PrivacyMgr::JumpToUserAgreement() {
    if (m_PrivacyPolcyHelperObj) m_PrivacyPolcyHelperObj->jumpToUserAgreement();
}

void PrivacyMgr::JumpToPrivacyPolicy() {
    if (m_PrivacyPolcyHelperObj) m_PrivacyPolcyHelperObj->jumpToPrivacyPolicy();
}

void PrivacyMgr::JumpToTopUpAgreement() {
    if (m_PrivacyPolcyHelperObj) m_PrivacyPolcyHelperObj->jumpToTopUpAgreement();
}

void PrivacyMgr::JumpToServiceAgreement() {
    if (m_PrivacyPolcyHelperObj) m_PrivacyPolcyHelperObj->jumpToServiceAgreement();
}

}  // namespace Morvik
