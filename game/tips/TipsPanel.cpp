/*
 * Turns tip requests into pooled views and keeps the showing ones in m_TipsBase, oldest first. A
 * request passes Accepts and then either refreshes a showing tip or goes to ShowMsg, which
 * allocates, parents, initialises and lists a view. Recycle of a tip is the way back: it leaves
 * the list and its object returns to the pool. Frame updates, the back key and closing all work
 * from that list, and since a tip can leave it in the middle of a loop, the loops that call into
 * tips walk a copy.
 */
#include "game/tips/TipsPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/log/Log.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "game/tips/TipsArgs.h"
#include "game/tips/TipsBase.h"
#include "game/tips/TipsMgr.h"

namespace Tallowin::Game {

std::optional<Morvik::EventParams> TipsPanel::Accepts(const Morvik::EventParams& args) const {
    if (args.empty()) {
        Morvik::Log::e("args == null    or args.length ==1 ");
        return std::nullopt;
    }
    // While the application quits no new tip is started; the request is dropped without a log.
    if (Morvik::MonoSingleton::isApplicationQuit()) return std::nullopt;
    return tips_args::Normalised(args);
}

void TipsPanel::PlayTipsMsg(const Morvik::EventParams& args) {
    if (auto request = Accepts(args)) ShowMsg(*request);
}

void TipsPanel::PlaySingleTipsMsg(const Morvik::EventParams& args) {
    auto request = Accepts(args);
    if (!request) return;
    // Relies on Accepts having left a TipsType in slot 0, since any_cast to a value throws on any
    // other type.
    const TipsType type = std::any_cast<TipsType>((*request)[0]);
    // Finds the oldest showing tip of the kind; further ones of that kind stay as they are.
    auto it = std::find_if(m_TipsBase.begin(), m_TipsBase.end(),
                           [type](const TipsBase* tip) { return tip->TipsItemType() == type; });
    if (it != m_TipsBase.end())
        (*it)->Refresh(this, *request);
    else
        ShowMsg(*request);
}

void TipsPanel::ShowMsg(const Morvik::EventParams& args) {
    // Checked here too, because ShowMsg is public and can be called without Accepts.
    const std::optional<TipsType> kind = tips_args::Kind(args);
    if (!kind) {
        Morvik::Log::e("TipsPanel: a tip request must start with its TipsType");
        return;
    }
    engine::GameObject* obj = GetObjByName(*kind);
    if (!obj) return;
    TipsBase* tip = obj->get_component<TipsBase>();
    if (!tip) {
        Morvik::Log::e("TipsPanel: {0} has no tip view", obj->name());
        // The object is already allocated, so it must go back to the pool or it would be lost to
        // it.
        Morvik::SceneObjectPoolMgr::S()->Recycle(obj);
        return;
    }
    obj->set_active(true);
    obj->set_parent(m_Root ? m_Root.get() : game_object(), true);
    // Init runs with the view active and in place. The tip is listed only afterwards, at the end,
    // which makes it the one the back key addresses.
    tip->Init(this, args);
    m_TipsBase.push_back(tip);
}

engine::GameObject* TipsPanel::GetObjByName(TipsType type) {
    const std::string name = TipsMgr::GetNameByType(type);
    Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S();
    engine::GameObject* obj = pools ? pools->Allocate(name) : nullptr;
    if (!obj) Morvik::Log::e("obj==null   name = " + name);
    return obj;
}

void TipsPanel::Recycle(TipsBase* tip) {
    auto it = std::find(m_TipsBase.begin(), m_TipsBase.end(), tip);
    // A tip that is not listed is ignored, so recycling the same one twice does not hand its
    // object to the pool twice.
    if (it == m_TipsBase.end()) return;
    m_TipsBase.erase(it);
    if (Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S()) pools->Recycle(tip->game_object());
}

void TipsPanel::Recycle(TipsType type) {
    const std::vector<TipsBase*> tips = m_TipsBase;  // a plain tip leaves the list at once
    for (auto it = tips.rbegin(); it != tips.rend(); ++it)
        if ((*it)->TipsItemType() == type) (*it)->RecycleSelf();
}

void TipsPanel::CloseAllTipsShow() {
    const std::vector<TipsBase*> tips = m_TipsBase;
    for (auto it = tips.rbegin(); it != tips.rend(); ++it) (*it)->RecycleSelf();
}

void TipsPanel::OnClose() {
    // Cleared first, so Update and the back key already ignore the tips while they are being
    // closed.
    m_IsOpen = false;
    CloseAllTipsShow();
}

void TipsPanel::Update() {
    if (!m_IsOpen || m_TipsBase.empty()) return;
    // Trick may make a tip recycle itself, which would invalidate iterators into the live list.
    const std::vector<TipsBase*> tips = m_TipsBase;
    for (TipsBase* tip : tips) tip->Trick();
}

Morvik::BackKeyCodeResult TipsPanel::OnBackKeyDown() {
    if (!m_IsOpen || m_TipsBase.empty()) return Morvik::BackKeyCodeResult::NONE;
    // Only the tip on top is asked. If it has no button, or one that is hidden or disabled, the
    // key is left to others and no lower tip is closed.
    engine::Button* close = m_TipsBase.back()->BackButton();
    if (!close || !close->game_object()->active_in_hierarchy() || !close->interactable())
        return Morvik::BackKeyCodeResult::NONE;
    // Goes through the click event, so the key does exactly what the button's own handlers do.
    close->on_click().invoke();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable TipsPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_Root", &TipsPanel::m_Root));
    return fields;
}

}  // namespace Tallowin::Game
