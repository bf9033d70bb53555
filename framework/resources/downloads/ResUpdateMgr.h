#pragma once
// Runs the check and the update over a list of packages: the check asks
// every package at once, the update goes through them one after another.
// A call while busy is refused with a warning and answered false, so no
// caller is left waiting.
#include <memory>
#include <vector>

#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/downloads/ResPackage.h"
#include "framework/resources/downloads/ResPackageHandler.h"

namespace Morvik {

class ResUpdateMgr : public TSingleton<ResUpdateMgr> {
public:
    static constexpr int RES_UPDATE_EVENT_FINISH = 1;
    using PackageListener = Run<ResPackage*, int>;

    class ResPackageWrap {
    public:
        ResPackageWrap(ResPackage package, PackageListener listener)
            : m_Package(std::move(package)), m_Listener(std::move(listener)) {}
        ResPackageHandler* handler();
        ResPackage m_Package;
        PackageListener m_Listener;

    private:
        std::unique_ptr<ResPackageHandler> m_Handler;
    };

    void AddPackage(const ResPackage* package, PackageListener l);
    void Clear();
    void CheckUpdate(Run<bool> checkResultListener);
    void StartUpdate(Run<bool> updateResultListener);

    bool needUpdate();
    bool isUpdateing() const { return m_IsUpdateing; }
    ResPackageHandler* currentUpdateHandler();
    float needUpdateFileSize();
    int needUpdateFileCount();
    int alreadyUpdateFileCount();
    float alreadyUpdateFileSize();

private:
    void OnPackageCheckFinish(ResPackageHandler* handler);
    void UpdateNextPackage();
    void OnPackageUpdateFinish(ResPackageHandler* handler);
    void FinishUpdate();

    std::vector<std::unique_ptr<ResPackageWrap>> m_UpdatePackageList;
    Run<bool> m_OnCheckUpdateListener;
    Run<bool> m_OnUpdateListener;
    int m_CheckFinishCount = 0;
    int m_UpdateIndex = -1;
    bool m_IsUpdateing = false;
};

}  // namespace Morvik
