/*
 * Chooses the display title from the host's custom mark; any mark other than "rir", even an empty
 * one, gives the default.
 */
#include "game/core/base/Define.h"

#include "framework/services/startup/HostActivityMgr.h"

namespace Tallowin::Game {

std::string Define::ProductNameFor(std::string_view customMark) {
    return customMark == "rir" ? "芦汀云集社" : "晴禾小筑";
}

std::string Define::PRODUCT_NAME() { return ProductNameFor(Morvik::HostActivityMgr::S()->GetCustomMark()); }

}  // namespace Tallowin::Game
