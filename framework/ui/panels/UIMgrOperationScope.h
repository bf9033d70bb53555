#pragma once
// Keeps records that leave during a walk out of the pool until the outermost
// operation ends. Private to the UIMgr_*.cpp files.
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

class UIMgr::OperationScope {
public:
    explicit OperationScope(UIMgr& mgr) : m_Mgr(mgr) { ++m_Mgr.m_OperationDepth; }
    ~OperationScope() {
        if (--m_Mgr.m_OperationDepth == 0) m_Mgr.FlushRecycleList();
    }
    OperationScope(const OperationScope&) = delete;
    OperationScope& operator=(const OperationScope&) = delete;

private:
    UIMgr& m_Mgr;
};

}  // namespace Morvik
