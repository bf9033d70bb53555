/*
 * Runs one scene from loading through showing to closing, on callbacks held through weak pointers,
 * so neither a timer nor an open panel keeps the scene alive. Load starts a timer, and Loaded then
 * asks the SDK object whether this scene id fails and raises the matching listener events. Show
 * works only after a successful load: a float opens an entrance whose tap goes through HandleClick
 * to OpenPage, while the other kinds open the page directly. The scene must be owned by a
 * shared_ptr, or the weak pointers are empty and the callbacks do nothing.
 */
#include "bridges/cash_reward/DesktopOXScene.h"

#include "bridges/cash_reward/DesktopCashRewardSdk.h"
#include "engine/scene/Runtime.h"
#include "framework/cash_reward/OXScenePanels.h"
#include "framework/cash_reward/ports/OxSceneRows.h"
#include "framework/core/time/Timer.h"
#include "framework/ui/panels/UIMgr.h"

namespace bridges {

DesktopOXScene::DesktopOXScene(std::weak_ptr<DesktopCashRewardSdk> sdk, Kind kind, std::string sceneId)
    : m_Sdk(std::move(sdk)), m_Kind(kind), m_SceneId(std::move(sceneId)) {}

DesktopOXScene::~DesktopOXScene() {
    // No timer is made for this: only a pending load is cancelled, while its runtime lives.
    if (m_TimerId > 0 && engine::Runtime::current())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerId);
}

void DesktopOXScene::Load() {
    // A failed load leaves both flags false, so Load may be called again after it, but not during
    // a load or after a success.
    if (m_Loaded || m_Loading) return;
    auto sdk = m_Sdk.lock();
    Morvik::Timer* timer = Morvik::Timer::S();
    // Leaving before m_Loading is set keeps a later attempt possible.
    if (!sdk || !timer) return;
    m_Loading = true;
    std::weak_ptr<DesktopOXScene> weak = weak_from_this();
    m_TimerId = timer->Post2Really(
        [weak](int) {
            if (auto self = weak.lock()) self->Loaded();
        },
        sdk->m_Options.sceneLoadSeconds);
}

void DesktopOXScene::Loaded() {
    // The timer has fired, so the destructor must find no id left to cancel.
    m_TimerId = 0;
    // Cleared before any event goes out, so a failedToLoad handler can call Load again at once.
    m_Loading = false;
    auto sdk = m_Sdk.lock();
    if (!sdk) return;
    if (std::optional<std::string> error = sdk->SceneFailure(m_SceneId)) {
        if (m_Listener.failedToLoad) m_Listener.failedToLoad(*error);
        return;
    }
    m_Loaded = true;
    if (m_Listener.loaded) m_Listener.loaded();
    if (m_Kind == Kind::Native && m_Listener.renderSuccess) m_Listener.renderSuccess();
}

std::string DesktopOXScene::Title() const {
    // A matching row with an empty name is passed over and the search goes on; the fixed title
    // serves when none fits.
    if (auto rows = Morvik::OxSceneRowsSlot::Get())
        for (const Morvik::OxSceneRow& row : rows->Rows())
            if (row.IDAndroid == m_SceneId && !row.Name.empty()) return row.Name;
    return "精彩活动";
}

std::string DesktopOXScene::NativeInfo() { return "{\"title\":\"" + Title() + "\",\"scene\":\"" + m_SceneId + "\"}"; }

// Size and position are only stored here; Show copies them into the request, so set them before
// it.
void DesktopOXScene::SetSize(int width, int height) {
    m_Width = width;
    m_Height = height;
}

void DesktopOXScene::SetPositionRelative(int rel, int x, int y) {
    m_Rel = rel;
    m_X = x;
    m_Y = y;
}

void DesktopOXScene::OpenPage() {
    if (m_PageOpen) return;
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (!ui) return;
    m_PageOpen = true;
    std::weak_ptr<DesktopOXScene> weak = weak_from_this();
    Morvik::OXPageRequest page{Title(), "每天都来看看，金币、红包和话费好礼领不停！", [weak] {
                                   auto self = weak.lock();
                                   if (!self) return;
                                   self->m_PageOpen = false;
                                   if (self->m_Listener.closed) self->m_Listener.closed();
                               }};
    ui->OpenTopPanel(Morvik::OXUI::ScenePage, {}, Morvik::EventParams{page});
    // A float has already raised shown for its entrance in Show, so its page does not raise it
    // again.
    if (m_Kind != Kind::Float && m_Listener.shown) m_Listener.shown();
}

void DesktopOXScene::Show() {
    if (!m_Loaded) return;
    if (m_Kind != Kind::Float) {
        OpenPage();
        return;
    }
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (!ui || m_Float.get()) return;
    std::weak_ptr<DesktopOXScene> weak = weak_from_this();
    Morvik::OXFloatRequest place{Title(), m_Rel, m_X, m_Y, m_Width, m_Height, [weak] {
                                     if (auto self = weak.lock()) self->HandleClick();
                                 }};
    ui->OpenTopPanel(Morvik::OXUI::FloatEntrance, Morvik::PanelOpenCallback([weak](Morvik::AbstractPanel* panel) {
                         if (auto self = weak.lock()) self->m_Float = panel;
                     }),
                     Morvik::EventParams{place});
    if (m_Listener.shown) m_Listener.shown();
}

void DesktopOXScene::Hide() {
    if (m_Kind != Kind::Float) return;
    Morvik::AbstractPanel* panel = m_Float.get();
    // The reference is dropped before the panel closes, so floatShown already answers false during
    // the close. An open page is not touched.
    m_Float = nullptr;
    if (panel)
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->ClosePanel(panel);
}

void DesktopOXScene::HandleClick() {
    if (!m_Loaded) return;
    if (m_Listener.clicked) m_Listener.clicked();
    OpenPage();
}

}  // namespace bridges
