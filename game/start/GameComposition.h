#pragma once
// The composition root of the whole program: one function that registers
// every type made by name, fills every slot a lower layer offers, and runs
// the start steps, top to bottom. The platform's services (desktop bridges,
// or a test's fakes) come in from the caller.
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Runtime;
}

namespace Morvik {
class IAndroidPermissionHelper;
class IChannelReader;
class IVibrator;
class INativeToast;
class IAdDisplayService;
class IHostActivity;
class ICrashReporter;
class IUpdateSdk;
class IDeviceInfo;
class IPolicySdk;
class INotificationService;
class IPushService;
class ISocialService;
class ICustomerService;
class IAdService;
class IRewardSdkService;
}  // namespace Morvik

namespace Tallowin::Game {

class ICreditGate;

struct PlatformServices {
    std::shared_ptr<Morvik::IAndroidPermissionHelper> permissions;
    std::shared_ptr<Morvik::IChannelReader> channel;
    std::shared_ptr<Morvik::IVibrator> vibrator;
    std::shared_ptr<Morvik::INativeToast> toast;
    std::shared_ptr<Morvik::IAdDisplayService> adDisplay;
    std::shared_ptr<Morvik::IHostActivity> host;
    std::shared_ptr<Morvik::ICrashReporter> crash;
    std::shared_ptr<Morvik::IUpdateSdk> update;
    std::shared_ptr<Morvik::IDeviceInfo> device;
    std::shared_ptr<Morvik::IPolicySdk> policy;
    // Services whose own layers come later.
    std::shared_ptr<Morvik::INotificationService> notifications;
    std::shared_ptr<Morvik::IPushService> push;
    std::shared_ptr<Morvik::ISocialService> social;
    std::shared_ptr<Morvik::ICustomerService> customerService;
    std::shared_ptr<Morvik::IAdService> ads;
    std::shared_ptr<Morvik::IRewardSdkService> rewardSdk;
    // The device, analytics and store services' own stand-ins, each filling
    // one slot and answering how to empty it again; run in order after the
    // slots above.
    std::vector<std::function<std::function<void()>()>> slotFills;
};

// What compose() filled, so it can be emptied again in reverse order.
class Composition {
public:
    Composition() = default;
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;
    Composition(Composition&&) = default;
    Composition& operator=(Composition&&) = default;
    ~Composition() { Undo(); }

    // Empties the slots that still hold what compose() put there.
    void Undo();
    // The player refused the privacy policy: the run ends without its quit work.
    bool endedWithoutQuitWork() const { return *m_EndedWithoutQuitWork; }

private:
    friend Composition compose(engine::Runtime& runtime, const PlatformServices& platform,
                               std::function<void(engine::Runtime&)> firstScene);
    std::vector<std::function<void()>> m_Undo;
    std::shared_ptr<bool> m_EndedWithoutQuitWork = std::make_shared<bool>(false);
};

// firstScene builds the first scene; empty: the game's own (its loader
// object, which starts the application manager).
Composition compose(engine::Runtime& runtime, const PlatformServices& platform,
                    std::function<void(engine::Runtime&)> firstScene = {});

// The game's first scene (its template): the loader object, the main camera
// and the gameplay root with the farm's backdrop.
inline constexpr const char* FIRST_SCENE = "Resources/Scene/GameScene";
void BuildGameFirstScene(engine::Runtime& runtime);

}  // namespace Tallowin::Game
