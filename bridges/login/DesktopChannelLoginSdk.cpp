/*
 * Plays a login SDK whose outcomes are scripted and whose events are raised from its own thread.
 * Login, Logout and Exit first record the call, then pass a small function to Answer, which posts
 * it and applies it to the subscribers. Init and SubmitUserInfo only record. RaiseExchange and
 * RaiseExit raise events without a recorded call.
 */
#include "bridges/login/DesktopChannelLoginSdk.h"

namespace bridges {

DesktopChannelLoginSdk::DesktopChannelLoginSdk() : m_Thread("channel-login-sdk") {}

template <typename F>
void DesktopChannelLoginSdk::Answer(F raise) {
    m_Thread.Post([this, raise] {
        std::vector<Events> subscribers;
        {
            std::lock_guard lock(m_Mutex);
            if (!m_Thread.IsCurrent()) m_OffMainThread = false;
            // The list is copied when the task runs, not when it is posted, so someone who
            // subscribes in between still gets the event. Raising from the copy, outside the lock,
            // lets a handler call back into this object without deadlocking on the mutex.
            subscribers = m_Subscribers;
        }
        for (const Events& events : subscribers) raise(events);
    });
}

void DesktopChannelLoginSdk::Init(bool bind) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(bind ? "init:bind" : "init");
}

void DesktopChannelLoginSdk::Subscribe(Events events) {
    std::lock_guard lock(m_Mutex);
    m_Subscribers.push_back(std::move(events));
}

void DesktopChannelLoginSdk::Login() {
    // This guest success is the default, used when no scripted outcome is waiting.
    std::pair<int, std::optional<Morvik::ChannelLoginResult>> outcome{
        LOGIN_SUCCESS, Morvik::ChannelLoginResult{"desktop-guest", "农场游客", "desktop-token", ""}};
    {
        std::lock_guard lock(m_Mutex);
        m_Calls.push_back("login");
        if (!m_LoginScript.empty()) {
            // Scripted outcomes are used up in order, one for each login. After one scripted
            // failure, the first login fails and the second succeeds as the guest.
            outcome = m_LoginScript.front();
            m_LoginScript.pop_front();
        }
    }
    Answer([outcome](const Events& e) {
        if (e.onLogin) e.onLogin(outcome.first, outcome.second);
    });
}

void DesktopChannelLoginSdk::Logout() {
    {
        std::lock_guard lock(m_Mutex);
        m_Calls.push_back("logout");
    }
    Answer([](const Events& e) {
        if (e.onLogout) e.onLogout();
    });
}

void DesktopChannelLoginSdk::Exit() {
    int type = EXIT_GAME;
    {
        std::lock_guard lock(m_Mutex);
        m_Calls.push_back("exit");
        // The type is fixed at the time of the call, so a later SetExitType does not alter an exit
        // already posted.
        type = m_ExitType;
    }
    RaiseExit(type);
}

void DesktopChannelLoginSdk::SubmitUserInfo(const std::string& roleJson) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back("submit");
    m_Roles.push_back(roleJson);
}

void DesktopChannelLoginSdk::ScriptLogin(int code, std::optional<Morvik::ChannelLoginResult> result) {
    std::lock_guard lock(m_Mutex);
    // The result may be absent, and it reaches onLogin that way, so handlers must check it before
    // use.
    m_LoginScript.emplace_back(code, std::move(result));
}

void DesktopChannelLoginSdk::SetExitType(int type) {
    std::lock_guard lock(m_Mutex);
    m_ExitType = type;
}

void DesktopChannelLoginSdk::RaiseExchange(bool success, std::optional<Morvik::ChannelLoginResult> result) {
    Answer([success, result](const Events& e) {
        if (e.onExchange) e.onExchange(success, result);
    });
}

void DesktopChannelLoginSdk::RaiseExit(int type) {
    Answer([type](const Events& e) {
        if (e.onExit) e.onExit(type);
    });
}

std::vector<std::string> DesktopChannelLoginSdk::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

std::vector<std::string> DesktopChannelLoginSdk::SubmittedRoles() const {
    std::lock_guard lock(m_Mutex);
    return m_Roles;
}

bool DesktopChannelLoginSdk::AnsweredOffMainThread() const {
    std::lock_guard lock(m_Mutex);
    return m_OffMainThread;
}

}  // namespace bridges
