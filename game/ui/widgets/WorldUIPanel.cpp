/*
 * Runs the pop-up numbers from a pool whose template is a text inside this panel, so the pool is
 * made when the panel is set up and removed before the panel goes. Each number is placed, reset
 * and then driven by chained tweens, the last of which hands the object back.
 */
#include "game/ui/widgets/WorldUIPanel.h"

#include <string>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"

namespace Tallowin::Game {

engine::FieldTable WorldUIPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TMPDamage", &WorldUIPanel::m_TMPDamage));
    return fields;
}

void WorldUIPanel::OnUIInit() {
    s_Instance = this;
    Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S();
    engine::Text* damage = m_TMPDamage.get();
    if (!pools || !damage) return;
    if (!pools->group()->HasPool(POOL_NAME)) pools->AddPool(POOL_NAME, damage->game_object(), -1, 5);
}

void WorldUIPanel::BeforDestroy() {
    // Another panel may have taken the place since; only the current one clears it.
    if (s_Instance.get() == this) s_Instance = nullptr;
    // The pool's template lives in this panel.
    if (Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S()) pools->RemovePool(POOL_NAME, false);
    AbstractPanel::BeforDestroy();
}

engine::GameObject* WorldUIPanel::PopDamage(engine::Vec3 pos, int damage) {
    Morvik::SceneObjectPoolMgr* pools = Morvik::SceneObjectPoolMgr::S();
    engine::GameObject* obj = pools ? pools->Allocate(POOL_NAME) : nullptr;
    if (!obj) return nullptr;
    obj->set_parent(game_object(), false);
    obj->set_active(true);  // the template itself stays hidden
    engine::Transform& t = obj->transform();
    // The point comes in world space, while the number is placed as a child of this panel.
    const engine::Vec3 local = transform().inverse_transform_point(pos);
    // The number starts 200 local units above the point and the later move adds 50: a point at
    // local y 30 gives 230, then 280.
    t.set_local_position({local.x, local.y + 200, local.z});
    t.set_local_scale({0, 0, 0});
    engine::Text* text = obj->get_component<engine::Text>();
    if (text) {
        // A reused copy may still carry the alpha of an earlier fade, so the full colour is set
        // each time.
        text->set_color(engine::Color(1, 0, 0, 1));
        std::string label = "-";  // appended: a concatenation here trips a false overlap warning
        label += std::to_string(damage);
        text->set_text(label);
    }
    // The tweens outlast this call and the object may be destroyed meanwhile, so the callbacks
    // check this reference before they touch the object or its text.
    engine::Ref<engine::GameObject> ref(obj);
    engine::tween::scale(t, 1.0f, 0.4f)->set_ease(engine::Ease::InOutCubic).on_complete([ref, text] {
        engine::GameObject* o = ref.get();
        if (!o) return;
        if (text) engine::tween::fade(*text, 0, 0.6f)->set_delay(0.4f);
        engine::Transform& tr = o->transform();
        engine::tween::move_local(tr, engine::tween::Axis::Y, tr.local_position().y + 50, 0.2f)->on_complete([ref] {
            engine::GameObject* done = ref.get();
            if (!done) return;
            // The fade may still run: it must not reach the next number.
            if (engine::Text* label = done->get_component<engine::Text>()) engine::tween::kill(label);
            if (Morvik::SceneObjectPoolMgr* p = Morvik::SceneObjectPoolMgr::S()) p->Recycle(POOL_NAME, done);
        });
    });
    // The caller has the object on loan: it returns to the pool after 0.4 s of growth and 0.2 s of
    // rise, and may then show another number.
    return obj;
}

}  // namespace Tallowin::Game
