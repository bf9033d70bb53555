#include "framework/core/persistence/GGlobalFunPaths.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/EncryptUtil.h"

namespace Morvik {
namespace {

enum class PlatformKind { Desktop, IPhone, Android };

PlatformKind Kind(const engine::Application& application) {
    if (application.platform() == "IPhonePlayer") return PlatformKind::IPhone;
    if (application.platform() == "Android") return PlatformKind::Android;
    return PlatformKind::Desktop;
}

}  // namespace

std::string GGlobalFunPaths::GetWritePath() {
    const engine::Application& application = engine::Runtime::get().application();
    std::string path = application.persistent_data_path().string() + "/";
    if (Kind(application) == PlatformKind::Desktop) {
        std::error_code ec;
        std::filesystem::create_directories(application.persistent_data_path(), ec);
        if (ec) Log::e("GetWritePath: cannot create {0}: {1}", path, ec.message());
    }
    return path;
}

std::string GGlobalFunPaths::GetInsidePath() {
    const engine::Application& application = engine::Runtime::get().application();
    std::string package = application.package_path().string();
    switch (Kind(application)) {
        case PlatformKind::IPhone: return package + "/";
        case PlatformKind::Android: return package + "!/assets/";
        case PlatformKind::Desktop: break;
    }
    return "file://" + package + "/";
}

std::string GGlobalFunPaths::GetPlatform() {
    switch (Kind(engine::Runtime::get().application())) {
        case PlatformKind::IPhone: return "ios";
        case PlatformKind::Android: return "android";
        case PlatformKind::Desktop: break;
    }
    return "window";
}

std::string GGlobalFunPaths::GetDeviceCode() {
    std::ifstream in("/etc/machine-id");
    std::string machine;
    std::getline(in, machine);
    if (machine.empty()) {
        Log::w("GetDeviceCode: this machine has no machine id");
        return {};
    }
    return EncryptUtil::Sha256(machine + "/" + engine::Runtime::get().application().identifier()).substr(0, 32);
}

}  // namespace Morvik
