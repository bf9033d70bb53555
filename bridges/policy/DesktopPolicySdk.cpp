/*
 * Tracks whether the player agreed to the policy and delivers the SDK's answers from its own
 * thread. ShowPrivacyPolicyDialog takes a preset answer or opens a message box; both paths end in
 * Answer, which updates the consent, stores it and tells the listener. One mutex guards the
 * changing state and is not held while a listener runs, so a listener can query the SDK without a
 * deadlock.
 */
#include "bridges/policy/DesktopPolicySdk.h"

#include "engine/platform/AtomicFile.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/ui/dialogs/MsgBox.h"

namespace bridges {

DesktopPolicySdk::DesktopPolicySdk(std::filesystem::path consentFile)
    : m_ConsentFile(std::move(consentFile)), m_Thread("PolicySdk") {
    // The content must be exactly "agreed"; a missing file or other text leaves the consent at
    // false.
    if (!m_ConsentFile.empty())
        if (std::optional<std::string> text = engine::AtomicFile::read(m_ConsentFile)) m_Agreed = *text == "agreed";
}

bool DesktopPolicySdk::HasAgreedPolicy() {
    std::lock_guard lock(m_Mutex);
    return m_Agreed;
}

void DesktopPolicySdk::SetAgreeListener(std::shared_ptr<Morvik::IPrivacyAgreeListener> listener) {
    std::lock_guard lock(m_Mutex);
    m_Listener = std::move(listener);
}

void DesktopPolicySdk::ShowPrivacyPolicyDialog() {
    PolicyAnswer answer;
    {
        std::lock_guard lock(m_Mutex);
        // Preset answers count too, so the count is of requests for the dialog, not of boxes
        // opened.
        ++m_DialogCount;
        answer = m_Answer;
    }
    if (answer != PolicyAnswer::Ask) {
        Answer(answer == PolicyAnswer::Agree);
        return;
    }
    Morvik::MsgBox::S()->Show(
        DIALOG_TITLE, DIALOG_TEXT, true, Morvik::MsgBoxUIStyle::Default, [this] { Answer(true); },
        [this] { Answer(false); }, "同意", "不同意");
}

void DesktopPolicySdk::Answer(bool agree) {
    m_Thread.Post([this, agree] {
        std::shared_ptr<Morvik::IPrivacyAgreeListener> listener;
        {
            std::lock_guard lock(m_Mutex);
            // The listener is read when the answer is delivered, so one set while the dialog is
            // open still receives it.
            listener = m_Listener;
            // A refusal leaves an earlier consent in place, in memory and in the file.
            if (agree) m_Agreed = true;
        }
        if (agree) StoreConsent();
        if (!listener) return;
        if (agree)
            listener->OnUserAgree();
        else
            listener->OnUserDisagree();
    });
}

// Runs on the SDK's thread without the mutex, which works because m_ConsentFile does not change
// after construction. A failed write is only logged: the consent holds for this run, and the
// listener is still told.
void DesktopPolicySdk::StoreConsent() {
    if (m_ConsentFile.empty()) return;
    if (!engine::AtomicFile::write(m_ConsentFile, "agreed"))
        Morvik::Log::w("policy SDK: cannot store the consent in " + m_ConsentFile.string());
}

void DesktopPolicySdk::Init(const Morvik::PolicySdkStartRecord& record) {
    std::lock_guard lock(m_Mutex);
    m_StartRecords.push_back(record);
}

void DesktopPolicySdk::RealName(std::shared_ptr<Morvik::IRealNameCallback> callback) {
    if (!callback) return;
    Morvik::RealNameUser user;
    {
        std::lock_guard lock(m_Mutex);
        // The user is copied at the time of the call, so a later SetRealNameUser does not alter an
        // answer already queued.
        user = m_User;
    }
    m_Thread.Post([callback, user] { callback->OnFinish(user); });
}

void DesktopPolicySdk::ShowAgeTips(std::shared_ptr<Morvik::IPolicyPageCallback> callback) {
    if (!callback) return;
    m_Thread.Post([callback] { callback->OnOpenFailed("no age-rating page on the desktop"); });
}

// Returns null when no runtime is active or the picture is not a regular file. The error_code
// overload keeps a failed file check from throwing.
std::shared_ptr<engine::Texture> DesktopPolicySdk::AgeTipIcon() {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return nullptr;
    const std::filesystem::path picture =
        runtime->application().package_path() / "Resources/UI/Panels/CreditPanels_Common/Art/age_tips.svg";
    std::error_code ec;
    return std::filesystem::is_regular_file(picture, ec) ? engine::Texture::load(picture) : nullptr;
}

void DesktopPolicySdk::SetAnswer(PolicyAnswer answer) {
    std::lock_guard lock(m_Mutex);
    m_Answer = answer;
}

void DesktopPolicySdk::SetRealNameUser(const Morvik::RealNameUser& user) {
    std::lock_guard lock(m_Mutex);
    m_User = user;
}

int DesktopPolicySdk::dialogCount() const {
    std::lock_guard lock(m_Mutex);
    return m_DialogCount;
}

std::vector<Morvik::PolicySdkStartRecord> DesktopPolicySdk::startRecords() const {
    std::lock_guard lock(m_Mutex);
    return m_StartRecords;
}

}  // namespace bridges
