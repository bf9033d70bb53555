/*
 * Holds reports in arrival order up to the limit, so OpenCount covers the opens still held, not
 * all ever reported.
 */
#include "framework/ui/panels/PanelEventRecorder.h"

namespace Morvik {

int PanelEventRecorder::OpenCount(const std::string& name) const {
    int count = 0;
    for (const Entry& e : m_Entries)
        if (e.open && e.name == name) ++count;
    return count;
}

void PanelEventRecorder::Add(Entry entry) {
    if (m_Entries.size() >= MAX_ENTRIES) m_Entries.erase(m_Entries.begin());
    m_Entries.push_back(std::move(entry));
}

}  // namespace Morvik
