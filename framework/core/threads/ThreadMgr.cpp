#include "framework/core/threads/ThreadMgr.h"

#include "engine/scene/Runtime.h"
#include "framework/core/threads/MainThreadHandler.h"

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
