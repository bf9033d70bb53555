#include "framework/resources/downloads/NetRes.h"

#include <fstream>
#include <iterator>

#include "engine/net/WebDecode.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/scene/Routine.h"
#include "framework/core/log/Log.h"
#include "framework/resources/downloads/DownloadCallbacks.h"
#include "framework/resources/files/FilePath.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

void NetResBase::SetUrl(const std::string& url) {
    if (url.empty()) return;
    m_Url = url;
    m_HashCode = HashCodeOf(url);
}

std::string NetResBase::HashCodeOf(const std::string& url) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    return "Photo_" + std::to_string(static_cast<std::int32_t>(hash));
}

std::string NetResBase::localResPath() const { return FilePath::persistentDataPath4Photo() + m_HashCode; }

void NetResBase::LoadAsync() {
    if (!CheckLoadAble() || m_Name.empty()) return;
    m_ResState = eResState::kLoading;
    OnDownLoadResult(true);
}

void NetResBase::OnDownLoadResult(bool result) {
    if (!AcceptDownloadResult(result)) return;
    if (ResMgr* mgr = ResMgr::S()) {
        mgr->PostIEnumeratorTask(this);
    } else {
        OnResLoadFaild();
    }
}

std::shared_ptr<NetResBase::Fetch> NetResBase::StartFetch() {
    auto fetch = std::make_shared<Fetch>();
    engine::WebRequest request;
    request.url = m_Url;
    request.secure_only = DownloadLimits::kSecureOnly;
    request.max_body_bytes = static_cast<std::uint64_t>(DownloadLimits::kMaxDownloadBytes);
    m_Request = engine::WebClient::get().send(std::move(request), [fetch](const engine::WebResponse& response) {
        fetch->response = response;
        fetch->done = true;
    });
    return fetch;
}

engine::Routine NetResBase::StartIEnumeratorTask(Run<> finishCallback) {
    if (refCount() <= 0) {
        OnResLoadFaild();
        finishCallback();
        co_return;
    }
    std::shared_ptr<Fetch> fetch = StartFetch();
    engine::WaitUntil done{[fetch] { return fetch->done; }};
    co_await done;
    m_Request = 0;
    const engine::WebResponse& response = fetch->response;
    if (!response.ok()) {
        const std::string error = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        Log::e("Res:{0}, WWW Errors:{1}", RequestAddress(), error);
        OnResLoadFaild();
    } else if (refCount() < 1) {
        OnResLoadFaild();
    } else if (!TakeContent(response)) {
        Log::e(NotDoneLine());
        OnResLoadFaild();
    } else {
        OnResLoadSuccess();
    }
    finishCallback();
}

float NetResBase::CalculateProgress() const {
    if (m_Request == 0 || !engine::Runtime::current()) return 0.0f;
    const engine::WebClient::Progress progress = engine::WebClient::get().progress(m_Request);
    return progress.total > 0 ? static_cast<float>(progress.received) / static_cast<float>(progress.total) : 0.0f;
}

void NetResBase::OnReleaseRes() {
    if (m_Asset) m_Asset->unload();
    m_Asset.reset();
    m_RawAsset.reset();
}

void NetResBase::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
    m_HashCode.clear();
    m_RawAsset.reset();
    m_Asset.reset();
    m_Request = 0;
}

NetImageRes* NetImageRes::Allocate(const std::string& name) {
    NetImageRes* res = ObjectPool<NetImageRes>::S()->Allocate();
    if (!res) return nullptr;
    res->set_name(name);
    res->SetUrl(name.substr(std::min(name.size(), std::char_traits<char>::length(PREFIX_KEY))));
    return res;
}

void NetImageRes::Recycle2Cache() { ObjectPool<NetImageRes>::S()->Recycle(this); }

bool NetImageRes::TakeContent(const engine::WebResponse& response) {
    std::shared_ptr<engine::ImageAsset> image = engine::decode_web_image(m_Name, response);
    if (!image) return false;
    m_Asset = std::move(image);
    return true;
}

NetTextRes* NetTextRes::Allocate(const std::string& name) {
    NetTextRes* res = ObjectPool<NetTextRes>::S()->Allocate();
    if (!res) return nullptr;
    res->set_name(name);
    res->SetUrl(name.substr(std::min(name.size(), std::char_traits<char>::length(PREFIX_KEY))));
    return res;
}

void NetTextRes::Recycle2Cache() { ObjectPool<NetTextRes>::S()->Recycle(this); }

std::string NetTextRes::text() const {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(m_RawAsset);
    return text ? text->text() : std::string();
}

bool NetTextRes::TakeContent(const engine::WebResponse& response) {
    m_RawAsset = std::make_shared<engine::TextAsset>(m_Name, response.body);
    m_Asset = m_RawAsset;
    return true;
}

LocalAudioRes* LocalAudioRes::Allocate(const std::string& name) {
    LocalAudioRes* res = ObjectPool<LocalAudioRes>::S()->Allocate();
    if (!res) return nullptr;
    res->set_name(name);
    std::string path = name.substr(std::min(name.size(), std::char_traits<char>::length(PREFIX_KEY)));
    if (!path.empty()) res->m_Url = std::move(path);
    return res;
}

void LocalAudioRes::Recycle2Cache() { ObjectPool<LocalAudioRes>::S()->Recycle(this); }

std::shared_ptr<NetResBase::Fetch> LocalAudioRes::StartFetch() {
    auto fetch = std::make_shared<Fetch>();
    engine::AsyncLoadQueue::post([fetch, path = m_Url] {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            fetch->response.error = "cannot read the file";
        } else {
            fetch->response.status = 200;
            fetch->response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        fetch->done = true;
    });
    return fetch;
}

bool LocalAudioRes::TakeContent(const engine::WebResponse& response) {
    std::shared_ptr<engine::AudioClip> clip = engine::decode_web_audio(m_Name, response);
    if (!clip) return false;
    m_Asset = std::move(clip);
    return true;
}

}  // namespace Morvik
