/*
 * Forwards each query to the Android helper service, with one shared lookup that reports when the
 * service is absent.
 */
#include "game/core/util/MobrainHelper.h"

#include "framework/core/log/Log.h"
#include "framework/services/ports/AndroidMobrainHelper.h"

namespace Tallowin::Game {
namespace {

// The slot is read on every call, so a helper installed later is picked up. The shared pointer
// keeps it alive during the query.
std::shared_ptr<Morvik::IAndroidMobrainHelper> Helper() {
    std::shared_ptr<Morvik::IAndroidMobrainHelper> helper = Morvik::AndroidMobrainHelperSlot::Get();
    if (!helper) Morvik::Log::e(">>>>>>>>>>mobrain helper not found.");
    return helper;
}

}  // namespace

float MobrainHelper::GetPreEcpm(const std::map<std::string, std::string>& extras) {
    auto helper = Helper();
    return helper ? helper->getPreEcpm(extras) : 0.0f;
}

std::optional<std::string> MobrainHelper::GetAdNetworkRitId(const std::map<std::string, std::string>& extras) {
    auto helper = Helper();
    return helper ? helper->getAdNetworkRitId(extras) : std::nullopt;
}

}  // namespace Tallowin::Game
