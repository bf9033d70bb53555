/*
 * Records the SDK calls and passes conversion data on to the scene. getConversionData stores the
 * name of the receiving object, and DeliverConversionData uses that name later.
 */
#include "bridges/appsflyer/DesktopAppsFlyerSdk.h"

#include "engine/scene/GameObject.h"
#include "framework/core/threads/MainThreadHandler.h"

namespace bridges {

void DesktopAppsFlyerSdk::initSDK(const std::string& devKey, const std::string& appId) {
    // The key is a secret: the record only says whether one was given.
    log.Add("initSDK", {devKey.empty() ? "" : "<key>", appId});
}

void DesktopAppsFlyerSdk::getConversionData(const std::string& objectName) {
    log.Add("getConversionData", {objectName});
    std::lock_guard lock(m_Mutex);
    m_CallbackObject = objectName;
}

void DesktopAppsFlyerSdk::DeliverConversionData(const std::string& conversionData) {
    std::string objectName;
    {
        std::lock_guard lock(m_Mutex);
        // Copied under the lock, so a later getConversionData changes later deliveries and not
        // this one. The object itself is looked up when the posted action runs.
        objectName = m_CallbackObject;
    }
    if (objectName.empty()) return;
    Morvik::MainThreadHandler::Queue().PostAction([objectName, conversionData] {
        engine::GameObject* object = engine::GameObject::find(objectName);
        if (!object) return;
        for (engine::Component* component : object->get_components<engine::Component>())
            if (auto* receiver = dynamic_cast<Morvik::IAppsFlyerCallbacks*>(component)) {
                // The first component that implements the callbacks gets the data; the rest are
                // passed over.
                receiver->onConversionDataSuccess(conversionData);
                return;
            }
    });
}

}  // namespace bridges
