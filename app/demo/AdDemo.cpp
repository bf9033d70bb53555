/*
 * Stages a rewarded advert and a banner on the desktop mediation SDK, for two demo names that
 * share one path. The ad tables are parsed first, then the reward units are scripted, the
 * presenters set and the ad manager started, while a frame hook asks for the adverts later. The
 * names differ in whether the reward units ever become ready and whether a presenter is set for
 * them.
 */
#include "app/demo/AdDemo.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "app/demo/TestPanel.h"
#include "bridges/ad_mediation/DesktopAdOverlay.h"
#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "framework/ads/AdDisplayer.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/tables/TDAdConfig.h"
#include "framework/ads/tables/TDAdPlacement.h"
#include "framework/core/log/Log.h"

namespace Tallowin::App {
namespace {

// A file that cannot be opened gives empty bytes, since the stream iterators then compare equal at
// once.
Morvik::TableBytes ReadTable(engine::Runtime& runtime, std::string_view name) {
    std::ifstream in(runtime.application().package_path() / "config" / (std::string(name) + ".txt"), std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool start_ad_demo(engine::Runtime& runtime, std::string_view what) {
    if (what != "ad-wait" && what != "ad-overlay") return false;
    auto sdk = std::dynamic_pointer_cast<bridges::DesktopMediationSdk>(Morvik::MediationSdkSlot::Get());
    if (!sdk) {
        Morvik::Log::e("ad demo: no mediation stand-in");
        // True means the name was one of these demos, even though it could not start.
        return true;
    }
    const bool wait = what == "ad-wait";
    Morvik::TestPanel::ShowDemo();
    Morvik::AdDisplayer::RegisterPanel();
    Morvik::TableBytes config = ReadTable(runtime, Morvik::TDAdConfigTable::FILE_NAME);
    Morvik::TableBytes placements = ReadTable(runtime, Morvik::TDAdPlacementTable::FILE_NAME);
    if (!Morvik::TDAdConfigTable::Parse(&config) || !Morvik::TDAdPlacementTable::Parse(&placements)) {
        Morvik::Log::e("ad demo: the ad tables do not read");
        return true;
    }
    for (const auto& row : Morvik::TDAdConfigTable::GetAdDataByInterface("Reward0"))
        sdk->ScriptUnit(row->unitID(), {.loadDelay = 0, .neverReady = wait});
    // Units that never become ready have nothing to present; the banner is asked for in both
    // demos, so its view presenter is set in both.
    if (!wait) sdk->SetPresenter(bridges::DesktopAdOverlay::Presenter());
    sdk->SetViewPresenter(bridges::DesktopAdOverlay::ViewPresenter());
    Morvik::AdsMgr* ads = Morvik::AdsMgr::S();
    ads->Init();
    ads->InitAllAdData();
    ads->PreloadAllAd();
    // The waterfall's first load comes one period after the preload; the request follows it.
    auto frame = std::make_shared<int>(0);
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame] {
        // The count goes on past 200, so the body runs on the 200th call alone.
        if (++*frame != 200) return;
        // A banner at the foot of the screen, under the advert's road.
        if (auto banner = Morvik::AdsMgr::S()->GetAdInterface("Banner0")) {
            banner->set_adPosition(Morvik::AdPosition::Bottom);
            banner->ShowAd("");
        }
        auto builder = Morvik::AdDisplayer::Builder();
        builder->SetPlacementID("MainReward").SetForceShow(true);
        builder->Show("ad_demo");
    });
    return true;
}

}  // namespace Tallowin::App
