/*
 * Passes tip requests to the installed tip service, and owns the slot type privately so that other
 * code installs and removes the service through GameTips.
 */
#include "game/core/ports/TipsService.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

namespace {

using Slot = Morvik::ServiceSlot<ITipsService>;

std::shared_ptr<ITipsService> Service(const Morvik::EventParams& msg) {
    std::shared_ptr<ITipsService> service = Slot::Get();
    if (!service) {
        // The pointer form of any_cast gives null instead of throwing when the first argument is
        // not a TipsType, so an odd request is still logged.
        const TipsType* type = msg.empty() ? nullptr : std::any_cast<TipsType>(&msg[0]);
        Morvik::Log::w("GameTips: no tip system, dropped {0}",
                       type ? std::string(Morvik::EnumName(*type)) : std::string("a request"));
    }
    return service;
}

}  // namespace

void GameTips::ShowTipsMsg(const Morvik::EventParams& msg) {
    if (auto service = Service(msg)) service->ShowTipsMsg(msg);
}

bool GameTips::ShowSingleTipsMsg(const Morvik::EventParams& msg) {
    auto service = Service(msg);
    // False also covers a dropped request.
    return service && service->ShowSingleTipsMsg(msg);
}

void GameTips::Recycle(TipsType type) {
    // Reads the slot directly, so recycling without a service stays silent.
    if (auto service = Slot::Get()) service->Recycle(type);
}

void GameTips::Install(std::shared_ptr<ITipsService> service) { Slot::Install(std::move(service)); }

void GameTips::Uninstall(const ITipsService* service) { Slot::Uninstall(service); }

}  // namespace Tallowin::Game
