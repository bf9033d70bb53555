#include "framework/services/startup/AndroidMgr.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "framework/core/log/Log.h"
#include "framework/services/ports/SupportBridges.h"

namespace Morvik {

std::string AndroidMgr::GetAndroidID() {
    std::shared_ptr<IHostActivity> host = HostActivitySlot::Get();
    if (!host) {
        Log::w("AndroidMgr: no host activity");
        return {};
    }
    std::string error;
    std::optional<std::string> id = host->GetSecureSetting("android_id", error);
    if (!id) {
        Log::w("AndroidMgr: android_id is not readable: " + error);
        return {};
    }
    return *id;
}

void AndroidMgr::ShowOppoMore() {
    std::shared_ptr<IOppoHelperFactory> factory = OppoHelperSlot::Get();
    if (!factory) {
        Log::w("AndroidMgr: no OPPO store helper");
        return;
    }
    if (auto helper = factory->Create()) helper->ShowMore();
}

void AndroidMgr::ShowOppoExit() {
    std::shared_ptr<IOppoHelperFactory> factory = OppoHelperSlot::Get();
    if (!factory) {
        Log::w("AndroidMgr: no OPPO store helper");
        return;
    }
    std::shared_ptr<IHostActivity> host = HostActivitySlot::Get();
    if (auto helper = factory->Create()) helper->ShowExit(host.get());
}

void AndroidMgr::test() {
    nlohmann::json map = {{"test01", "test01111"}, {"test02", "test0222"}};
    nlohmann::json back = nlohmann::json::parse(map.dump(), nullptr, false);
    std::optional<std::string> test01;
    if (back.is_object() && back.contains("test01") && back["test01"].is_string())
        test01 = back["test01"].get<std::string>();
    Log::e(std::string(test01 ? "false" : "true"));
    if (test01) Log::e("clas.test01  =  " + *test01);
}

}  // namespace Morvik
