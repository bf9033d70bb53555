/*
 * Gives a view its life cycle, sprite lookup and resource loading. Awake subscribes the view on
 * the UI bus under the root view's panel id; from then on OnParentPanelEvent turns the panel's
 * events into OpenPage, ClosePage and the hooks. Two helpers are taken on first use and must be
 * given back: the event helper when the view closes, the resource loader when it is destroyed. The
 * panel id and parent page have to be set before Awake runs, because the subscription key is
 * worked out only there.
 */
#include "framework/ui/panels/AbstractPage.h"

#include <any>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "framework/core/events/ERunner.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

AbstractPage::~AbstractPage() {
    // Normally returned in OnDestroy; a view that never woke still owns these.
    if (m_EventRegisterHelper) {
        m_EventRegisterHelper->UnRegisterAll();
        ObjectPool<EventRegisterHelper>::S()->Recycle(m_EventRegisterHelper);
    }
    if (m_GlobalResLoader) m_GlobalResLoader->Recycle2Cache();
}

// Climbs to the view without a parent page and returns its own m_PanelID, so a page under a page
// under panel 7 answers 7 whatever its own field holds. The result is -1 while the root has no id.
int AbstractPage::GetParentPanelID() const {
    const AbstractPage* view = this;
    // Bounded: a cycle of parent pages would be a bug, never a hang.
    for (int depth = 0; depth < 64; ++depth) {
        AbstractPage* parent = view->m_ParentPage.get();
        if (!parent) break;
        view = parent;
    }
    return view->m_PanelID;
}

std::string AbstractPage::uiName() const {
    if (m_UIID < 0) return std::string();
    UIData* data = UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

// Runs once per view. With a panel id below 1 nothing is subscribed, and such a view opens only by
// a direct OpenPage call.
void AbstractPage::Awake() {
    if (m_HasInitUI) return;
    m_HasInitUI = true;
    const int panelID = GetParentPanelID();
    if (panelID >= 1) {
        if (UIMgr* mgr = UIMgr::Live(); mgr && mgr->uiEventSystem()) {
            // The key is remembered only on success; OnDestroy unsubscribes with it rather than
            // climbing the parents again, which could by then give another id.
            if (mgr->uiEventSystem()->Register(panelID, OnEvent(this, &AbstractPage::OnParentPanelEvent)))
                m_RegisteredPanelID = panelID;
        }
    }
    ERunner::Run([this] { OnUIInit(); });
}

// ClosePage comes first so that OnClose still sees the parent page and the loader, then the
// subscription goes, then the loader. At application quit all of this is skipped, hooks included,
// and the destructor returns the helper and loader.
void AbstractPage::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    ClosePage();
    if (m_RegisteredPanelID > 0) {
        if (UIMgr* mgr = UIMgr::Live(); mgr && mgr->uiEventSystem())
            mgr->uiEventSystem()->UnRegister(m_RegisteredPanelID, OnEvent(this, &AbstractPage::OnParentPanelEvent));
        m_RegisteredPanelID = -1;
    }
    ERunner::Run([this] { BeforDestroy(); });
    ReleaseAllGlobalRes();
    m_ParentPage.reset();
}

// The first argument must hold a ViewEvent; an empty list or another type is ignored. The built-in
// reaction runs before OnViewEvent, so on OnPanelOpen that hook already finds hasOpen() true.
void AbstractPage::OnParentPanelEvent(int /*key*/, const EventParams& args) {
    if (args.empty()) return;
    const ViewEvent* event = std::any_cast<ViewEvent>(&args[0]);
    if (!event) return;
    const ViewEvent e = *event;
    switch (e) {
        case ViewEvent::OnPanelOpen: OpenPage(); break;
        case ViewEvent::OnPanelClose: ClosePage(); break;
        case ViewEvent::OnParamUpdate: ERunner::Run([this] { OnParamUpdate(); }); break;
        case ViewEvent::OnSortingLayerUpdate: ERunner::Run([this] { OnSortingLayerUpdate(); }); break;
        default: break;
    }
    // Drops the event itself, so OnViewEvent receives just the arguments that followed it.
    const EventParams rest(args.begin() + 1, args.end());
    ERunner::Run([this, e, &rest] { OnViewEvent(e, rest); });
}

void AbstractPage::OnViewEvent(ViewEvent /*e*/, const EventParams& /*args*/) {}

void AbstractPage::OpenPage() {
    if (m_HasOpen) return;
    // Set before the hook, so an OpenPage call from inside OnOpen returns at once instead of
    // recursing.
    m_HasOpen = true;
    ERunner::Run([this] { OnOpen(); });
    // Only root views are logged; a page opening along with its panel adds no report of its own.
    if (!m_ParentPage)
        if (UIMgr* mgr = UIMgr::Live()) mgr->LogPanelOpen(uiName(), m_PanelEventLogType);
}

void AbstractPage::ClosePage() {
    if (!m_HasOpen) return;
    m_HasOpen = false;
    // Registrations go before OnClose runs, so events sent by that hook no longer reach this
    // view's callbacks.
    UnRegisterAllEvent();
    ERunner::Run([this] { OnClose(); });
    if (!m_ParentPage)
        if (UIMgr* mgr = UIMgr::Live()) mgr->LogPanelClose(uiName(), m_PanelEventLogType);
}

