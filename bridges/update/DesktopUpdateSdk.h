#pragma once
// Desktop stand-in for the in-app update SDK: a query runs on the SDK's own
// thread and finds nothing to update; the privacy mark is kept. Either call
// can be set to fail with a text, as a missing SDK class would.
#include <mutex>
#include <string>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/HostBridges.h"

namespace bridges {

class DesktopUpdateSdk final : public Morvik::IUpdateSdk {
public:
    DesktopUpdateSdk();

    bool QueryUpdate(std::string& error) override;
    bool SetPrivacyChecked(std::string& error) override;

    // Empty: the calls succeed.
    void SetFailure(std::string error);
    void Flush() { m_Thread.Flush(); }
    int QueriesRun() const;
    bool PrivacyChecked() const;

private:
    mutable std::mutex m_Mutex;
    std::string m_Failure;
    int m_Queries = 0;
    bool m_PrivacyChecked = false;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

}  // namespace bridges
