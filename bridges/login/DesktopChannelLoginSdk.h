#pragma once
// Desktop stand-in for the channel login SDK: every call is recorded, and
// the answers (a log-in's code and user, a log-out, an exit of either type)
// come from the SDK's own thread, as the real one's do. A log-in answers
// with the scripted outcome; the default is a successful guest account.
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/ChannelLoginSdk.h"

namespace bridges {

class DesktopChannelLoginSdk final : public Morvik::IChannelLoginSdk {
public:
    DesktopChannelLoginSdk();

    void Init(bool bind) override;
    void Subscribe(Events events) override;
    void Login() override;
    void Logout() override;
    void Exit() override;
    void SubmitUserInfo(const std::string& roleJson) override;

    // The answer of the next log-ins, in order; once used up, the default.
    void ScriptLogin(int code, std::optional<Morvik::ChannelLoginResult> result);
    // What Exit answers with (EXIT_GAME unless set).
    void SetExitType(int type);
    // Events the channel raises by itself.
    void RaiseExchange(bool success, std::optional<Morvik::ChannelLoginResult> result);
    void RaiseExit(int type);

    void Flush() { m_Thread.Flush(); }
    std::vector<std::string> Calls() const;
    std::vector<std::string> SubmittedRoles() const;
    // True when every answer so far left from the SDK's own thread.
    bool AnsweredOffMainThread() const;

private:
    template <typename F>
    void Answer(F raise);

    mutable std::mutex m_Mutex;
    std::vector<Events> m_Subscribers;
    std::deque<std::pair<int, std::optional<Morvik::ChannelLoginResult>>> m_LoginScript;
    std::vector<std::string> m_Calls;
    std::vector<std::string> m_Roles;
    int m_ExitType = EXIT_GAME;
    bool m_OffMainThread = true;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

}  // namespace bridges
