/*
 * Starts the log copy and, with screen output, the memory monitor, unless the configuration is in
 * release mode; either tool is skipped when its singleton is unavailable.
 */
#include "framework/core/debug/DebugTools.h"

#include "framework/core/debug/DebugLogger.h"
#include "framework/core/debug/MemoryMgr.h"

namespace Morvik {

void StartDebugTools(const AppConfig& config) {
    if (config.appMode() == APP_MODE::ReleaseMode) return;
    if (DebugLogger* logger = DebugLogger::S())
        logger->InitDebuggerLog(config.dumpPath(), config.dumpToFile(), config.dumpToScreen());
    if (config.dumpToScreen())
        if (MemoryMgr* memory = MemoryMgr::S()) memory->Init();
}

}  // namespace Morvik
