#include "game/start/GameComposition.h"

#include "engine/EngineComponents.h"
#include "engine/render/image/ImagePrefetch.h"
#include "engine/resources/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/ads/AdDisplayer.h"
#include "framework/ads/AdServices.h"
#include "framework/ads/AdsMgr.h"
#include "framework/cash_reward/OXScenePanels.h"
#include "framework/cash_reward/RichOXMgr.h"
#include "framework/core/debug/MemoryMgr.h"
#include "framework/core/debug/SceneComponents.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AssetLoader.h"
#include "framework/core/ports/LanguageTexts.h"
#include "framework/core/ports/RelativeFileReader.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/tables/CreditTableSetup.h"
#include "framework/credit/panels/CreditCommonPanels.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/rewards/tong/TongPanels.h"
#include "framework/guide/panels/GuidePanels.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/resources/sprites/AsyncTexture.h"
#include "framework/resources/tables/ports/TableLanguage.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/analytics/GuideAnalyticsAdapter.h"
#include "framework/services/device/QRCodeDemos.h"
#include "framework/services/ports/IPurchaseAnalytics.h"
#include "framework/services/purchase/PurchaseHandler.h"
#include "framework/services/realname/RealNamePanels.h"
#include "framework/services/remote/CrossExtension.h"
#include "framework/services/remote/TDRemoteConfig.h"
#include "framework/services/startup/HostActivityMgr.h"
#include "framework/ui/dialogs/DialogPanels.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "framework/ui/effects/ShaderEffects.h"
#include "framework/ui/localisation/Localisation.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/SmallPanels.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/ports/GlobalListenerPort.h"
#include "framework/ui/transitions/Transitions.h"
#include "framework/ui/widgets/MeshModifiers.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/tables/TableModule.h"
#include "game/farm/CropTables.h"
#include "game/farm/FarmData.h"
#include "game/features/address/AddressPanels.h"
#include "game/features/adsettings/IOSShowCtrl.h"
#include "game/features/gift/GiftRedeem.h"
#include "game/features/online/OnlineModuleMgr.h"
#include "game/features/personal/PersonalWidgets.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/features/share/InvitationPanels.h"
#include "game/features/sign/SignMgr.h"
#include "game/features/task/TaskData.h"
#include "game/features/task/TaskPanel.h"
#include "game/features/task/TaskTables.h"
#include "game/features/welfare/WelfareModuleMgr.h"
#include "game/features/wheel/WheelPanel.h"
#include "game/features/wheel/WheelTable.h"
#include "game/features/withdraw/WithdrawPanel.h"
#include "game/features/withdraw/clock/ClockPanel.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"
#include "game/start/ApplicationMgr.h"
#include "game/start/CashRewardStart.h"
#include "game/start/CreditGate.h"
#include "game/start/GameMgr.h"
#include "game/start/GameplayMgr.h"
#include "game/start/GlobalListener.h"
#include "game/start/PlainPanel.h"
#include "game/start/PortAdapters.h"
#include "game/start/RemoteConfHandlers.h"
#include "game/start/StartNodes.h"
#include "game/start/StartSteps.h"
#include "game/tips/TipsMgr.h"
#include "game/tutorial/GuideModule.h"
#include "game/tutorial/TutorialPanels.h"
#include "game/ui/chat/ChatModuleMgr.h"
#include "game/ui/chat/ChatRedPacketPanel.h"
#include "game/ui/farm/FarmComponents.h"
#include "game/ui/main/MainComponents.h"
#include "game/ui/rewards/FloatRewardTable.h"
#include "game/ui/rewards/RewardComponents.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "game/ui/widgets/MainScreenOnTop.h"

namespace Tallowin::Game {
namespace {

// Purchases report to the analytics hub.
class HubPurchaseAnalytics final : public Morvik::IPurchaseAnalytics {
public:
    void Pay(const Morvik::TDPurchase& data) override { Hub()->Pay(data); }
    void CorvaneEvt_PurchaseRequest(const std::string& item, const std::string& order,
                                    const std::string& usd) override {
        Hub()->CorvaneEvt_PurchaseRequest(item, order, usd);
    }
    void CorvaneEvt_PurchaseSuccess(const std::string& item, const std::string& order,
                                    const std::string& usd) override {
        Hub()->CorvaneEvt_PurchaseSuccess(item, order, usd);
    }
    void CorvaneEvt_PurchaseCancel(const std::string& item, const std::string& order, const std::string& usd) override {
        Hub()->CorvaneEvt_PurchaseCancel(item, order, usd);
    }
    void CorvaneEvt_PurchaseFailed(const std::string& item, const std::string& order, const std::string& usd,
                                   const std::string& desc) override {
        Hub()->CorvaneEvt_PurchaseFailed(item, order, usd, desc);
    }

private:
    static Morvik::DataAnalysisMgr* Hub() { return Morvik::DataAnalysisMgr::S(); }
};

}  // namespace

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
    Morvik::SlotFills& fills = made.m_Fills;
    // A new run: a quit of an earlier game in this process is not this one's.
    Morvik::MonoSingleton::set_isApplicationQuit(false);
    engine::image_prefetch::start(runtime.application().package_path() / "Resources",
                                  engine::image_prefetch::default_cache_folder());

