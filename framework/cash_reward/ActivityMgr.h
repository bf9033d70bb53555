#pragma once
// The four named activities of the cash-reward SDK, bound to their scene
// handlers after the credit login.
#include <functional>
#include <memory>

#include "framework/cash_reward/OXSceneHandlers.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

// The activity scene keys of the "ox_scene" table.
struct OXKey {
    static constexpr const char* ccl_float = "chouchoule_float";
    static constexpr const char* jinzhu_float = "jinzhu_float";
    static constexpr const char* jgg_float = "jgg_float";
    static constexpr const char* mrfh_float = "mrfh_float_left";
};

// One activity's entrances (the name is the SDK family's own).
class AbstactActivity {
public:
    void SetFloatHandler(const std::shared_ptr<IOXSceneHandler>& handler);
    void SetDialogHandler(const std::shared_ptr<IOXSceneHandler>& handler);
    void SetNativeHandler(const std::shared_ptr<IOXSceneHandler>& handler);
    void Load();
    bool IsFloatLoad() const;

    std::shared_ptr<FloatSceneHandler> floatSceneHandler;
    std::shared_ptr<DialogSceneHandler> dialogSceneHandler;
    std::shared_ptr<NativeSceneHandler> nativeSceneHandler;
    std::function<void()> onFloatLoaded;
};

class ActivityMgr : public TSingleton<ActivityMgr> {
public:
    void OnSingletonInit() override {}
    // Binds the activities to the native scenes the table declares, loads them, sends ActivityEventID::Init.
    void Init();

    std::unique_ptr<AbstactActivity> cclActivity;
    std::unique_ptr<AbstactActivity> jinzhuActivity;
    std::unique_ptr<AbstactActivity> jggActivity;
    std::unique_ptr<AbstactActivity> mrfhActivity;
};

}  // namespace Morvik
