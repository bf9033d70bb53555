/*
 * Guards one follower list with a mutex and calls a copy of it outside the lock, so a change made
 * during a notification counts from the next one.
 */
#include "game/ui/widgets/RedPointChecker.h"

namespace Tallowin::Game {

void RedPointChecker::RegisterFollower(const Follower& follower) {
    std::lock_guard lock(m_Lock);
    ActionList += follower;
}

void RedPointChecker::UnRegisterFollower(const Follower& follower) {
    std::lock_guard lock(m_Lock);
    ActionList -= follower;
}

void RedPointChecker::NotifyFollower(bool isShow) {
    Follower snapshot;
    {
        std::lock_guard lock(m_Lock);
        // A follower removed after this copy still gets this one call.
        snapshot = ActionList;
    }
    // Outside the lock: a follower may register or unregister.
    if (snapshot) snapshot(isShow);
}

int RedPointChecker::followerCount() const {
    std::lock_guard lock(m_Lock);
    return ActionList.count();
}

}  // namespace Tallowin::Game
