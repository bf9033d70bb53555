/*
 * Keeps one text under a mutex; each set replaces it and counts as a copy, even when the text is
 * unchanged.
 */
#include "bridges/clipboard/DesktopClipboard.h"

namespace bridges {

void DesktopClipboard::setText(const std::string& text) {
    std::lock_guard lock(m_Mutex);
    m_Text = text;
    ++m_Copies;
}

std::string DesktopClipboard::getText() {
    std::lock_guard lock(m_Mutex);
    return m_Text;
}

int DesktopClipboard::CopyCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Copies;
}

}  // namespace bridges
