#include "app/Composition.h"

#include <memory>

#include "app/AppOptions.h"
#include "app/App.h"
#include "app/StartupApplication.h"
#include "app/demo/TestPanel.h"
#include "app/demo/ListDemoPanel.h"
#include "app/demo/UiKitDemo.h"
#include "engine/EngineComponents.h"
#include "framework/core/app/AssetLoader.h"
#include "framework/core/debug/SceneComponents.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/AndroidPermissionsManager.h"
#include "framework/core/ports/CustomVibration.h"
#include "framework/core/ports/NativeToast.h"
#include "framework/core/ports/RelativeFileReader.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/ports/SplitAppHandler.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/resources/sprites/AsyncTexture.h"
#include "framework/core/app/ApplicationLanguage.h"
#include "framework/core/ports/LanguageTexts.h"
#include "framework/core/ports/ToastService.h"
#include "framework/resources/tables/TableLanguage.h"
#include "framework/services/HostBridges.h"
#include "framework/ui/dialogs/DialogPanels.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "framework/ui/localisation/Localisation.h"
#include "framework/ui/panels/UIComponents.h"

namespace Tallowin::App {
namespace {

template <typename I>
void Fill(std::vector<std::function<void()>>& undo, std::shared_ptr<I> service) {
    const I* filled = service.get();
    Morvik::ServiceSlot<I>::Install(std::move(service));
    undo.push_back([filled] { Morvik::ServiceSlot<I>::Uninstall(filled); });
}

}  // namespace

void Composition::Undo() {
    for (auto it = m_Undo.rbegin(); it != m_Undo.rend(); ++it) (*it)();
    m_Undo.clear();
}

Composition compose(engine::Runtime& runtime, const AppOptions& options) {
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

    // 2. The slots lower layers offer, filled by higher ones.
    // The core's configuration assets and relative reads go through the resource layer.
    Fill<Morvik::IAssetLoaderFactory>(undo, std::make_shared<Morvik::ResLoaderFactory>());
    Fill<Morvik::IRelativeFileReader>(undo, std::make_shared<Morvik::FileMgrReader>());
    Fill<Morvik::IResCounter>(undo, std::make_shared<Morvik::ResMgrCounter>());  // the memory monitor's counts
    // The phone's services: desktop bridges. The ad display stays a bridge
    // until the ad layer has a display of its own.
    made.bridges = bridges::MakeDesktopBridges();
    Fill<Morvik::IAndroidPermissionHelper>(undo, made.bridges.permissions);
    Fill<Morvik::IChannelReader>(undo, made.bridges.channel);
    Fill<Morvik::IVibrator>(undo, made.bridges.vibrator);
    Fill<Morvik::INativeToast>(undo, made.bridges.toast);
    Fill<Morvik::IAdDisplayService>(undo, made.bridges.ads);
    Fill<Morvik::IHostActivity>(undo, made.bridges.host);
    Fill<Morvik::ICrashReporter>(undo, made.bridges.crash);
    Fill<Morvik::IUpdateSdk>(undo, made.bridges.update);
    Fill<Morvik::IDeviceInfo>(undo, made.bridges.device);
    // The UI layer: the language, its texts and table, and the toasts.
    Fill<Morvik::ILanguageMgr>(undo, Morvik::LocalisationLanguageMgr());
    Fill<Morvik::ILanguageTexts>(undo, Morvik::MakeLocalisationTexts());
    Fill<Morvik::ITableLanguage>(undo, Morvik::MakeLocalisationTableLanguage());
    Fill<Morvik::IToastService>(undo, std::make_shared<Morvik::FloatMessageToasts>());
    // Left to their stand-ins until their layers land:
    //   IPanelEventLogger  UIMgr's own recorder
    //   IAnalyticsHub      the data-analysis manager fills it when it starts

    // 3. Start steps.
    Morvik::LoadLanguageNow();   // before the start-up, which picks the language
    build_first_scene(runtime);  // the framework's start-up, then the title
    if (!options.ui_demo.empty()) start_ui_demo(runtime, options.ui_demo);
    if (options.list_demo) Morvik::ListDemoPanel::ShowDemo();
    return made;
}

}  // namespace Tallowin::App
