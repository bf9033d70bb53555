#pragma once
// The base of the game's red-point conditions: a subclass listens to its
// events in RegisterEvent() and tells its followers whether the red point
// shows. Followers may be added and removed from any thread; they are called
// on the thread that notifies, in the order they were added.
#include <memory>
#include <mutex>
#include <utility>

#include "framework/core/events/Run.h"

namespace Tallowin::Game {

class RedPointChecker {
public:
    using Follower = Morvik::Run<bool>;

    RedPointChecker() = default;
    virtual ~RedPointChecker() = default;
    RedPointChecker(const RedPointChecker&) = delete;
    RedPointChecker& operator=(const RedPointChecker&) = delete;

    // Construct through this so the subclass's RegisterEvent runs once it is whole.
    template <typename T, typename... A>
    static std::unique_ptr<T> Create(A&&... args) {
        auto checker = std::make_unique<T>(std::forward<A>(args)...);
        static_cast<RedPointChecker*>(checker.get())->RegisterEvent();
        return checker;
    }

    void RegisterFollower(const Follower& follower);
    void UnRegisterFollower(const Follower& follower);
    void NotifyFollower(bool isShow);
    int followerCount() const;

protected:
    virtual void RegisterEvent() {}

private:
    mutable std::mutex m_Lock;
    Follower ActionList;
};

}  // namespace Tallowin::Game
