#pragma once
// The one way every layer asks for a tip. The tip system fills the slot in
// the composition root; until it does, a request is logged and dropped.
#include <memory>

#include "framework/core/events/EventSystem.h"
#include "game/core/base/TipsType.h"

namespace Tallowin::Game {

class ITipsService {
public:
    virtual ~ITipsService() = default;
    virtual void ShowTipsMsg(const Morvik::EventParams& msg) = 0;
    virtual bool ShowSingleTipsMsg(const Morvik::EventParams& msg) = 0;
    virtual void Recycle(TipsType type) = 0;
};

// What farm, orders and panels call to open or close a tip.
class GameTips {
public:
    // Always a new tip on top.
    static void ShowTipsMsg(const Morvik::EventParams& msg);
    // At most one tip of the kind; true when the host was already open.
    static bool ShowSingleTipsMsg(const Morvik::EventParams& msg);
    static void Recycle(TipsType type);

    static void Install(std::shared_ptr<ITipsService> service);
    static void Uninstall(const ITipsService* service);
};

}  // namespace Tallowin::Game
