#pragma once
// One handler per configured H5 scene: it owns the SDK scene, loads it,
// shows or hides it, remembers whether it has loaded, and raises the SDK's
// scene events again to the game with a log line. A float is a small
// entrance over the game, a dialog scene a page, a native scene an entrance
// the game may draw itself.
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/cash_reward/ports/CashRewardSdk.h"
#include "framework/core/events/EnumNames.h"

namespace Morvik {

enum class OXSceneType { FloatScene = 0, DialogScene = 1, NativeScene = 2 };
inline constexpr EnumMember<OXSceneType> kOXSceneTypeMembers[] = {
    {OXSceneType::FloatScene, "FloatScene"},
    {OXSceneType::DialogScene, "DialogScene"},
    {OXSceneType::NativeScene, "NativeScene"},
};
constexpr std::span<const EnumMember<OXSceneType>> EnumMembers(OXSceneType) { return kOXSceneTypeMembers; }

struct OXSceneEventArgs {
    std::string sceneName;
    std::string error;  // failures only
    std::string info;   // native scenes: what the scene shows
};

// A scene event's listeners. Raised over a snapshot, so a listener may remove itself.
class OXSceneEvent {
public:
    using Listener = std::function<void(const OXSceneEventArgs&)>;
    // Answers the id that Remove takes.
    int Add(Listener listener);
    void Remove(int id);
    bool HasListeners() const;
    void Raise(const OXSceneEventArgs& args) const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_NextId = 1;
};

class IOXSceneHandler {
public:
    virtual ~IOXSceneHandler() = default;
    virtual OXSceneEvent& OnLoaded() = 0;
    virtual OXSceneEvent& OnShown() = 0;
    virtual OXSceneEvent& OnClicked() = 0;
    virtual OXSceneEvent& OnClosed() = 0;
    virtual OXSceneEvent& OnFailedToLoad() = 0;
    virtual OXSceneEvent& OnRenderSuccess() = 0;
    virtual OXSceneEvent& OnFailedToRender() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool isReady() = 0;
    virtual OXSceneType sceneType() const = 0;
    virtual const std::string& sceneName() const = 0;
};

class OXSceneHandlerBase : public IOXSceneHandler, public std::enable_shared_from_this<OXSceneHandlerBase> {
public:
    OXSceneEvent& OnLoaded() override { return m_OnLoaded; }
    OXSceneEvent& OnShown() override { return m_OnShown; }
    OXSceneEvent& OnClicked() override { return m_OnClicked; }
    OXSceneEvent& OnClosed() override { return m_OnClosed; }
    OXSceneEvent& OnFailedToLoad() override { return m_OnFailedToLoad; }
    OXSceneEvent& OnRenderSuccess() override { return m_OnRenderSuccess; }
    OXSceneEvent& OnFailedToRender() override { return m_OnFailedToRender; }
    void Load() override;
    bool isReady() override;
    const std::string& sceneName() const override { return m_SceneName; }
    bool loaded() const { return m_Loaded.load(); }

protected:
    OXSceneHandlerBase(std::string key, std::shared_ptr<IOXScene> scene)
        : m_SceneName(std::move(key)), m_Scene(std::move(scene)) {}
    // Subscribes the SDK scene's events; call once the handler is owned by a shared_ptr.
    void Subscribe();
    virtual void Loaded(const OXSceneEventArgs& args);
    virtual void FailedToLoad(const OXSceneEventArgs& args);
    virtual void Shown(const OXSceneEventArgs& args);
    virtual void Clicked(const OXSceneEventArgs& args);
    virtual void Closed(const OXSceneEventArgs& args);
    virtual void RenderSuccess(const OXSceneEventArgs&) {}
    virtual void FailedToRender(const OXSceneEventArgs&) {}
    virtual void Updated(const OXSceneEventArgs&) {}
    virtual const char* kind() const = 0;
    OXSceneEventArgs Args(std::string error = {}, std::string info = {}) const;
    static void Forward(const OXSceneEvent& event, const OXSceneEventArgs& args);

    std::string m_SceneName;
    std::shared_ptr<IOXScene> m_Scene;
    std::atomic<bool> m_Loaded{false};
    OXSceneEvent m_OnLoaded, m_OnShown, m_OnClicked, m_OnClosed, m_OnFailedToLoad, m_OnRenderSuccess,
        m_OnFailedToRender;
};

class FloatSceneHandler final : public OXSceneHandlerBase {
public:
    static std::shared_ptr<FloatSceneHandler> Create(const std::string& key, const std::string& id, int width,
                                                     int height);
    void Show() override;
    void Hide() override;
    OXSceneType sceneType() const override { return OXSceneType::FloatScene; }
    bool floatSceneLoaded() const { return loaded(); }
    // x and y in screen pixels; the SDK takes density-independent units.
    void SetPositionRelative(int rel, int x, int y);
    IOXScene* GetFloatScene() const { return m_Scene.get(); }

private:
    using OXSceneHandlerBase::OXSceneHandlerBase;
    void FailedToLoad(const OXSceneEventArgs& args) override;
    const char* kind() const override { return "Float"; }
};

class DialogSceneHandler final : public OXSceneHandlerBase {
public:
    static std::shared_ptr<DialogSceneHandler> Create(const std::string& key, const std::string& id);
    void Show() override;
    void Hide() override {}
    OXSceneType sceneType() const override { return OXSceneType::DialogScene; }
    bool dialogSceneLoaded() const { return loaded(); }
    IOXScene* GetDialogScene() const { return m_Scene.get(); }

private:
    using OXSceneHandlerBase::OXSceneHandlerBase;
    const char* kind() const override { return "Dialog"; }
};

class NativeSceneHandler final : public OXSceneHandlerBase {
public:
    static std::shared_ptr<NativeSceneHandler> Create(const std::string& key, const std::string& id);
    void Show() override;
    void Hide() override {}
    OXSceneType sceneType() const override { return OXSceneType::NativeScene; }
    bool nativeSceneLoaded() const { return loaded(); }
    OXSceneEvent& OnUpdate() { return m_OnUpdate; }
    IOXScene* GetNativeScene() const { return m_Scene.get(); }

private:
    using OXSceneHandlerBase::OXSceneHandlerBase;
    void Loaded(const OXSceneEventArgs& args) override;
    void RenderSuccess(const OXSceneEventArgs& args) override;
    void FailedToRender(const OXSceneEventArgs& args) override;
    void Updated(const OXSceneEventArgs& args) override;
    const char* kind() const override { return "Native"; }
    OXSceneEvent m_OnUpdate;
};

}  // namespace Morvik
