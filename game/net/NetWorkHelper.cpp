/*
 * Answers each reachability question by asking the running application afresh, with nothing
 * cached; while there is no current runtime the state counts as NotReachable, so IsNotNetwork
 * returns true and the other two return false.
 */
#include "game/net/NetWorkHelper.h"

#include "engine/scene/Runtime.h"

namespace Tallowin::Game {

namespace {
engine::NetworkReachability Reachability() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->application().internet_reachability() : engine::NetworkReachability::NotReachable;
}
}  // namespace

bool NetWorkHelper::IsNotNetwork() { return Reachability() == engine::NetworkReachability::NotReachable; }

bool NetWorkHelper::IsWifiNetwork() { return Reachability() == engine::NetworkReachability::ViaLocalAreaNetwork; }

bool NetWorkHelper::IsReachableViaCarrierDataNetwork() {
    return Reachability() == engine::NetworkReachability::ViaCarrierDataNetwork;
}

}  // namespace Tallowin::Game
