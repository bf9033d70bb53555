/*
 * Switches a plot's hint between the bubble with one of its faces and the finger marker.
 * SetTipsActiveType makes the choice; the bubble follows at once, while the finger depends on two
 * flags, wanted and held, which ShowFinger combines whenever either is set.
 */
#include "game/ui/farm/LandBtnTips.h"

#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* o = object.get(); o && o->active_self() != visible) o->set_active(visible);
}

}  // namespace

engine::GameObject* LandBtnTips::bubble() const {
    engine::SpriteRenderer* background = m_ThisSprite.get();
    return background ? background->game_object() : nullptr;
}

void LandBtnTips::SetTipsActiveType(eLandBtnTipsType type, bool isShow) {
    // The finger type hides the bubble whatever isShow says: (Finger, true) gives no bubble and a
    // wanted finger, (Boost, true) gives the bubble and no finger.
    SetActive(type != eLandBtnTipsType::Finger && isShow);
    // The faces follow the type alone, so a call with isShow false still changes the face.
    show(m_ObjNormal, type == eLandBtnTipsType::Normal);
    show(m_ObjBoost, type == eLandBtnTipsType::Boost);
    show(m_ObjRipe, type == eLandBtnTipsType::Ripe);
    m_FingerWanted = type == eLandBtnTipsType::Finger && isShow;
    ShowFinger();
    // Only the renderer is switched off for the ripe face; its object is the bubble and has to
    // stay active.
    if (engine::SpriteRenderer* background = m_ThisSprite.get())
        background->set_enabled(type != eLandBtnTipsType::Ripe);
}

void LandBtnTips::SetActive(bool isActive) {
    engine::GameObject* b = bubble();
    if (b && b->active_self() != isActive) b->set_active(isActive);
}

void LandBtnTips::SetNormalSprite(const std::string& atlasName, const std::string& spriteName) {
    SpriteHandler::S()->SetSpriteRenderer(m_NormalSprite.get(), atlasName, spriteName);
}

bool LandBtnTips::activeSelf() const {
    engine::GameObject* b = bubble();
    return b && b->active_self();
}

void LandBtnTips::SetFingerHeld(bool held) {
    if (held == m_FingerHeld) return;
    m_FingerHeld = held;
    ShowFinger();
}

// Holding leaves the wish untouched, so a release brings the finger back without another
// SetTipsActiveType.
void LandBtnTips::ShowFinger() { show(m_ObjFinger, m_FingerWanted && !m_FingerHeld); }

bool LandBtnTips::fingerOnScreen() const {
    engine::GameObject* finger = m_ObjFinger.get();
    // Also false when a parent is inactive, unlike fingerShown.
    return finger && finger->active_in_hierarchy();
}

engine::FieldTable LandBtnTips::Fields() {
    return {engine::field("m_ObjNormal", &LandBtnTips::m_ObjNormal),
            engine::field("m_ObjBoost", &LandBtnTips::m_ObjBoost),
            engine::field("m_ObjFinger", &LandBtnTips::m_ObjFinger),
            engine::field("m_ObjRipe", &LandBtnTips::m_ObjRipe),
            engine::field("m_NormalSprite", &LandBtnTips::m_NormalSprite),
            engine::field("m_ThisSprite", &LandBtnTips::m_ThisSprite)};
}

}  // namespace Tallowin::Game
