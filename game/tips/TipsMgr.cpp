/*
 * Routes tip requests from the rest of the game to the one tips panel and prepares the pools its
 * tips come from. A caller reaches TipsService through GameTips, which forwards to TipsMgr, which
 * opens or finds the panel and passes the message on. One name ties a kind together: GetNameByType
 * gives both the pool's name and the template's file name. RegisterComponents and RegisterPanel
 * supply the component types and the panel entry that templates and UIMgr refer to, so they belong
 * before the first request.
 */
#include "game/tips/TipsMgr.h"

#include <memory>
#include <mutex>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/tips/MechanicalTips.h"
#include "game/tips/TipsBase.h"
#include "game/tips/TipsNotices.h"
#include "game/tips/TipsOffers.h"
#include "game/tips/TipsPanel.h"
#include "game/tips/TipsRewards.h"

namespace Tallowin::Game {

namespace {

constexpr int kPoolMaxCount = 2;
constexpr int kPoolInitCount = 2;

// The tips panel of the callback, if it is one.
TipsPanel* AsTipsPanel(Morvik::AbstractPanel* panel) { return dynamic_cast<TipsPanel*>(panel); }

// Keeps no pointer to the manager; each call asks TipsMgr::S() anew.
class TipsService final : public ITipsService {
public:
    void ShowTipsMsg(const Morvik::EventParams& msg) override { TipsMgr::S()->ShowTipsMsg(msg); }
    bool ShowSingleTipsMsg(const Morvik::EventParams& msg) override { return TipsMgr::S()->ShowSingleTipsMsg(msg); }
    void Recycle(TipsType type) override { TipsMgr::S()->Recycle(type); }
};

// The holder is allocated once and never deleted, so it can still be used while other statics are
// torn down at exit.
std::shared_ptr<TipsService>& TheService() {
    static auto* service = new std::shared_ptr<TipsService>();
    return *service;
}

}  // namespace

// TipsType::Cash gives "TipsCash". Renaming an enumerator therefore also changes the pool and
// template names looked up.
std::string TipsMgr::GetNameByType(TipsType type) { return "Tips" + std::string(Morvik::EnumName(type)); }

void TipsMgr::InitTipsPool() {
    if (m_IsInitPool) return;
    Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S();
    // Returns before the flag is set, so a call made without a pool manager can be repeated later.
    if (!pools) return;
    m_IsInitPool = true;
    // The templates stay parked, inactive, for the pools to copy.
    m_TemplateHolder = engine::GameObject::create("TipsTemplates");
    // The holder is made inactive before anything is instantiated under it, so the templates do
    // not become active and run their OnCreate.
    m_TemplateHolder->set_active(false);
    engine::GameObject::dont_destroy_on_load(m_TemplateHolder);
    Morvik::ResLoader* loader = Morvik::ResLoader::Allocate("TipsMgr");
    for (int value = 0; value < TIPS_TYPE_COUNT; ++value) {
        const std::string name = GetNameByType(static_cast<TipsType>(value));
        // A pool already registered under this name is kept, and its template is not loaded again.
        if (pools->group() && pools->group()->HasPool(name)) continue;
        const std::string path = std::string(TEMPLATE_FOLDER) + name;
        // Kinds without a template are left out without a word.
        if (!engine::Resources::exists(path.substr(std::string_view("Resources/").size()))) continue;
        std::shared_ptr<engine::Asset> asset = loader ? loader->LoadSync(path) : nullptr;
        // tmpl points into the asset, so the shared pointer must live until instantiate has
        // returned.
        const auto* tmpl = dynamic_cast<const engine::TemplateAsset*>(asset.get());
        if (!tmpl) continue;
        if (engine::GameObject* obj = tmpl->instantiate(m_TemplateHolder))
            pools->AddPool(name, obj, kPoolMaxCount, kPoolInitCount);
    }
}

// Only drops the flag and the pointer; it destroys nothing and registers nothing. InitTipsPool has
// to run again before the new runtime has pools.
void TipsMgr::ForgetPools() {
    m_IsInitPool = false;
    m_TemplateHolder = nullptr;
}

// The message is captured by value because the panel may still have to load, and the callback can
// then run after the caller's message is gone.
void TipsMgr::ShowTipsMsg(const Morvik::EventParams& msg) {
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (!ui) return;
    ui->OpenTopPanel(TIPS_PANEL_ID, Morvik::PanelOpenCallback([msg](Morvik::AbstractPanel* panel) {
                         if (TipsPanel* tips = AsTipsPanel(panel)) tips->PlayTipsMsg(msg);
                     }));
}

// True means an open panel took the message during this call. False covers two cases, no UI
// manager and a message waiting for the panel to open, so it does not prove that the tip was
// dropped.
bool TipsMgr::ShowSingleTipsMsg(const Morvik::EventParams& msg) {
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    if (!ui) return false;
    // A panel still loading serves its queued requests first, in order.
    if (TipsPanel* tips = AsTipsPanel(ui->FindPanel(TIPS_PANEL_ID)); tips && tips->isOpen()) {
        tips->PlaySingleTipsMsg(msg);
        return true;
    }
    ui->OpenTopPanel(TIPS_PANEL_ID, Morvik::PanelOpenCallback([msg](Morvik::AbstractPanel* panel) {
                         if (TipsPanel* tips = AsTipsPanel(panel)) tips->PlaySingleTipsMsg(msg);
                     }));
    return false;
}

// Works only on a panel that already exists and never opens one; with no live UI manager or no
// tips panel the call does nothing.
void TipsMgr::Recycle(TipsType type) {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    if (TipsPanel* tips = ui ? AsTipsPanel(ui->FindPanel(TIPS_PANEL_ID)) : nullptr) tips->Recycle(type);
}

// The message holds the kind alone, so TipsWaitting::Init picks the dimmed background.
void TipsMgr::WaitingOpen() { ShowSingleTipsMsg({TipsType::Waitting}); }

void TipsMgr::WaitingClose() { Recycle(TipsType::Waitting); }

// The strings are the names by which templates refer to their components, so a renamed class must
// keep its string. The panel is the one entry with a qualified name. A new tip class needs a line
// here, and a new kind also needs a template named as GetNameByType spells it.
void TipsMgr::RegisterComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        Morvik::RegisterUIComponents();
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<TipsPanel>("Tallowin.Game.TipsPanel", TipsPanel::Fields());
        ComponentRegistry::register_type<TipsBase>("TipsBase", TipsBase::Fields());
        ComponentRegistry::register_type<TipsAnimBase>("TipsAnimBase", TipsAnimBase::Fields());
        ComponentRegistry::register_type<TipsAdsAnimBase>("TipsAdsAnimBase", TipsAdsAnimBase::Fields());
        ComponentRegistry::register_type<TipsWaitting>("TipsWaitting", TipsWaitting::Fields());
        ComponentRegistry::register_type<TipsMask>("TipsMask", TipsMask::Fields());
        ComponentRegistry::register_type<TimeClose>("TimeClose", TimeClose::Fields());
        ComponentRegistry::register_type<TipsBoost>("TipsBoost", TipsBoost::Fields());
        ComponentRegistry::register_type<TipsDiamondGet>("TipsDiamondGet", TipsDiamondGet::Fields());
        ComponentRegistry::register_type<TipsWorm>("TipsWorm", TipsWorm::Fields());
        ComponentRegistry::register_type<TipsRandomRward>("TipsRandomRward", TipsRandomRward::Fields());
        ComponentRegistry::register_type<TipsRipePack>("TipsRipePack", TipsRipePack::Fields());
        ComponentRegistry::register_type<TipsDiamondReward>("TipsDiamondReward", TipsDiamondReward::Fields());
        ComponentRegistry::register_type<TipsCash>("TipsCash", TipsCash::Fields());
        ComponentRegistry::register_type<TipsOrderReward>("TipsOrderReward", TipsOrderReward::Fields());
        ComponentRegistry::register_type<TipsCommon>("TipsCommon", TipsCommon::Fields());
        ComponentRegistry::register_type<TipsWithrawWarning>("TipsWithrawWarning", TipsWithrawWarning::Fields());
        ComponentRegistry::register_type<TipsInvite>("TipsInvite", TipsInvite::Fields());
        ComponentRegistry::register_type<TipsClockRule>("TipsClockRule", TipsClockRule::Fields());
        ComponentRegistry::register_type<TipsBack>("TipsBack", TipsBack::Fields());
    });
}

// An entry already in the table stays, whichever module made it.
void TipsMgr::RegisterPanel() {
    if (!Morvik::UIDataTable::Get(TIPS_PANEL_ID))
        Morvik::UIDataTable::AddPanelData(TIPS_PANEL_ID, std::nullopt, TIPS_PANEL_PATH, true, 1);
}

// Every call returns the same object, which Uninstall relies on when it names the service to
// remove by its address.
std::shared_ptr<ITipsService> TipsMgr::Service() {
    if (!TheService()) TheService() = std::make_shared<TipsService>();
    return TheService();
}

void TipsMgr::Install() { GameTips::Install(Service()); }

// Asks TheService, not Service, so that removing a service that was never installed does not
// create one.
void TipsMgr::Uninstall() {
    if (TheService()) GameTips::Uninstall(TheService().get());
}

}  // namespace Tallowin::Game
