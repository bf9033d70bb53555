#pragma once
// The base of every view: panels and the pages attached to them. A view
// knows its UI id and panel, runs its one-time initialisation when its object
// first becomes active, opens and closes with its panel through the panel's
// view events (the manager's UI event bus, keyed by panel id), undoes the
// event registrations it made when it closes, and finds sprites and loads
// resources through a loader of its own. Hooks run under the guarded runner.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/Sprite.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "framework/core/events/EventRegisterHelper.h"
#include "framework/core/events/EventSystem.h"
#include "framework/resources/sprites/SpritesData.h"
#include "framework/ui/panels/UIDefine.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

class ResLoader;

class IView {
public:
    virtual ~IView() = default;
};

class AbstractUIElement : public engine::Component, public IView {};

class AbstractPage : public AbstractUIElement {
public:
    static constexpr const char* LOADER_NAME = "AbstractPage";

    AbstractPage() = default;
    AbstractPage(const AbstractPage&) = delete;
    ~AbstractPage() override;

    int uiID() const { return m_UIID; }
    void set_uiID(int uiID) { m_UIID = uiID; }
    // The panel id of the root view (following parent pages up).
    int panelID() const { return GetParentPanelID(); }
    void set_panelID(int panelID) { m_PanelID = panelID; }
    int GetParentPanelID() const;
    AbstractPage* parentPage() const { return m_ParentPage.get(); }
    void set_parentPage(AbstractPage* page) { m_ParentPage = page; }
    bool hasOpen() const { return m_HasOpen; }
    bool hasInitUI() const { return m_HasInitUI; }
    // The short name of the UI id's registration; empty when there is none.
    std::string uiName() const;
    PanelEventLogType panelEventLogType() const { return m_PanelEventLogType; }
    void set_panelEventLogType(PanelEventLogType type) { m_PanelEventLogType = type; }

    // Own sprite sets, then the parent pages', then (global) a load by name.
    std::shared_ptr<engine::Sprite> FindSprite(const std::string& spriteName, bool global);
    std::shared_ptr<engine::Sprite> FindSpriteFromParent(const std::string& spriteName, bool global);
    void SetSpritesData(std::vector<std::shared_ptr<SpritesData>> data);
    std::shared_ptr<engine::Asset> LoadPageRes(const std::string& resName);
    void ReleasePageRes(const std::string& resName);
    void ReleaseAllGlobalRes();

    // On the global bus, undone when the view closes.
    template <EventKey K>
    bool RegisterEvent(K key, const OnEvent& callback) {
        return EventRegisterHelperOf().Register(key, callback);
    }
    void UnRegisterAllEvent();
    template <EventKey K>
    void SendEvent(K key, const EventParams& args = EventSystem::s_EmptyParam) {
        EventSystem::S()->Send(key, args);
    }
    // To the panel and all its pages.
    void SendViewEvent(ViewEvent key, const EventParams& args = EventSystem::s_EmptyParam);
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

    // The manager's operations, for the panel this view belongs to.
    template <UIIDKey T>
    void AttachPage(T uiID, engine::GameObject* parent, PageOpenCallback listener, bool singleton) {
        if (UIMgr* mgr = UIMgr::S()) mgr->AttachPage(GetParentPanelID(), uiID, parent, std::move(listener), singleton);
    }
    template <UIIDKey T>
    AbstractPage* GetPage(T uiID) const {
        UIMgr* mgr = UIMgr::S();
        return mgr ? mgr->FindPanelPage(GetParentPanelID(), uiID) : nullptr;
    }
    template <UIIDKey T>
    void OpenDependPanel(T uiID, EventParams args = {}) {
        OpenDependPanel(uiID, 1, std::move(args));
    }
    template <UIIDKey T>
    void OpenDependPanel(T uiID, int sortIndexOffset, EventParams args) {
        if (UIMgr* mgr = UIMgr::S())
            mgr->OpenDependPanel(GetParentPanelID(), uiID, PanelOpenCallback(), sortIndexOffset, std::move(args));
    }
    template <UIIDKey T>
    void CloseDependPanel(T uiID) {
        if (UIMgr* mgr = UIMgr::S()) mgr->CloseDependPanel(GetParentPanelID(), uiID);
    }

    // Driven by the panel's view events.
    void OpenPage();
    void ClosePage();

    // Template fields of every view ("m_SpritesData": atlas names, "m_PanelEventLogType").
    static engine::FieldTable PageFields();

protected:
    virtual void BeforDestroy() {}
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnSortingLayerUpdate() {}
    virtual void OnParamUpdate() {}
    virtual void OnViewEvent(ViewEvent e, const EventParams& args);

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<AbstractPage> m_ParentPage;
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
    int m_PanelID = -1;
    EventRegisterHelper* m_EventRegisterHelper = nullptr;
    bool m_HasInitUI = false;
    bool m_HasOpen = false;
    std::unique_ptr<SpritesHandler> m_SpritesHandler;
    ResLoader* m_GlobalResLoader = nullptr;
    int m_UIID = 0;

private:
    void OnParentPanelEvent(int key, const EventParams& args);
    EventRegisterHelper& EventRegisterHelperOf();
    ResLoader* GlobalResLoader();

    int m_RegisteredPanelID = -1;  // the UI-bus key this view listens on
};

}  // namespace Morvik