    // 1. Types made by name, lowest layer first.
    engine::register_engine_components();
    Morvik::RegisterSceneComponents();
    Morvik::RegisterResourceComponents();
    Morvik::RegisterDownloadRes();
    Morvik::RegisterUIComponents();
    Morvik::RegisterLocalisationComponents();
    Morvik::RegisterDialogPanels();
    Morvik::RegisterGuidePanels();
    Morvik::RegisterSmallPanels();
    Morvik::RegisterMeshModifierComponents();
    Morvik::RegisterShaderEffectComponents();
    Morvik::RegisterTransitionComponents();
    Morvik::RegisterSocialComponents();
    Morvik::RegisterDeviceDemoComponents();
    Morvik::RegisterRealNameComponents();
    Morvik::RegisterPurchaseComponents();
    Morvik::RegisterCashRewardComponents();
    Morvik::RegisterCreditPanelComponents();
    TipsMgr::RegisterComponents();
    RegisterGameUIComponents();
    RegisterChatComponents();
    RegisterChatRedPacketComponents();
    RegisterFarmComponents();
    RegisterRewardComponents();
    RegisterFarmPanels();
    RegisterMainComponents();
    RegisterMainPanels();
    RegisterTutorialComponents();
    RegisterStartPanelComponents();
    RegisterOnlineModule();            // the sign-in panel, its red packets' table and record
    Morvik::RegisterTongComponents();  // the apprentice network's panel
    Morvik::RegisterTongPanels();
    RegisterPersonalComponents();  // the personal centre, the head widgets, the apprentice button and dialog
    RegisterPersonalPanels();
    RegisterInvitationComponents();  // the invitation code panels
    RegisterInvitationPanels();
    RegisterWelfareModule();  // the welfare panel, its stages' table and record
    RegisterGiftModule();     // the gift redemption panels and their table
    RegisterAddressModule();  // the delivery address form, its pickers and its confirmation
    // The withdrawal panel, the daily check-in panel and its record.
    RegisterWithdrawModule();
    RegisterAdSettingsComponents();
    RegisterTaskComponents();
    RegisterWheelComponents();
    RegisterSignModule();  // the seven-day tasks, the phone-fee sign-in, their tables and panels
    Morvik::AdDisplayer::RegisterPanel();
    if (!Morvik::UIDataTable::Get(Morvik::EngineUI::ColorFadeTransition))
        Morvik::UIDataTable::AddPanelData(Morvik::EngineUI::ColorFadeTransition, typeid(Morvik::ColorFadeTransition),
                                          "Framework/ColorFadeTransition", true, 0);
    // The tables and records the start-up loads, owned by the farm and the orders.
    RegisterCropTables();
    RegisterOrderTable();
    RegisterChatTables();
    RegisterFloatRewardTable();
    RegisterTaskTables();
    RegisterWheelTable();
    FarmDataMgr::RegisterRecord();
    OrdersDataMgr::RegisterRecord();
    ChatDataMgr::RegisterRecord();  // after the orders, whose record the chat reads
    ChatModuleMgr::S()->Init();
    TaskDataMgr::RegisterRecord();
    TaskModuleMgr::S()->Init();  // the task panel
    fills.OnUndo([] {
        TableModule::ClearReaders();
        GameDataMgr::ResetInstance();
        GameDataModule::ResetInstance();  // the next game's modules fill its record slots again
    });

