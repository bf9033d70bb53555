#pragma once
// Desktop stand-in for the Android clipboard plug-in: keeps the text, as the
// system clipboard would, and counts the copies.
#include <mutex>
#include <string>

#include "framework/services/device/UniClipboard.h"

namespace bridges {

class DesktopClipboard final : public Morvik::IClipboardPlugin {
public:
    void setText(const std::string& text) override;
    std::string getText() override;
    int CopyCount() const;

private:
    mutable std::mutex m_Mutex;
    std::string m_Text;
    int m_Copies = 0;
};

}  // namespace bridges
