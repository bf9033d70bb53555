/*
 * Binds the main-thread queue and creates the worker handler; the main-thread handler object is
 * requested only while an engine runtime exists, so Init repeats that step.
 */
#include "framework/core/ThreadMgr.h"

#include "engine/Runtime.h"
#include "framework/core/MainThreadHandler.h"

namespace Morvik {

void ThreadMgr::OnSingletonInit() {
    m_MainThread = &MainThreadHandler::Queue();
    if (engine::Runtime::current()) MainThreadHandler::S();
    m_WorkThread = std::make_unique<ThreadHandler>("WorkThread");
}

void ThreadMgr::Init() {
    if (engine::Runtime::current()) MainThreadHandler::S();
}

}  // namespace Morvik