    // 2. The slots lower layers offer, filled by higher ones.
    // The core's configuration assets and relative reads go through the resource layer.
    fills.Fill<Morvik::IAssetLoaderFactory>(std::make_shared<Morvik::ResLoaderFactory>());
    fills.Fill<Morvik::IRelativeFileReader>(std::make_shared<Morvik::FileMgrReader>());
    fills.Fill<Morvik::IResCounter>(std::make_shared<Morvik::ResMgrCounter>());  // the memory monitor's counts
    // The UI layer: the language, its texts and table, and the toasts.
    fills.Fill<Morvik::ILanguageMgr>(Morvik::LocalisationLanguageMgr());
    fills.Fill<Morvik::ILanguageTexts>(Morvik::MakeLocalisationTexts());
    fills.Fill<Morvik::ITableLanguage>(Morvik::MakeLocalisationTableLanguage());
    fills.Fill<Morvik::IToastService>(std::make_shared<Morvik::FloatMessageToasts>());
    // The services: the analytics hub and the page-view logger (the data-analysis
    // manager while it lives), the purchases' reports to it, the remote
    // configuration, and the end of a run whose privacy policy was refused.
    fills.Fill<Morvik::IAnalyticsHub>(Morvik::DataAnalysisMgr::HubPort());
    fills.Fill<Morvik::IPanelEventLogger>(Morvik::DataAnalysisMgr::PanelLoggerPort());
    fills.Fill<Morvik::IPurchaseAnalytics>(std::make_shared<HubPurchaseAnalytics>());
    fills.Fill<Morvik::IGuideAnalytics>(std::make_shared<Morvik::GuideAnalyticsAdapter>());
    fills.Fill<Morvik::IRemoteConfigTable>(std::make_shared<Morvik::TDRemoteConfigView>());
    fills.Fill<Morvik::IRemoteConfigClients>(std::make_shared<GameRemoteConfigClients>());
    fills.Fill<Morvik::IRewardSdkService>(Morvik::RichOXMgr::Service());                 // the cash-reward SDK's start
    fills.Fill<Morvik::IOxSceneRows>(std::make_shared<OxSceneTableRows>());              // its scenes, from "ox_scene"
    fills.Fill<Morvik::IRemoteAdData>(std::make_shared<Morvik::AdRemoteData>());         // "ad_config" and its re-setup
    fills.Fill<Morvik::IAdRewardRecorder>(std::make_shared<Morvik::AdRewardCounter>());  // rewards per ad interface
    fills.Fill<Morvik::IAdDisplayService>(std::make_shared<Morvik::AdsDisplayService>());  // every advert's display
    fills.Fill<Morvik::IAdService>(std::make_shared<Morvik::AdsMgrStartup>());             // the ad manager's start
    fills.OnUndo([] { Morvik::AdsMgr::S()->Reset(); });
    fills.Fill<Morvik::IRunEnd>(std::make_shared<RefusalRunEnd>(runtime, made.m_EndedWithoutQuitWork));
    // The game: the tips, the toolkit button's taps counted by the global
    // listener, the credit manager and the player record it reads, the
    // order level, the rewarded videos counted, the flying effects' screens
    // and the buttons that hide while the player is steered.
    fills.Fill<ITipsService>(TipsMgr::Service());
    fills.Fill<Tobrik::IGlobalListener>(std::make_shared<GlobalListenerTaps>());
    fills.Fill<Morvik::ICreditLoginListener>(std::make_shared<GameplayLoginCallBack>());  // the login panel's answer
    fills.Fill<Morvik::ICreditPlayer>(std::make_shared<GameCreditPlayer>());           // withdrawals today, the limit
    fills.Fill<Morvik::ICreditTaskMgr>(std::make_shared<CreditTaskStart>());           // the credit missions
    fills.Fill<Morvik::ICreditWheelMgr>(std::make_shared<CreditWheelStart>());         // the prize wheel
    fills.Fill<Morvik::ICreditLadderMgr>(std::make_shared<CreditLadderStart>());       // the ladder withdrawals
    fills.Fill<Morvik::ICreditTongMgr>(std::make_shared<CreditTongStart>());           // the apprentice network
    fills.Fill<Morvik::ICreditShare>(std::make_shared<HubInviteShare>());              // the hub's share button
    fills.Fill<Morvik::ICreditEntryGate>(MakeCreditEntryGate());                       // when the hub's button shows
    fills.Fill<Morvik::ICreditJackpotPlayer>(std::make_shared<JackpotPlayerLevel>());  // the jackpot's level tasks
    fills.Fill<IOrderLevel>(std::make_shared<OrdersLevel>());
    fills.Fill<Morvik::IAdRewardListener>(std::make_shared<PlayerAdCount>());
    // The credit layer's pop-up for the server's words, and the game records
    // an account deletion resets.
    fills.Fill<Morvik::ICreditCommonPop>(std::make_shared<Morvik::CreditCommonPopOpener>());
    fills.Fill<Morvik::ICreditGameData>(std::make_shared<GameRecordsReset>());
    fills.Fill<IEffectsScene>(std::make_shared<GameEffectsScene>());
    fills.Fill<IGameplayControl>(std::make_shared<GameplayManagerControl>());
    fills.Fill<IMainScreenFocus>(MakeMainScreenFocus());      // the farm's idle finger waits under panels and tips
    fills.Fill<IServerCoinSubmits>(MakeServerCoinSubmits());  // the farm's red packets by the server-coin steps
    fills.Fill<IOnlineActivity>(MakeOnlineActivity());        // the online button starts the red packets' countdown
    fills.Fill<Morvik::IWelfareLadderStore>(MakeWelfareLadderStore());  // the welfare ladder's packets
    // The boost-alls the daily check-in counts.
    fills.Fill<IClockProgress>(MakeClockProgress());
    // The remote key/value settings: the game's handlers, the tips' close
    // interstitials and the activity switches of "ads_inter"; the credit
    // tables' texts.
    fills.Fill<Morvik::IGameRCHandlers>(std::make_shared<GameRCHandlers>());
    fills.Fill<ITipsHooks>(std::make_shared<AdsInterTipsHooks>());
    fills.Fill<IActivitySwitches>(std::make_shared<AdsInterActivitySwitches>());
    fills.Fill<ISignPopups>(MakeSignPopups());  // the main screen's seven-day and phone-fee buttons
    fills.Fill<Morvik::ICreditLanguageRows>(Morvik::CreditTableSetup::LanguageRows());
    fills.Fill<ITaskTips>(MakeTaskTips());  // the main screen's task badge

