#pragma once
// Desktop stand-in for the deep-link SDK: restores an invitation scene when
// told to, and answers link-id requests from its own thread through the
// main-thread queue (the engine's messaging), with a scripted id and error
// text, or not at all.
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/DeepLinkSdk.h"

namespace bridges {

class DesktopDeepLinkSdk final : public Morvik::IDeepLinkSdk {
public:
    void SetRestoreSceneListener(RestoreListener listener) override;
    void SetPrivacyState(bool state) override;
    void GetMobId(const Morvik::MobLinkScene& scene, MobIdResponse response) override;

    // The app was opened from a link of that scene.
    void Restore(Morvik::MobLinkScene scene);
    // The answer to the next requests: (id, error), or none for no answer at all.
    void SetAnswer(std::optional<std::pair<std::string, std::string>> answer);
    // Answers the requests that were left unanswered, with this (id, error).
    void AnswerPending(const std::string& mobId, const std::string& error);
    void Flush() { m_Thread.Flush(); }

    std::vector<Morvik::MobLinkScene> Requests() const;
    std::optional<bool> privacyState() const;

private:
    void ToMain(std::function<void()> work);

    mutable std::mutex m_Mutex;
    RestoreListener m_Listener;
    std::optional<bool> m_Privacy;
    std::optional<std::pair<std::string, std::string>> m_Answer{std::make_pair(std::string("mob-1"), std::string())};
    std::vector<Morvik::MobLinkScene> m_Requests;
    std::vector<MobIdResponse> m_Pending;
    BridgeThread m_Thread{"deeplink"};
};

}  // namespace bridges
