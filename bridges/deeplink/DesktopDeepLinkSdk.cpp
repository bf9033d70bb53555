/*
 * Simulates link restoring and link-id requests, with callbacks passing through two queues: first
 * its own thread, then the main-thread handler. A request is answered from the scripted answer, or
 * parked until AnswerPending when there is none. Listener, script and parked requests share one
 * mutex, which is released before work is posted.
 */
#include "bridges/deeplink/DesktopDeepLinkSdk.h"

#include "framework/core/log/Log.h"
#include "framework/core/threads/ThreadMgr.h"

namespace bridges {

void DesktopDeepLinkSdk::ToMain(std::function<void()> work) {
    m_Thread.Post([work = std::move(work)] {
        // With no main-thread handler the work is dropped and its callback never runs.
        if (Morvik::IThreadHandler* main = Morvik::ThreadMgr::S()->mainThread()) main->PostAction(work);
    });
}

void DesktopDeepLinkSdk::SetRestoreSceneListener(RestoreListener listener) {
    std::lock_guard lock(m_Mutex);
    m_Listener = std::move(listener);
}

void DesktopDeepLinkSdk::SetPrivacyState(bool state) {
    std::lock_guard lock(m_Mutex);
    m_Privacy = state;
}

void DesktopDeepLinkSdk::GetMobId(const Morvik::MobLinkScene& scene, MobIdResponse response) {
    std::optional<std::pair<std::string, std::string>> answer;
    {
        std::lock_guard lock(m_Mutex);
        m_Requests.push_back(scene);
        // The answer is copied at the time of the request, so a later SetAnswer changes neither a
        // reply under way nor a parked request.
        answer = m_Answer;
        if (!answer) m_Pending.push_back(response);
    }
    if (answer) ToMain([response, answer] { response(answer->first, answer->second); });
}

void DesktopDeepLinkSdk::Restore(Morvik::MobLinkScene scene) {
    RestoreListener listener;
    {
        std::lock_guard lock(m_Mutex);
        listener = m_Listener;
    }
    if (!listener) return;  // nothing installed the restore listener
    ToMain([listener, scene = std::move(scene)] { listener(scene); });
}

void DesktopDeepLinkSdk::SetAnswer(std::optional<std::pair<std::string, std::string>> answer) {
    std::lock_guard lock(m_Mutex);
    m_Answer = std::move(answer);
}

void DesktopDeepLinkSdk::AnswerPending(const std::string& mobId, const std::string& error) {
    std::vector<MobIdResponse> pending;
    {
        std::lock_guard lock(m_Mutex);
        // Swapping empties the list in one step, so each parked request is answered once and
        // requests parked later wait for the next call.
        pending.swap(m_Pending);
    }
    for (auto& response : pending) ToMain([response, mobId, error] { response(mobId, error); });
}

std::vector<Morvik::MobLinkScene> DesktopDeepLinkSdk::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

std::optional<bool> DesktopDeepLinkSdk::privacyState() const {
    std::lock_guard lock(m_Mutex);
    return m_Privacy;
}

}  // namespace bridges
