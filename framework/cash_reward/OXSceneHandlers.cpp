/*
 * Turns the callbacks of an SDK scene into events that game code can listen to, and gates showing
 * on a completed load. Each Create asks the SDK in the slot for a scene, wraps it in a handler and
 * subscribes; dialog and native scenes then load at once, while a float waits for Load. From there
 * a callback runs through Subscribe's lambdas to a virtual method, which logs and forwards to the
 * matching OXSceneEvent. With no SDK the handler still exists, but its scene is null and its calls
 * do nothing.
 */
#include "framework/cash_reward/OXSceneHandlers.h"

#include <cmath>

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"

namespace Morvik {

// Ids count up from 1 and are not handed out again after Remove, so an old id cannot remove a
// newer listener.
int OXSceneEvent::Add(Listener listener) {
    std::lock_guard lock(m_Mutex);
    const int id = m_NextId++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id is ignored. A Raise that has already copied the list still calls the removed
// listener once more.
void OXSceneEvent::Remove(int id) {
    std::lock_guard lock(m_Mutex);
    std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

bool OXSceneEvent::HasListeners() const {
    std::lock_guard lock(m_Mutex);
    return !m_Listeners.empty();
}

void OXSceneEvent::Raise(const OXSceneEventArgs& args) const {
    std::vector<std::pair<int, Listener>> snapshot;
    {
        // The lock covers only the copy. std::mutex is not recursive, so a listener that called
        // Add or Remove while it was held would deadlock.
        std::lock_guard lock(m_Mutex);
        snapshot = m_Listeners;
    }
    for (const auto& [id, listener] : snapshot)
        if (listener) listener(args);
}

// The scene keeps these lambdas and the handler owns the scene, so capturing a shared_ptr would
// form a cycle that frees neither. A weak pointer lets a late callback find the handler gone and
// do nothing.
void OXSceneHandlerBase::Subscribe() {
    if (!m_Scene) return;
    std::weak_ptr<OXSceneHandlerBase> weak = weak_from_this();
    auto on = [weak](auto member) {
        return [weak, member] {
            // A call through a member pointer is still virtual, so naming the base's RenderSuccess
            // reaches the native handler's override.
            if (auto self = weak.lock()) ((*self).*member)(self->Args());
        };
    };
    OXSceneListener listener;
    listener.loaded = [weak] {
        if (auto self = weak.lock()) self->Loaded(self->Args({}, self->m_Scene->NativeInfo()));
    };
    listener.shown = on(&OXSceneHandlerBase::Shown);
    listener.clicked = on(&OXSceneHandlerBase::Clicked);
    listener.closed = on(&OXSceneHandlerBase::Closed);
    listener.failedToLoad = [weak](const std::string& error) {
        if (auto self = weak.lock()) self->FailedToLoad(self->Args(error));
    };
    listener.renderSuccess = on(&OXSceneHandlerBase::RenderSuccess);
    listener.failedToRender = [weak](const std::string& error) {
        if (auto self = weak.lock()) self->FailedToRender(self->Args(error));
    };
    listener.update = [weak] {
        if (auto self = weak.lock()) self->Updated(self->Args({}, self->m_Scene->NativeInfo()));
    };
    m_Scene->SetListener(std::move(listener));
}

// The name is the configured key given to Create, not the SDK's scene id.
OXSceneEventArgs OXSceneHandlerBase::Args(std::string error, std::string info) const {
    return {m_SceneName, std::move(error), std::move(info)};
}

void OXSceneHandlerBase::Forward(const OXSceneEvent& event, const OXSceneEventArgs& args) {
    if (event.HasListeners()) event.Raise(args);
}

// Does nothing once loaded. After a failed load the flag is still false, so calling again retries.
void OXSceneHandlerBase::Load() {
    if (!m_Loaded && m_Scene) m_Scene->Load();
}

// Asks the SDK directly; Show goes by m_Loaded instead, so the two can differ.
bool OXSceneHandlerBase::isReady() { return m_Scene && m_Scene->IsReady(); }

void OXSceneHandlerBase::Loaded(const OXSceneEventArgs& args) {
    // Set before forwarding, so a listener may call Show from within OnLoaded.
    m_Loaded = true;
    Log::i(std::string("ox_") + kind() + "Scene_Loaded_" + m_SceneName);
    Forward(m_OnLoaded, args);
}

void OXSceneHandlerBase::FailedToLoad(const OXSceneEventArgs& args) {
    Log::i(std::string("ox_") + kind() + "Scene_FailedToLoad_" + m_SceneName + args.error);
    Forward(m_OnFailedToLoad, args);
}

void OXSceneHandlerBase::Shown(const OXSceneEventArgs& args) {
    Log::i(std::string("ox_") + kind() + "Scene_Shown_" + m_SceneName);
    Forward(m_OnShown, args);
}

void OXSceneHandlerBase::Clicked(const OXSceneEventArgs& args) {
    Log::i(std::string("ox_") + kind() + "Scene_Clicked_" + m_SceneName);
    Forward(m_OnClicked, args);
}

void OXSceneHandlerBase::Closed(const OXSceneEventArgs& args) {
    Log::i(std::string("ox_") + kind() + "Scene_Closed_" + m_SceneName);
    Forward(m_OnClosed, args);
}

std::shared_ptr<FloatSceneHandler> FloatSceneHandler::Create(const std::string& key, const std::string& id, int width,
                                                             int height) {
    auto sdk = CashRewardSdkSlot::Get();
    std::shared_ptr<IOXScene> scene = sdk ? sdk->CreateFloatScene(id) : nullptr;
    if (scene) scene->SetSize(width, height);
    std::shared_ptr<FloatSceneHandler> made(new FloatSceneHandler(key, std::move(scene)));
    made->Subscribe();  // a float loads when asked
    return made;
}

void FloatSceneHandler::Show() {
    // A Show before the load completes is dropped, not remembered.
    if (m_Loaded && m_Scene) m_Scene->Show();
}

void FloatSceneHandler::Hide() {
    if (m_Loaded && m_Scene) m_Scene->Hide();
}

void FloatSceneHandler::SetPositionRelative(int rel, int x, int y) {
    if (!m_Scene) return;
    // Rounds up to whole units: 10.2 becomes 11 and -10.2 becomes -10.
    const int dx = static_cast<int>(std::ceil(CustomExtensions::Pixel2DP(static_cast<float>(x))));
    const int dy = static_cast<int>(std::ceil(CustomExtensions::Pixel2DP(static_cast<float>(y))));
    m_Scene->SetPositionRelative(rel, dx, dy);
}

void FloatSceneHandler::FailedToLoad(const OXSceneEventArgs& args) {
    Log::i("ox_FloatScene_FailedToLoad_id_" + m_SceneName + args.error);
    Forward(m_OnFailedToLoad, args);
}

std::shared_ptr<DialogSceneHandler> DialogSceneHandler::Create(const std::string& key, const std::string& id) {
    auto sdk = CashRewardSdkSlot::Get();
    std::shared_ptr<DialogSceneHandler> made(new DialogSceneHandler(key, sdk ? sdk->CreateDialogScene(id) : nullptr));
    // Subscribing comes before loading so that an answer given during Load already finds its
    // listener.
    made->Subscribe();
    made->Load();
    return made;
}

void DialogSceneHandler::Show() {
    if (m_Loaded && m_Scene) m_Scene->Show();
}

std::shared_ptr<NativeSceneHandler> NativeSceneHandler::Create(const std::string& key, const std::string& id) {
    auto sdk = CashRewardSdkSlot::Get();
    std::shared_ptr<NativeSceneHandler> made(new NativeSceneHandler(key, sdk ? sdk->CreateNativeScene(id) : nullptr));
    made->Subscribe();
    made->Load();
    return made;
}

void NativeSceneHandler::Show() {
    // A native entrance is drawn by the game: showing it is its click.
    if (m_Loaded && m_Scene) m_Scene->HandleClick();
}

// Replaces the base version without calling it, so it has to set m_Loaded itself. The scene is
// reported as shown on loading, before listeners run, and not when Show is called.
void NativeSceneHandler::Loaded(const OXSceneEventArgs& args) {
    m_Loaded = true;
    Log::i("ox_NativeScene_Loaded_" + m_SceneName + ", NativeInfo: " + args.info);
    if (m_Scene) m_Scene->ReportShown();
    Forward(m_OnLoaded, args);
}

void NativeSceneHandler::RenderSuccess(const OXSceneEventArgs& args) {
    Log::i("ox_NativeScene_OnRenderSuccess_" + m_SceneName);
    Forward(m_OnRenderSuccess, args);
}

void NativeSceneHandler::FailedToRender(const OXSceneEventArgs& args) {
    Log::i("ox_NativeScene_OnFailedToRender_" + m_SceneName + args.error);
    Forward(m_OnFailedToRender, args);
}

// This event is declared on NativeSceneHandler alone, so listeners need the concrete type, not
// IOXSceneHandler.
void NativeSceneHandler::Updated(const OXSceneEventArgs& args) {
    Log::i("ox_NativeScene_Update, NativeInfo:" + m_SceneName + " " + args.info);
    Forward(m_OnUpdate, args);
}

}  // namespace Morvik
