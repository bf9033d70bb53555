#pragma once
// Desktop stand-in for the crash reporter: it starts on its own thread, as
// the SDK does, and remembers how it was started.
#include <mutex>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/HostBridges.h"

namespace bridges {

class DesktopCrashReporter final : public Morvik::ICrashReporter {
public:
    DesktopCrashReporter();

    void SetDebugMode(bool debug) override;
    void Start(const std::string& appId) override;

    void Flush() { m_Thread.Flush(); }
    bool DebugMode() const;
    // The application ids of every start, in order.
    std::vector<std::string> Starts() const;

private:
    mutable std::mutex m_Mutex;
    bool m_Debug = false;
    std::vector<std::string> m_Starts;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

}  // namespace bridges
