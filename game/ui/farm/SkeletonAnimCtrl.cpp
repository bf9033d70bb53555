/*
 * Loads skeleton data by name and plays animations on it for two kinds of user. SkeletonAnimCtrl
 * keeps the table row of the crop set last: SetGraphicInfo must find that row first, because
 * PlayAnim by stage takes its animation names from it. PlaySkeletonAnim plays or queues one
 * animation and holds at most one completion listener, tied to the id of the entry it started.
 * Both get missing skeleton data from SkeletonResMgr, whose null result is logged there and passed
 * on.
 */
#include "game/ui/farm/SkeletonAnimCtrl.h"

#include "engine/resources/SkeletonAsset.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/resources/model/ResLoader.h"

namespace Tallowin::Game {

// SkeletonResMgr

void SkeletonResMgr::OnSingletonInit() { m_ResLoader = Morvik::ResLoader::Allocate("SkeletonResMgr"); }

// An empty name or a missing loader skips the load and ends in the same error path as data of the
// wrong type, so callers have only null to handle.
std::shared_ptr<const engine::SkeletonData> SkeletonResMgr::GetAsset(const std::string& resName) {
    std::shared_ptr<engine::Asset> asset;
    if (m_ResLoader && !resName.empty()) asset = m_ResLoader->LoadSync(kSkeletonFolder + resName);
    auto skeleton = std::dynamic_pointer_cast<engine::SkeletonAsset>(asset);
    if (!skeleton || !skeleton->data()) {
        Morvik::Log::e("asset== null  " + resName);
        return nullptr;
    }
    return skeleton->data();
}

// SkeletonAnimCtrl

engine::AnimationState* SkeletonAnimCtrl::state() {
    // The pointer is looked up again while it is null, so a call made before the skeleton has a
    // state does not fix a null for good.
    if (!m_State)
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) m_State = anim->state();
    return m_State;
}

void SkeletonAnimCtrl::SetGraphicInfo(int cropId) {
    m_Conf = TDCropsTable::GetData(cropId);
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || !m_Conf) return;
    const auto& data = anim->skeleton_data();
    // Data whose name already contains the row's nameSpin is kept, which saves a load when the
    // same crop is set again. Otherwise the old state is cleared before its data is replaced.
    if (!data || data->name().find(m_Conf->nameSpin()) == std::string::npos) {
        anim->clear_state();
        anim->set_skeleton_data(SkeletonResMgr::S()->GetAsset(m_Conf->nameSpin()));
    }
    anim->initialize(true);
    // Initialising may replace the state object, so the cached pointer is dropped and state()
    // fetches it anew.
    m_State = nullptr;
    // The fresh state plays nothing, so the next animation must be set even
    // when it has the name set last.
    m_CurAnim.clear();
}

void SkeletonAnimCtrl::PlayAnim(eCropsSkeletonState stage) {
    if (!m_Conf) return;
    switch (stage) {
        case eCropsSkeletonState::Anim3: PlayAnim(m_Conf->nameAnim3()); break;
        case eCropsSkeletonState::Anim2: PlayAnim(m_Conf->nameAnim2()); break;
        default: PlayAnim(m_Conf->nameAnim1()); break;
    }
}

void SkeletonAnimCtrl::PlayAnim(const std::string& name) {
    engine::AnimationState* s = state();
    // Returning before m_CurAnim is written matters: with no state yet, the name stays unset and a
    // later call can still start it. A repeated name returns too, so the running loop is not
    // restarted.
    if (!s || name == m_CurAnim) return;
    m_CurAnim = name;
    s->set_animation(0, name, true);
}

engine::FieldTable SkeletonAnimCtrl::Fields() {
    return {engine::field("skeletonAnimation", &SkeletonAnimCtrl::skeletonAnimation)};
}

// PlaySkeletonAnim

engine::SkeletonAnimation* PlaySkeletonAnim::skeletonGraphic() {
    if (!m_SkeletonGraphic)
        m_SkeletonGraphic = game_object()->get_component_in_children<engine::SkeletonAnimation>(true);
    engine::SkeletonAnimation* graphic = m_SkeletonGraphic.get();
    if (graphic && !graphic->skeleton_data() && !m_SkeletonName.empty())
        graphic->set_skeleton_data(SkeletonResMgr::S()->GetAsset(m_SkeletonName));
    return graphic;
}

engine::FieldTable PlaySkeletonAnim::Fields() {
    return {engine::field("m_SkeletonName", &PlaySkeletonAnim::m_SkeletonName)};
}

void PlaySkeletonAnim::StopListening() {
    engine::SkeletonAnimation* graphic = m_SkeletonGraphic.get();
    // Uses the stored reference, not skeletonGraphic(), so that teardown neither searches nor
    // loads. The listener is removed only while the graphic still has the state it was added to;
    // after a change of state the old pointer is just forgotten, not dereferenced.
    if (m_Listener && graphic && graphic->state() == m_ListenState) m_ListenState->remove_complete_listener(m_Listener);
    m_Listener = 0;
    m_ListenState = nullptr;
}

// Callers must have checked that the graphic and its state exist and have called StopListening,
// since m_Listener holds a single id.
void PlaySkeletonAnim::Listen(std::uint64_t entry, std::function<void()> onEnd) {
    engine::AnimationState* s = skeletonGraphic()->state();
    m_ListenState = s;
    m_Listener = s->add_complete_listener([this, entry, onEnd = std::move(onEnd)](const engine::TrackEntry& done) {
        if (done.id() != entry) return;
        // Removing the listener can destroy this lambda along with its captured onEnd, so the
        // callback is copied first. It runs last, so that it may start another animation whose new
        // listener is not removed here.
        auto call = onEnd;
        StopListening();
        if (call) call();
    });
}

void PlaySkeletonAnim::PlayAnim(const std::string& anim, bool loop, std::function<void()> onEnd) {
    engine::SkeletonAnimation* graphic = skeletonGraphic();
    if (!graphic || !graphic->state()) {
        Morvik::Log::e("PlaySkeletonAnim: no skeleton for " + anim);
        return;
    }
    StopListening();
    engine::TrackEntry* entry = graphic->state()->set_animation(0, anim, loop);
    if (entry) Listen(entry->id(), std::move(onEnd));
}

void PlaySkeletonAnim::AddAnim(const std::string& anim, bool loop, float delay, std::function<void()> onEnd) {
    engine::SkeletonAnimation* graphic = skeletonGraphic();
    if (!graphic || !graphic->state()) return;
    // Queueing also drops a callback still pending from an earlier PlayAnim or AddAnim; that one
    // will not run.
    StopListening();
    engine::TrackEntry* entry = graphic->state()->add_animation(0, anim, loop, delay);
    if (entry) Listen(entry->id(), std::move(onEnd));
}

void PlaySkeletonAnim::OnDestroy() { StopListening(); }

}  // namespace Tallowin::Game
