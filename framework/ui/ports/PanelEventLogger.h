#pragma once
// Where the panel manager reports panels opening and closing: the analytics
// layer fills the slot; until then the manager's own recorder keeps them.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

enum class PanelEventLogType : int { None = 0, Single = 1, LifeCircleSingle = 2, Repeat = 3, Mix = 4 };

class IPanelEventLogger {
public:
    virtual ~IPanelEventLogger() = default;
    virtual void LogPanelOpen(const std::string& name, PanelEventLogType eventType) = 0;
    virtual void LogPanelClose(const std::string& name, PanelEventLogType eventType) = 0;
};

using PanelEventLoggerSlot = ServiceSlot<IPanelEventLogger>;

}  // namespace Morvik
