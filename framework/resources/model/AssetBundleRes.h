#pragma once
// One bundle file, named by its bundle name in the index; its dependencies
// are the bundles the index lists for it. The file is the downloaded copy
// when there is one, else the packaged one.
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/resources/AssetBundle.h"
#include "framework/resources/model/AbstractRes.h"

namespace Morvik {

class AssetBundleRes final : public AbstractRes {
public:
    static AssetBundleRes* Allocate(const std::string& name);

    // The held bundle, or null.
    std::shared_ptr<engine::AssetBundle> assetBundle() const;
    // Bundles loaded right now.
    static int activeCount() { return s_ActiveCount; }
    bool unloadFlag() const { return m_UnloadFlag; }

    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    bool LoadSync() override;
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(Run<> finishCallback) override;
    const std::vector<std::string>* GetDependResList() const override;
    // Sets how the bundle unloads at its release; true in every case.
    bool UnloadImage(bool flag) override;
    void Recycle2Cache() override;
    void OnCacheReset() override;

protected:
    float CalculateProgress() const override;
    void OnReleaseRes() override;

private:
    // The bundle file of this name; null (logged) when the name is unsafe or the file is missing.
    static std::shared_ptr<engine::AssetBundle> LoadBundleFile(const std::string& name);

    bool m_UnloadFlag = true;
    std::optional<std::vector<std::string>> m_DependResList;
    std::shared_ptr<engine::AssetBundle::Request> m_AssetBundleCreateRequest;
    static inline int s_ActiveCount = 0;
};

}  // namespace Morvik
