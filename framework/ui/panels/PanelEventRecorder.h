#pragma once
// Fills the panel manager's logger slot until the analytics hub installs
// itself there: keeps the reports, so they can be read back.
#include <string>
#include <vector>

#include "framework/ui/panels/UIDefine.h"

namespace Morvik {

class PanelEventRecorder : public IPanelEventLogger {
public:
    struct Entry {
        bool open = true;
        std::string name;
        PanelEventLogType eventType = PanelEventLogType::None;
    };

    // The oldest are dropped beyond this many.
    static constexpr std::size_t MAX_ENTRIES = 256;

    void LogPanelOpen(const std::string& name, PanelEventLogType eventType) override { Add({true, name, eventType}); }
    void LogPanelClose(const std::string& name, PanelEventLogType eventType) override { Add({false, name, eventType}); }

    const std::vector<Entry>& entries() const { return m_Entries; }
    int OpenCount(const std::string& name) const;
    void Clear() { m_Entries.clear(); }

private:
    void Add(Entry entry);
    std::vector<Entry> m_Entries;
};

}  // namespace Morvik
