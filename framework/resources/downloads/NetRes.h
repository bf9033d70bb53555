#pragma once
// Resources fetched by address each time they load, not through the
// package: pictures ("NetImage:" + URL), texts ("NetText:" + URL) and local
// sound files ("LocalMusic:" + path). They share one load: LoadAsync marks
// the resource loading and posts its fetch routine to the resource manager's
// queue; several holders of one name share one resource and one request.
// Network addresses must be https (plain http only to a loopback host).
#include <memory>
#include <string>

#include "engine/net/WebClient.h"
#include "framework/resources/downloads/IDownloadTask.h"
#include "framework/resources/model/AbstractRes.h"

namespace Morvik {

class NetResBase : public AbstractRes, public IDownloadTask {
public:
    // An empty URL changes nothing.
    void SetUrl(const std::string& url);
    // "Photo_" + the signed decimal of a 32-bit hash of the URL, the same on every run.
    static std::string HashCodeOf(const std::string& url);

    std::string localResPath() const override;
    bool needDownload() const override { return refCount() > 0; }
    std::string url() const override { return m_Url; }
    int fileSize() const override { return 1; }
    bool logError() const override { return true; }
    void SetDownloadProgress(int, int) override {}
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool result) override;
    bool OnValidCheck(const std::vector<std::uint8_t>&) override { return true; }

    std::shared_ptr<engine::Asset> rawAsset() const override { return m_RawAsset; }
    bool UnloadImage(bool) override { return false; }
    bool LoadSync() override { return false; }
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(Run<> finishCallback) override;
    // A pooled resource starts its next life without the last one's address or content.
    void OnCacheReset() override;

    // The result of one fetch, filled when done.
    struct Fetch {
        bool done = false;
        engine::WebResponse response;
    };

protected:
    float CalculateProgress() const override;
    void OnReleaseRes() override;

    virtual std::shared_ptr<Fetch> StartFetch();
    virtual std::string RequestAddress() const { return m_Url; }
    virtual std::string NotDoneLine() const { return "NetImageRes WWW Not Done! Url:" + m_Url; }
    // Keeps the content of a finished fetch; false when its bytes are not of this kind.
    virtual bool TakeContent(const engine::WebResponse& response) = 0;

    std::string m_Url;
    std::string m_HashCode;
    std::shared_ptr<engine::Asset> m_RawAsset;
    engine::WebClient::RequestId m_Request = 0;
};

class NetImageRes final : public NetResBase {
public:
    static constexpr const char* PREFIX_KEY = "NetImage:";
    static NetImageRes* Allocate(const std::string& name);
    void Recycle2Cache() override;

protected:
    bool TakeContent(const engine::WebResponse& response) override;
};

class NetTextRes final : public NetResBase {
public:
    static constexpr const char* PREFIX_KEY = "NetText:";
    static NetTextRes* Allocate(const std::string& name);
    void Recycle2Cache() override;
    // The fetched text ("" before).
    std::string text() const;

protected:
    bool TakeContent(const engine::WebResponse& response) override;
};

// A sound file on this device, read from the file system (not the network).
class LocalAudioRes final : public NetResBase {
public:
    static constexpr const char* PREFIX_KEY = "LocalMusic:";
    static LocalAudioRes* Allocate(const std::string& name);
    void Recycle2Cache() override;
    std::string localResPath() const override { return m_Url; }

protected:
    std::shared_ptr<Fetch> StartFetch() override;
    std::string RequestAddress() const override { return "file://" + m_Url; }
    std::string NotDoneLine() const override { return "LocalAudioRes WWW Not Done! Url:" + m_Url; }
    bool TakeContent(const engine::WebResponse& response) override;
};

}  // namespace Morvik
