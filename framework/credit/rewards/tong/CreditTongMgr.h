#pragma once
// The apprentice network: its settings (transform steps, invite awards),
// the stars the next transform needs, the binding of a new player to the
// friend whose invitation link installed the game, and the invitation share
// (a QR picture of the link sent to a WeChat chat). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/services/social/WeShareMgr.h"

namespace engine {
class Texture;
}

namespace Morvik {

class CreditTongAward {
public:
    std::string id;  // verified level-1 friends that earn it, as decimal text
    int award_type = 0;
    double value = 0;
};

class CreditTongMgr : public TSingleton<CreditTongMgr> {
public:
    using TransformStarStep = CreditHttpPortData::Get_Tong_Settings::TransformStarStep;

    static constexpr const char* FISSION_LEVEL_KEY = "fission_level_key";
    static constexpr const char* POST_CORVANE_KEY = "post_corvane_key";
    static constexpr const char* FISSION_PATH = "/v1/fission/sect_fission";
    static constexpr const char* SHARE_PICTURE = "UI/sharebasepic";
    static constexpr int QR_SIZE = 256;
    static constexpr int QR_OFFSET_RIGHT = 100;
    static constexpr int QR_OFFSET_BOTTOM = 80;

    void OnSingletonInit() override {}

    int m_TransformNeedStar = -1;
    std::vector<CreditTongAward> m_LstAwards;
    int m_TransfromCount = 0;
    std::optional<std::vector<TransformStarStep>> m_StarStepList;
    bool m_UserInfoFetched = false;
    bool m_MobSceneInfoFetched = false;
    bool m_HasToBindMaster = false;
    std::int64_t m_ShareTime = 0;  // wall time, ms

    int transformStarNeed() const { return m_TransformNeedStar; }
    const std::vector<CreditTongAward>& lstAwards() const { return m_LstAwards; }
    int GetTongTransformCount() const { return m_TransfromCount; }

    // Once per run, after the remote configuration's handlers are registered.
    void Init();
    void FetchTongSettings();
    void RefreshStarStep();
    void RefreshTransformCount(int count);
    void BindMaster(const std::string& masterUId);
    void DoMobShare();
    // The invitation link: every value percent-encoded.
    std::string BuildShareLink(const std::string& baseUrl, const std::string& mobId) const;
    // The share picture of a link: the QR code on the built-in background, or
    // the bare code without it. Null when the code cannot be made.
    static std::shared_ptr<engine::Texture> BuildSharePicture(const std::string& link);
    static std::string GetOpenUId();
    void OnFail(int code);
    // The fission event; off while the setting "fission_post_url" or
    // "fission_post_token" is empty.
    static void PostToCorvane();
    // The post's body, in its key order.
    static std::string FissionBody();

    void OnMoblinkRestore(int key, const EventParams& args);
    void OnCreditUserInfoFetched(int key, const EventParams& args);

    // Forgets the run's state (tests and a restart of the credit layer).
    void ResetForTests();

private:
    void TryToBindMaster();
    void OnShareSuccess(const void* sender, ShareEventArgs args);
    void OnShareCancle(const void* sender, ShareEventArgs args);
    void OnShareFailed(const void* sender, ShareEventArgs args);

    bool m_Initialised = false;
};

}  // namespace Morvik
