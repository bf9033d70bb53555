/*
 * Feeds a built-in app list to the app configuration table and opens the cross-promotion panel
 * from a frame hook, so the panel can be seen without a remote list.
 */
#include "app/demo/CrossPromotionDemo.h"

#include <memory>
#include <mutex>
#include <string>

#include "framework/resources/tables/TDAppConfig.h"
#include "framework/services/remote/CrossExtension.h"
#include "framework/ui/panels/UIMgr.h"

namespace Tallowin::App {
namespace {

// The makers' other apps, as the remote app list would name them.
constexpr const char* kSampleAppList =
    "id\tvalue\nstring\tstring\nId\tValue\n"
    "com.tallowin.fish\tAndroid\ncom.tallowin.fish.name\t欢乐钓鱼\ncom.tallowin.fish.desc\t湖边钓鱼领红包\n"
    "com.tallowin.fish.download_android\thttps://fish.example.com/get\n"
    "com.tallowin.cook\tAndroid\ncom.tallowin.cook.name\t开心厨房\ncom.tallowin.cook.desc\t做美食，接订单\n"
    "com.tallowin.pets\tUniversal\ncom.tallowin.pets.name\t萌宠乐园\ncom.tallowin.pets.desc\t领养小猫小狗\n"
    "com.tallowin.fruit\tAndroid\ncom.tallowin.fruit.name\t水果消消乐\ncom.tallowin.fruit.desc\t三消闯关拿奖励\n";

}  // namespace

void ShowCrossPromotionDemo(engine::Runtime& runtime) {
    static std::once_flag once;
    // The demo may be shown more than once, but the component types are registered a single time
    // per process.
    std::call_once(once, [] { Morvik::RegisterSocialComponents(); });
    Morvik::CrossExtensionPanel::RegisterPanel();
    const std::string text = kSampleAppList;
    Morvik::TableBytes bytes(text.begin(), text.end());
    // Rows already in the table are kept, so the sample is used only when there are none. The
    // parse result is ignored, and the panel is opened all the same.
    if (Morvik::TDAppConfigTable::count() == 0) (void)Morvik::TDAppConfigTable::Parse(&bytes);
    Morvik::TDAppConfigTable::Reset();
    auto frame = std::make_shared<int>(0);
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame] {
        if (++*frame == 2) Morvik::UIMgr::S()->OpenPanel(Morvik::CrossExtensionPanel::UIID);
    });
}

}  // namespace Tallowin::App