// The event must be the first element, since OnParentPanelEvent reads it from there. Sending under
// the root's id reaches the whole panel even when called from a nested page.
void AbstractPage::SendViewEvent(ViewEvent key, const EventParams& args) {
    UIMgr* mgr = UIMgr::Live();
    if (!mgr || !mgr->uiEventSystem()) return;
    mgr->uiEventSystem()->Send(GetParentPanelID(), EventParams{key, args});
}

EventRegisterHelper& AbstractPage::EventRegisterHelperOf() {
    if (!m_EventRegisterHelper) {
        m_EventRegisterHelper = ObjectPool<EventRegisterHelper>::S()->Allocate();
        // The pool may yield null; a helper made here is handed to the same pool on release, so
        // both kinds are returned alike.
        if (!m_EventRegisterHelper) m_EventRegisterHelper = new EventRegisterHelper();
        m_EventRegisterHelper->set_eventSystem(EventSystem::S());
    }
    return *m_EventRegisterHelper;
}

void AbstractPage::UnRegisterAllEvent() {
    if (!m_EventRegisterHelper) return;
    m_EventRegisterHelper->UnRegisterAll();
    ObjectPool<EventRegisterHelper>::S()->Recycle(m_EventRegisterHelper);
    m_EventRegisterHelper = nullptr;
}

void AbstractPage::SetSpritesData(std::vector<std::shared_ptr<SpritesData>> data) {
    m_SpritesData = std::move(data);
    // The handler was built from the old list; dropping it makes the next FindSprite build one
    // from the new data.
    m_SpritesHandler.reset();
}

// The parent is asked with the same global flag, so in a page under a panel the panel's loader
// tries the name before the page's own, and a sprite found that way is held by the panel's loader.
// A miss is logged at each level: that page and panel give two lines.
std::shared_ptr<engine::Sprite> AbstractPage::FindSprite(const std::string& spriteName, bool global) {
    if (!m_SpritesData.empty()) {
        if (!m_SpritesHandler) {
            m_SpritesHandler = std::make_unique<SpritesHandler>();
            m_SpritesHandler->SetData(m_SpritesData);
        }
        if (auto sprite = m_SpritesHandler->FindSprite(spriteName)) return sprite;
    }
    if (AbstractPage* parent = m_ParentPage.get())
        if (auto sprite = parent->FindSprite(spriteName, global)) return sprite;
    if (global) {
        std::shared_ptr<engine::Asset> asset = GlobalResLoader()->LoadSync(spriteName);
        if (auto image = engine::asset_cast<engine::ImageAsset>(asset))
            if (auto sprite = image->sprite()) return sprite;
    }
    Log::w("Not Find Sprite:" + spriteName);
    return nullptr;
}

// Skips this view's own sets, except in a root view, which has no parent and searches itself.
std::shared_ptr<engine::Sprite> AbstractPage::FindSpriteFromParent(const std::string& spriteName, bool global) {
    if (AbstractPage* parent = m_ParentPage.get()) return parent->FindSprite(spriteName, global);
    return FindSprite(spriteName, global);
}

ResLoader* AbstractPage::GlobalResLoader() {
    if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate(LOADER_NAME);
    return m_GlobalResLoader;
}

std::shared_ptr<engine::Asset> AbstractPage::LoadPageRes(const std::string& resName) {
    ResLoader* loader = GlobalResLoader();
    return loader ? loader->LoadSync(resName) : nullptr;
}

void AbstractPage::ReleasePageRes(const std::string& resName) {
    // Does not create a loader just to release from it; without one, nothing was loaded here.
    if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() {
    if (!m_GlobalResLoader) return;
    ResLoader* loader = m_GlobalResLoader;
    // Cleared before recycling, so a second call finds nothing to return and a later load
    // allocates afresh.
    m_GlobalResLoader = nullptr;
    loader->Recycle2Cache();
}

engine::FieldTable AbstractPage::PageFields() {
    return {
        engine::custom<AbstractPage>("m_SpritesData",
                                     [](AbstractPage& page, const nlohmann::json& value, std::string& error) {
                                         if (!value.is_array()) {
                                             error = "expected a list of atlas names";
                                             return false;
                                         }
                                         // Sets are gathered here and handed to the page only once
                                         // each name has resolved. If the second of three atlases
                                         // is missing, the page keeps the sprites it had; an empty
                                         // list clears them.
                                         std::vector<std::shared_ptr<SpritesData>> sets;
                                         for (const auto& name : value) {
                                             if (!name.is_string()) {
                                                 error = "expected atlas names";
                                                 return false;
                                             }
                                             auto atlas =
                                                 engine::Resources::load<engine::SpriteAtlas>(name.get<std::string>());
                                             if (!atlas) {
                                                 error = "no sprite atlas \"" + name.get<std::string>() + "\"";
                                                 return false;
                                             }
                                             sets.push_back(SpritesData::FromAtlas(*atlas));
                                         }
                                         page.SetSpritesData(std::move(sets));
                                         return true;
                                     }),
        engine::field("m_PanelEventLogType", &AbstractPage::m_PanelEventLogType),
    };
}

}  // namespace Morvik
