#include "framework/resources/downloads/ResUpdateMgr.h"

#include "framework/core/log/Log.h"
#include "framework/resources/downloads/WWWDownloader.h"

namespace Morvik {

ResPackageHandler* ResUpdateMgr::ResPackageWrap::handler() {
    if (!m_Handler) m_Handler = std::make_unique<ResPackageHandler>(m_Package);
    return m_Handler.get();
}

void ResUpdateMgr::AddPackage(const ResPackage* package, PackageListener l) {
    if (!package) return;
    m_UpdatePackageList.push_back(std::make_unique<ResPackageWrap>(*package, std::move(l)));
}

void ResUpdateMgr::Clear() {
    m_UpdatePackageList.clear();
    m_OnCheckUpdateListener = Run<bool>();
    m_OnUpdateListener = Run<bool>();
    m_IsUpdateing = false;
    m_UpdateIndex = -1;
}

void ResUpdateMgr::CheckUpdate(Run<bool> checkResultListener) {
    if (m_IsUpdateing) {
        Log::w("ResUpdateMgr is Working.");
        checkResultListener(false);
        return;
    }
    m_OnCheckUpdateListener = std::move(checkResultListener);
    m_IsUpdateing = true;
    m_CheckFinishCount = 0;
    if (m_UpdatePackageList.empty()) {
        OnPackageCheckFinish(nullptr);
        return;
    }
    // The list may not change while handlers answer (they may answer at once).
    const std::size_t count = m_UpdatePackageList.size();
    for (std::size_t i = 0; i < count; ++i)
        m_UpdatePackageList[i]->handler()->CheckUpdateList(
            ResPackageHandler::Listener(this, &ResUpdateMgr::OnPackageCheckFinish));
}

void ResUpdateMgr::OnPackageCheckFinish(ResPackageHandler* handler) {
    if (handler) ++m_CheckFinishCount;
    if (m_CheckFinishCount < static_cast<int>(m_UpdatePackageList.size())) return;
    m_IsUpdateing = false;
    Run<bool> listener = std::move(m_OnCheckUpdateListener);
    m_OnCheckUpdateListener = Run<bool>();
    listener(needUpdate());
}

void ResUpdateMgr::StartUpdate(Run<bool> updateResultListener) {
    if (m_IsUpdateing) {
        Log::w("ResUpdateMgr is Working.");
        updateResultListener(false);
        return;
    }
    m_OnUpdateListener = std::move(updateResultListener);
    m_IsUpdateing = true;
    if (!needUpdate()) {
        FinishUpdate();
        return;
    }
    m_UpdateIndex = -1;
    UpdateNextPackage();
}

void ResUpdateMgr::UpdateNextPackage() {
    while (++m_UpdateIndex < static_cast<int>(m_UpdatePackageList.size())) {
        ResPackageHandler* handler = m_UpdatePackageList[static_cast<std::size_t>(m_UpdateIndex)]->handler();
        if (!handler->needUpdate()) continue;
        handler->StartUpdate(ResPackageHandler::Listener(this, &ResUpdateMgr::OnPackageUpdateFinish));
        return;
    }
    FinishUpdate();
}

void ResUpdateMgr::OnPackageUpdateFinish(ResPackageHandler* handler) {
    if (m_UpdateIndex >= 0 && m_UpdateIndex < static_cast<int>(m_UpdatePackageList.size())) {
        ResPackageWrap& wrap = *m_UpdatePackageList[static_cast<std::size_t>(m_UpdateIndex)];
        if (wrap.m_Listener && wrap.handler() == handler) wrap.m_Listener(&wrap.m_Package, RES_UPDATE_EVENT_FINISH);
    }
    UpdateNextPackage();
}

void ResUpdateMgr::FinishUpdate() {
    m_IsUpdateing = false;
    m_UpdateIndex = -1;
    Run<bool> listener = std::move(m_OnUpdateListener);
    m_OnUpdateListener = Run<bool>();
    listener(!needUpdate());
}

bool ResUpdateMgr::needUpdate() {
    for (auto& wrap : m_UpdatePackageList)
        if (wrap->handler()->needUpdate()) return true;
    return false;
}

ResPackageHandler* ResUpdateMgr::currentUpdateHandler() {
    if (!m_IsUpdateing || m_UpdateIndex < 0 || m_UpdateIndex >= static_cast<int>(m_UpdatePackageList.size()))
        return nullptr;
    return m_UpdatePackageList[static_cast<std::size_t>(m_UpdateIndex)]->handler();
}

float ResUpdateMgr::needUpdateFileSize() {
    float total = 0;
    for (auto& wrap : m_UpdatePackageList) total += wrap->handler()->needUpdateFileSize();
    return total;
}

int ResUpdateMgr::needUpdateFileCount() {
    int total = 0;
    for (auto& wrap : m_UpdatePackageList) total += wrap->handler()->needUpdateFileCount();
    return total;
}

int ResUpdateMgr::alreadyUpdateFileCount() {
    int total = 0;
    for (auto& wrap : m_UpdatePackageList) total += wrap->handler()->alreadyUpdateFileCount();
    return total;
}

float ResUpdateMgr::alreadyUpdateFileSize() {
    float total = 0;
    for (auto& wrap : m_UpdatePackageList) total += wrap->handler()->alreadyUpdateFileSize();
    if (WWWDownloader* downloader = WWWDownloader::S()) total += static_cast<float>(downloader->alreadyDownloadSize());
    return total;
}

}  // namespace Morvik
