#pragma once
// An asset inside a bundle, named by its asset name in the index; its one
// dependency is the bundle that holds it. A scene (SceneRes) is ready as
// soon as its bundle is loaded; the scene manager opens it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/resources/AsyncLoad.h"
#include "framework/resources/model/AbstractRes.h"

namespace Morvik {

class AssetBundleRes;

class AssetRes : public BaseRes {
public:
    static AssetRes* Allocate(const std::string& name);

    // The bundle's name, or "" when the index does not know the asset.
    std::string assetBundleName() const;

    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    bool LoadSync() override;
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(Run<> finishCallback) override;
    const std::vector<std::string>* GetDependResList() const override;
    void OnCacheReset() override;
    void Recycle2Cache() override;

protected:
    float CalculateProgress() const override;
    void InitAssetBundleName();
    // The registered bundle resource if it holds a bundle; else logs and answers null.
    AssetBundleRes* FindLoadedBundle() const;

    std::optional<std::vector<std::string>> m_AssetBundleArray;
    std::shared_ptr<engine::AssetRequest> m_AssetBundleRequest;
};

class SceneRes final : public AssetRes {
public:
    static SceneRes* Allocate(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
    void Recycle2Cache() override;
};

}  // namespace Morvik
