#pragma once
// Desktop stand-in for the native Android toast: like the real one it is
// shown on the platform's UI thread (here the stand-in's own thread); it
// records the text and writes it to the log.
#include <mutex>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/core/ports/NativeToast.h"

namespace bridges {

class DesktopNativeToast final : public Morvik::INativeToast {
public:
    DesktopNativeToast();

    void ShowToast(const std::string& text) override;

    std::vector<std::string> Shown() const;
    void Flush() { m_Thread.Flush(); }

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Shown;
    BridgeThread m_Thread;
};

}  // namespace bridges
