#pragma once
// The deep-link SDK as the invitation wrapper uses it: the restored scene
// of an invitation link, the player's privacy decision, and the link id of
// a scene. Its answers come through the engine to the main thread. A bridge
// fills the slot; with it empty the calls are logged and nothing answers.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

using MobSceneParams = std::map<std::string, std::any>;

struct MobLinkScene {
    std::string path;
    MobSceneParams customParams;
};

class IDeepLinkSdk {
public:
    using RestoreListener = std::function<void(const MobLinkScene& scene)>;
    using MobIdResponse = std::function<void(const std::string& mobId, const std::string& errorInfo)>;

    virtual ~IDeepLinkSdk() = default;
    virtual void SetRestoreSceneListener(RestoreListener listener) = 0;
    virtual void SetPrivacyState(bool state) = 0;
    virtual void GetMobId(const MobLinkScene& scene, MobIdResponse response) = 0;
};

using DeepLinkSdkSlot = ServiceSlot<IDeepLinkSdk>;

}  // namespace Morvik
