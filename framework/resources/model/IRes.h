#pragma once
// The resource contract: a named, counted asset with a load state and
// listeners that hear once about the next ready or failure.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/scene/Routine.h"
#include "framework/core/actor/RefCounter.h"
#include "framework/core/events/Run.h"
#include "framework/core/pools/ObjectPool.h"

namespace Morvik {

// 16-bit state values.
class eResState {
public:
    static constexpr short kWaiting = 0;
    static constexpr short kLoading = 1;
    static constexpr short kReady = 2;
    static constexpr short kDisposing = 4;  // defined, never entered
    static bool isReady(short value) { return value == kReady; }
};

class eResType {
public:
    static constexpr short kAssetBundle = 0;
    static constexpr short kABAsset = 1;
    static constexpr short kABScene = 2;
    static constexpr short kInternal = 3;
    static constexpr short kNetImageRes = 4;
    static constexpr short kHotUpdateRes = 5;
};

class IRes;
class ResLoader;
class IResLoaderStrategy;

// (result, resource)
using ResListener = Run<bool, IRes*>;

// A load routine that the resource manager runs in its queue; the routine
// calls finishCallback exactly once, at its end.
class IEnumeratorTask {
public:
    virtual ~IEnumeratorTask() = default;
    virtual engine::Routine StartIEnumeratorTask(Run<> finishCallback) = 0;
};

class IRes : public IRefCounter, public ICacheType, public IEnumeratorTask {
public:
    virtual const std::string& name() const = 0;
    virtual short resState() const = 0;
    virtual void set_resState(short state) = 0;
    virtual const std::shared_ptr<engine::Asset>& asset() const = 0;
    virtual void set_asset(std::shared_ptr<engine::Asset> asset) = 0;
    // The raw form some kinds keep beside the asset (downloaded bytes); null otherwise.
    virtual std::shared_ptr<engine::Asset> rawAsset() const = 0;
    virtual float progress() const = 0;
    virtual void RegisteResListener(const ResListener& listener) = 0;
    virtual void UnRegisteResListener(const ResListener& listener) = 0;
    virtual void LoaderRegisteListener(const ResListener& listener) = 0;
    virtual void LoaderUnRegisteListener(const ResListener& listener) = 0;
    virtual bool UnloadImage(bool flag) = 0;
    virtual bool LoadSync() = 0;
    virtual void LoadAsync() = 0;
    // Null for none.
    virtual const std::vector<std::string>* GetDependResList() const = 0;
    virtual bool IsDependResLoadFinish() const = 0;
    virtual bool ReleaseRes() = 0;
    virtual void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) = 0;
    virtual void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) = 0;

    template <typename T>
    std::shared_ptr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset());
    }
};

}  // namespace Morvik
