/*
 * Sends a scene object along its waypoint path from time to time and turns a tap on it into a
 * reward tip. Update decides when a trip starts, using m_Times and m_Interval as its clock. Awake
 * pauses the mover because Update takes a paused mover as free for a new trip.
 */
#include "game/ui/rewards/FlotageCtrl.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "framework/core/helpers/RandomHelper.h"
#include "game/core/ports/TipsService.h"
#include "game/orders/OrdersData.h"

namespace Tallowin::Game {

namespace {
double Now() { return engine::Runtime::get().clock().time(); }

// The order level, 0 while the order record is not loaded.
int OrderLevel() {
    const OrdersData* orders = OrdersDataMgr::data();
    return orders ? orders->targetOrderLevel : 0;
}
}  // namespace

void FlotageCtrl::Awake() {
    if (engine::WaypointFollower* mover = m_Mover.get()) {
        mover->pause();
        mover->point_reached().add_listener([this](int index) { OnPointReached(index); }, this);
        mover->finished().add_listener([this] { OnMoveFinished(); }, this);
    }
    if (engine::Button* button = m_BtnRocket.get()) button->on_click().add_listener([this] { OnClickBtn(); }, this);
    m_Times = Now();
}

void FlotageCtrl::OnDestroy() {
    if (engine::WaypointFollower* mover = m_Mover.get()) {
        mover->point_reached().remove_listeners(this);
        mover->finished().remove_listeners(this);
    }
    if (engine::Button* button = m_BtnRocket.get()) button->on_click().remove_listeners(this);
}

void FlotageCtrl::Update() {
    const double now = Now();
    // A low order level leaves m_Times alone, so the wait runs on and a trip can start on the
    // first update after the level reaches 2.
    if (now - m_Times <= m_Interval || OrderLevel() <= 1) return;
    m_Times = now;
    // Drawn even if the mover is still under way; that turn is then skipped.
    m_Interval = Morvik::RandomHelper::Range(30, 40);
    if (engine::WaypointFollower* mover = m_Mover.get(); mover && mover->is_paused()) StartMove();
}

void FlotageCtrl::StartMove() {
    engine::WaypointFollower* mover = m_Mover.get();
    if (!mover) return;
    mover->resume();
    mover->restart();
}

void FlotageCtrl::OnClickBtn() {
    GameTips::ShowSingleTipsMsg({TipsType::RandomReward});
    if (engine::WaypointFollower* mover = m_Mover.get()) mover->pause();
    // The wait restarts with the interval already drawn: at 34, a tap at 100 s allows the next
    // trip just after 134 s.
    m_Times = Now();
    transform().set_local_position({-10000, 10000, 10000});
}

engine::FieldTable FlotageCtrl::Fields() {
    return {engine::field("m_Mover", &FlotageCtrl::m_Mover), engine::field("m_BtnRocket", &FlotageCtrl::m_BtnRocket)};
}

}  // namespace Tallowin::Game
