#pragma once
// The one object through which features load resources. A loader lists
// names (each with its dependencies, which come first), holds one reference
// on every resource it listed, loads them synchronously or asynchronously,
// tells its strategy about each finished resource, and calls one completion
// listener when everything it listed has finished. Releasing drops every
// reference and every listener it registered, so nothing given to a released
// loader is called afterwards.
//
//   ResLoader* loader = ResLoader::Allocate("ShopPanel");
//   loader->Add2Load("Resources/UI/ShopPanel");
//   loader->LoadAsync([loader] { ... loader->IsAllResLoadSuccess() ... });
//   ...
//   loader->Recycle2Cache();  // releases too
//
// Loaders are pooled; the active ones are listed for diagnostics.
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/actor/DisposableObject.h"
#include "framework/core/ports/AssetLoader.h"
#include "framework/resources/model/IRes.h"
#include "framework/resources/model/ResLoaderStrategy.h"

namespace Morvik {

class IResLoader {
public:
    virtual ~IResLoader() = default;
    virtual bool Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

class ResLoader final : public DisposableObject,
                        public IResLoader,
                        public ICacheAble,
                        public ICacheType,
                        public IAssetLoader {
public:
    ResLoader();
    ~ResLoader() override;
    ResLoader(const ResLoader&) = delete;
    ResLoader& operator=(const ResLoader&) = delete;

    // From the pool; a null strategy means the shared default one.
    static ResLoader* Allocate(const std::string& name, IResLoaderStrategy* strategy = nullptr);

    bool Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) override;
    bool Add2Load(const std::string& name) { return Add2Load(name, ResListener(), true); }
    bool Add2Load(const std::string& name, const ResListener& listener) { return Add2Load(name, listener, true); }
    // Each name, from the last to the first.
    void Add2Load(const std::vector<std::string>& names);

    void LoadSync();
    // Adds, loads, and answers the registered resource's asset (null, logged, when none).
    std::shared_ptr<engine::Asset> LoadSync(const std::string& name) override;
    template <typename T>
    std::shared_ptr<T> LoadSync(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadSync(name));
    }
    // Replaces any earlier completion listener.
    void LoadAsync(Run<> listener = Run<>());

    void ReleaseRes(const std::string& name);
    void ReleaseRes(const std::vector<std::string>& names);
    void ReleaseAllRes() override;
    void UnloadImage(bool flag) override;
    void Recycle2Cache() override;
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

    float progress() const;
    bool IsAllResLoadSuccess() const;
    const std::string& loaderName() const { return m_LoaderName; }
    IResLoaderStrategy* strategy() const { return m_Strategy; }
    // Held resources, in the order added.
    const std::vector<IRes*>& resArray() const { return m_ResArray; }
    int loadingCount() const { return m_LoadingCount; }
    int waitLoadCount() const { return static_cast<int>(m_WaitLoadList.size()); }
    void Dump() const;

    static int activeResLoaderCount() { return static_cast<int>(ActiveList().size()); }
    static void DumpAllResLoaderState();
    // The resource manager is going: every loader forgets what it holds,
    // touching no resource.
    static void ForgetAllRes();

protected:
    void DisposeGC() override { ReleaseAllRes(); }

private:
    struct CallBackWrap {
        std::string m_ResName;  // by name: the resource may have left the registry since
        ResListener m_Listener;
        bool IsRes(const IRes* res) const { return res && res->name() == m_ResName; }
        void Release() const;
    };

    void DoLoadAsync();
    void OnResLoadFinish(bool result, IRes* res);
    void AddRes2Array(IRes* res, bool lastOrder);
    IRes* FindResInArray(const std::string& name) const;
    bool RemoveFromWaitList(IRes* res);
    void RecordCallback(IRes* res, const ResListener& listener);
    void ReleaseCallbacksOf(const IRes* res);
    void CallCompletionListener();
    void ForgetAll();
    ResListener FinishHandler() { return ResListener(this, &ResLoader::OnResLoadFinish); }
    static std::vector<ResLoader*>& ActiveList();

    std::vector<IRes*> m_ResArray;
    std::list<IRes*> m_WaitLoadList;
    Run<> m_Listener;
    IResLoaderStrategy* m_Strategy = nullptr;
    bool m_CacheFlag = false;
    int m_LoadingCount = 0;
    std::vector<CallBackWrap> m_CallbackRecardList;
    std::string m_LoaderName;
    std::set<std::string> m_Expanding;  // names whose dependencies are being added
};

// The core's configuration assets, loaded through pooled resource loaders.
class ResLoaderFactory final : public IAssetLoaderFactory {
public:
    IAssetLoader* Allocate(const std::string& loaderName) override { return ResLoader::Allocate(loaderName); }
};

}  // namespace Morvik