    // The platform's services and stand-ins, from the caller.
    for (const Morvik::SlotFill& fill : platform) fills.Fill(fill);

    // 3. Start steps, in the order they run. The first scene's loader object
    // starts the application manager, which makes the game manager: the logo
    // and the start process run side by side, the process running the start
    // nodes one after the other; when both have finished the records load and
    // the privacy and permission gate opens; when the services report the
    // permission step over, the gameplay steps run on the main thread.
    static constexpr StartStep kStartSteps[] = {
        StartStep::Node<InitEnvironmentNode>("InitEnvironmentNode"),
        StartStep::Node<LoadTableNode>("LoadTableNode"),
        StartStep::Node<InitModuleNode>("InitModuleNode"),
        StartStep::Node<LoginNode>("LoginNode"),
        StartStep::Gameplay("DataAnalysisMgr.AddWhiteListEvent",
                            [](GameMgr&) {
                                if (auto* hub = Morvik::DataAnalysisMgr::S())
                                    hub->AddWhiteListEvent("EmbedSDKAdapter", GameMgr::KeyBehaviourEvents());
                            }),
        StartStep::Gameplay("AdsMgr.RequestSplashAD", [](GameMgr&) { Morvik::AdsMgr::S()->RequestSplashAD(); }),
        StartStep::Gameplay("BuglyInitHandler.Init", [](GameMgr&) { Morvik::BuglyInitHandler::Init(); }),
        StartStep::Gameplay("GameplayMgr.InitGameplay",
                            [](GameMgr&) {
                                if (GameplayMgr* gameplay = GameplayMgr::S()) gameplay->InitGameplay();
                            }),
        StartStep::Gameplay("GuideModule.StartGuide",
                            [](GameMgr& game) {
                                if (auto* guide = game.GetModule<GuideModule>()) guide->StartGuide();
                            }),
        StartStep::Gameplay(
            "DataAnalysisMgr.CustomEvent channel",
            [](GameMgr&) {
                if (auto* hub = Morvik::DataAnalysisMgr::S())
                    hub->CustomEvent("channel",
                                     Morvik::AnalyticsParams{{"channel", Morvik::CustomExtensions::GetSDKChannel()}});
            }),
    };
    runtime.service<StartPlan>().Set(kStartSteps);  // the runtime's own: it goes with the runtime
    Morvik::LoadLanguageNow();                      // before the start-up, which picks the language
    // The credit login hands its user to the cash-reward SDK (until the credit module root does).
    auto cashRewardLogin = std::make_shared<CashRewardLogin>();
    cashRewardLogin->Start();
    fills.OnUndo([cashRewardLogin] { cashRewardLogin->Stop(); });
    if (firstScene)
        firstScene(runtime);
    else
        BuildGameFirstScene(runtime);
    return made;
}

}  // namespace Tallowin::Game
