#pragma once
// Desktop stand-in for the game's Android host activity. Calls that the
// activity runs for itself (starting the crash reporter, reporting a
// conversion point) run on its own thread, as on Android; the getters answer
// at once from values set by start-up or a test.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/HostBridges.h"

namespace bridges {

class DesktopHostActivity final : public Morvik::IHostActivity {
public:
    DesktopHostActivity();

    void InitBugly() override;
    void ReportGdtPoint(const std::string& point) override;
    std::string GetCustomMark() override;
    std::optional<std::string> GetSecureSetting(const std::string& name, std::string& error) override;

    void SetCustomMark(std::string mark);
    // A setting that is not set reads as unreadable.
    void SetSecureSetting(const std::string& name, std::string value);

    // Waits until every call posted so far has run.
    void Flush() { m_Thread.Flush(); }
    std::vector<std::string> ReportedPoints() const;
    int InitBuglyCount() const;
    // True when every posted call ran on the activity's own thread.
    bool RanOnOwnThread() const;

private:
    mutable std::mutex m_Mutex;
    std::string m_CustomMark;
    std::map<std::string, std::string> m_SecureSettings;
    std::vector<std::string> m_Points;
    int m_InitBugly = 0;
    bool m_OffThread = false;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

}  // namespace bridges
