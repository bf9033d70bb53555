#pragma once
// The common base of resources: the state machine, the two listener lists
// (callers' first, then loaders'), and the counted life:
//   a load succeeds -> kReady, listeners called with true, lists emptied;
//   a load fails    -> kWaiting, listeners called with false, lists emptied;
//   the count drops to 0 -> lists emptied, the asset freed (not while loading);
//   the sweep's ReleaseRes -> lists emptied, asset freed, kWaiting.
// Listeners run over a snapshot, and the list is emptied after them, so a
// listener added to the same list from inside a call is dropped with it.
#include <string>
#include <vector>

#include "framework/resources/model/IRes.h"

namespace Morvik {

class AbstractRes : public RefCounter, public IRes, public ICacheAble {
public:
    AbstractRes() = default;
    ~AbstractRes() override = default;
    AbstractRes(const AbstractRes&) = delete;
    AbstractRes& operator=(const AbstractRes&) = delete;

    int refCount() const override { return RefCounter::refCount(); }
    void AddRef() override { RefCounter::AddRef(); }
    void SubRef() override { RefCounter::SubRef(); }

    const std::string& name() const override { return m_Name; }
    short resState() const override { return m_ResState; }
    void set_resState(short state) override { m_ResState = state; }
    const std::shared_ptr<engine::Asset>& asset() const override { return m_Asset; }
    void set_asset(std::shared_ptr<engine::Asset> asset) override { m_Asset = std::move(asset); }
    std::shared_ptr<engine::Asset> rawAsset() const override { return nullptr; }
    float progress() const override;

    void RegisteResListener(const ResListener& listener) override;
    void UnRegisteResListener(const ResListener& listener) override;
    void LoaderRegisteListener(const ResListener& listener) override;
    void LoaderUnRegisteListener(const ResListener& listener) override;

    bool UnloadImage(bool /*flag*/) override { return false; }
    bool LoadSync() override { return false; }
    void LoadAsync() override {}
    const std::vector<std::string>* GetDependResList() const override { return nullptr; }
    bool IsDependResLoadFinish() const override;
    bool ReleaseRes() override;
    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void Recycle2Cache() override {}
    engine::Routine StartIEnumeratorTask(Run<> finishCallback) override;

    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

    // Listener counts, for diagnostics and tests.
    int resListenerCount() const { return static_cast<int>(m_ResListener.size()); }
    int loaderListenerCount() const { return static_cast<int>(m_LoaderListener.size()); }

protected:
    void OnZeroRef() override;
    virtual float CalculateProgress() const { return 0; }
    virtual void OnReleaseRes() {}

    // Only from kWaiting.
    bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    void OnResLoadSuccess();
    void OnResLoadFaild();
    // A finished download: a failure fails the load, and a resource no one
    // holds any more goes back to kWaiting. True when the load should go on.
    bool AcceptDownloadResult(bool result);
    void HoldDependRes();
    void UnHoldDependRes();
    void set_name(std::string name) { m_Name = std::move(name); }

    std::string m_Name;
    short m_ResState = eResState::kWaiting;
    bool m_CacheFlag = false;
    std::shared_ptr<engine::Asset> m_Asset;

private:
    void Notify(bool result);
    static void CallAndClear(std::vector<ResListener>& list, bool result, IRes* res);

    std::vector<ResListener> m_ResListener;
    std::vector<ResListener> m_LoaderListener;
};

// Base of plain asset resources (bundle assets, scenes, built-in resources).
class BaseRes : public AbstractRes {
protected:
    // Unloads the asset, except a template: objects made from it keep living.
    void OnReleaseRes() override;
};

}  // namespace Morvik
