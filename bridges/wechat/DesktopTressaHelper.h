#pragma once
// Desktop stand-in for the Android login and share helper: records each
// call and answers logins and shares from its own thread, as the helper
// does, with a scripted outcome. The login code is handed over, never
// written anywhere else.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/TressaHelper.h"

namespace bridges {

class DesktopTressaHelper final : public Morvik::ITressaHelper {
public:
    enum class Outcome { Success, Cancel, Failure, None };

    struct Call {
        std::string method;
        std::optional<std::string> type;  // the Java enum field, none for null
        int place = -1;
        std::vector<std::string> args;  // further arguments as text (bytes: their count)
        bool operator==(const Call&) const = default;
    };

    DesktopTressaHelper();

    void init() override;
    void setLoginCallback(std::shared_ptr<Morvik::ILoginCallBack> callback) override;
    void registerShareCallback(std::shared_ptr<Morvik::IShareCallback> callback) override;
    void login(const JavaEnum& loginType) override;
    void shareImageByPath(const JavaEnum& shareType, int place, const std::string& path) override;
    void shareImageBytes(const JavaEnum& shareType, int place, const std::vector<std::uint8_t>& bytes) override;
    void shareImageResId(const JavaEnum& shareType, int place, int mipmapId) override;
    void shareWebpage(const JavaEnum& shareType, int place, const std::string& url, const std::string& title,
                      const std::string& description, int mipmapId) override;
    void shareMusic(const JavaEnum& shareType, int place, const std::string& url, const std::string& title,
                    const std::string& description, const std::string& mipmapId) override;
    void shareVideo(const JavaEnum& shareType, int place, const std::string& url, const std::string& title,
                    const std::string& description, const std::string& mipmapId) override;
    void shareText(const JavaEnum& shareType, int place, const std::string& text) override;
    int getDefaultIconRes(const std::string& name) override;

    // What the next logins answer: a code (success) or a result text.
    void SetLoginAnswer(Outcome outcome, std::string text);
    void SetShareAnswer(Outcome outcome);
    void Flush() { m_Thread.Flush(); }

    std::vector<Call> Calls() const;
    // The last picture shared as bytes.
    std::vector<std::uint8_t> LastBytes() const;
    int InitCount() const;

private:
    void Record(Call call);
    void AnswerShare();

    mutable std::mutex m_Mutex;
    std::vector<Call> m_Calls;
    std::vector<std::uint8_t> m_LastBytes;
    std::shared_ptr<Morvik::ILoginCallBack> m_Login;
    std::shared_ptr<Morvik::IShareCallback> m_Share;
    Outcome m_LoginOutcome = Outcome::Success;
    std::string m_LoginText = "desktop-wechat-code";  // one WeChat user for the desktop
    Outcome m_ShareOutcome = Outcome::Success;
    int m_Inits = 0;
    BridgeThread m_Thread{"tressa"};
};

}  // namespace bridges
