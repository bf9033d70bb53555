#include "game/start/GameComposition.h"

#include "engine/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/app/AssetLoader.h"
#include "framework/core/debug/SceneComponents.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/AndroidPermissionsManager.h"
#include "framework/core/ports/CustomVibration.h"
#include "framework/core/ports/LanguageTexts.h"
#include "framework/core/ports/NativeToast.h"
#include "framework/core/ports/RelativeFileReader.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/ports/SplitAppHandler.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/debug/MemoryMgr.h"
#include "framework/guide/panels/GuidePanels.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/resources/sprites/AsyncTexture.h"
#include "framework/resources/tables/TableLanguage.h"
#include "framework/services/HostBridges.h"
#include "framework/services/PolicySdk.h"
#include "framework/services/StartupServices.h"
#include "framework/services/TGCenterMgr.h"
#include "framework/ui/dialogs/DialogPanels.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "framework/ui/localisation/Localisation.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/tobrik/GlobalListener.h"
#include "game/start/ApplicationMgr.h"
#include "game/start/CreditGate.h"
#include "game/start/GameStartSteps.h"
#include "game/start/GlobalListener.h"
#include "game/start/PlainPanel.h"

namespace Tallowin::Game {
namespace {

template <typename I>
void Fill(std::vector<std::function<void()>>& undo, std::shared_ptr<I> service) {
    if (!service) return;
    const I* filled = service.get();
    Morvik::ServiceSlot<I>::Install(std::move(service));
    undo.push_back([filled] { Morvik::ServiceSlot<I>::Uninstall(filled); });
}

}  // namespace

void Composition::Undo() {
    for (auto it = m_Undo.rbegin(); it != m_Undo.rend(); ++it) (*it)();
    m_Undo.clear();
}

void BuildGameFirstScene(engine::Runtime& /*runtime*/) {
    Morvik::ResLoader* loader = Morvik::ResLoader::Allocate("FirstScene");
    auto scene = loader ? loader->LoadSync<engine::TemplateAsset>(FIRST_SCENE) : nullptr;
    if (scene && scene->instantiate()) {
        loader->Recycle2Cache();
        return;
    }
    // Without its template the game still starts: the loader object alone.
    Morvik::Log::e(std::string("first scene template missing: ") + FIRST_SCENE);
    if (loader) loader->Recycle2Cache();
    engine::GameObject::create("AppLoader")->add_component<AppLoader>();
}

Composition compose(engine::Runtime& runtime, const PlatformServices& platform,
                    std::function<void(engine::Runtime&)> firstScene) {
    Composition made;
    std::vector<std::function<void()>>& undo = made.m_Undo;

    // 1. Types made by name, lowest layer first.
    engine::register_engine_components();
    Morvik::RegisterSceneComponents();
    Morvik::RegisterResourceComponents();
    Morvik::RegisterDownloadRes();
    Morvik::RegisterUIComponents();
    Morvik::RegisterLocalisationComponents();
    Morvik::RegisterDialogPanels();
    Morvik::RegisterGuidePanels();
    RegisterStartPanelComponents();

    // 2. The slots lower layers offer, filled by higher ones.
    // The core's configuration assets and relative reads go through the resource layer.
    Fill<Morvik::IAssetLoaderFactory>(undo, std::make_shared<Morvik::ResLoaderFactory>());
    Fill<Morvik::IRelativeFileReader>(undo, std::make_shared<Morvik::FileMgrReader>());
    Fill<Morvik::IResCounter>(undo, std::make_shared<Morvik::ResMgrCounter>());  // the memory monitor's counts
    // The phone's services. The ad display stays a bridge until the ad layer has a display of its own.
    Fill<Morvik::IAndroidPermissionHelper>(undo, platform.permissions);
    Fill<Morvik::IChannelReader>(undo, platform.channel);
    Fill<Morvik::IVibrator>(undo, platform.vibrator);
    Fill<Morvik::INativeToast>(undo, platform.toast);
    Fill<Morvik::IAdDisplayService>(undo, platform.adDisplay);
    Fill<Morvik::IHostActivity>(undo, platform.host);
    Fill<Morvik::ICrashReporter>(undo, platform.crash);
    Fill<Morvik::IUpdateSdk>(undo, platform.update);
    Fill<Morvik::IDeviceInfo>(undo, platform.device);
    Fill<Morvik::IPolicySdk>(undo, platform.policy);
    // The UI layer: the language, its texts and table, and the toasts.
    Fill<Morvik::ILanguageMgr>(undo, Morvik::LocalisationLanguageMgr());
    Fill<Morvik::ILanguageTexts>(undo, Morvik::MakeLocalisationTexts());
    Fill<Morvik::ITableLanguage>(undo, Morvik::MakeLocalisationTableLanguage());
    Fill<Morvik::IToastService>(undo, std::make_shared<Morvik::FloatMessageToasts>());
    // The services the SDK start-up starts: stand-ins until their layers land
    // (NotificationMgr, JPushMgr, SocialMgr, UDeskMgr, AdsMgr, RichOXMgr).
    Fill<Morvik::INotificationService>(undo, platform.notifications);
    Fill<Morvik::IPushService>(undo, platform.push);
    Fill<Morvik::ISocialService>(undo, platform.social);
    Fill<Morvik::ICustomerService>(undo, platform.customerService);
    Fill<Morvik::IAdService>(undo, platform.ads);
    Fill<Morvik::IRewardSdkService>(undo, platform.rewardSdk);
    // The game: the toolkit button counts its taps into the global listener;
    // the credit layer is a local stand-in until it lands (CreditMgr).
    Fill<Tobrik::IGlobalListener>(undo, std::make_shared<GlobalListenerTaps>());
    Fill<ICreditGate>(undo, std::make_shared<LocalCreditGate>());
    // Refusing the privacy policy ends the run at once, without the quit work.
    std::shared_ptr<bool> ended = made.m_EndedWithoutQuitWork;
    Morvik::TGCenterMgr::endProcess = [ended, &runtime] {
        *ended = true;
        engine::Preferences::discard_unsaved();
        runtime.application().quit();
    };
    undo.push_back([] { Morvik::TGCenterMgr::endProcess = nullptr; });
    // The modules built beside the start-up join through their named steps:
    //   GameStartSteps::initFarm        FarmMgr::S()->Init()
    //   GameStartSteps::initEffects     EffCtrl::S()->InitEffCtrl()
    //   GameStartSteps::createTipsMgr, showTipsMsg, showSingleTipsMsg   TipsMgr
    //   GameStartSteps::addGuideModule, startGuide                      GuideModule
    //   GameStartSteps::initSignSystem, popSign, startOnlineCountdown   the feature modules
    //   GameStartSteps::registerRealNamePanels                          RealNameMgr
    //   GameStartSteps::clickCountRule, getWithdrawInfos, serverCoinTaskSubmit,
    //   setRedPacketCloseCallback
    undo.push_back([] { GameStartSteps::Clear(); });

    // 3. Start steps.
    Morvik::LoadLanguageNow();  // before the start-up, which picks the language
    if (firstScene)
        firstScene(runtime);
    else
        BuildGameFirstScene(runtime);
    return made;
}

}  // namespace Tallowin::Game
