/*
 * Drives button menus by tweening scene objects between an open and a closed layout. For the
 * stacking menus, a click on the controller button reaches OnClickSelf, which calls Pop or Pull;
 * these set m_CurrentState and hand the content root to Unfold or Fold, with m_ButtonCount as the
 * number of children in use. PopupAction keeps its own state and goes through Slide for each item.
 * The helpers return a duration so that an arrow can turn in the same time. Sub-buttons are
 * children that already exist under the root; code only claims and fills them.
 */
#include "framework/ui/widgets/PopupMenu.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/widgets/UIFinder.h"

namespace Morvik {
namespace {

float Length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

void StopTweens(engine::GameObject* object) {
    if (object) engine::tween::kill(object);
}

void TurnArrow(engine::Image* arrow, float angle, float duration) {
    if (!arrow) return;
    StopTweens(arrow->game_object());
    engine::tween::rotate_to(arrow->transform(), angle, duration);
}

// Stacks the children from the last one backwards: each used one one size further along the direction.
float Unfold(engine::GameObject* root, engine::Vec3 direction, float start, int used, float speed) {
    // p carries the running edge of the stack. With direction (0, 1), start 5 and children 40
    // high, the used ones land at y 45, 85 and 125.
    engine::Vec3 p{direction.x * start, direction.y * start, 0};
    float d = 0;
    const int count = root->child_count();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = root->child(count - 1 - i);
        StopTweens(child);
        if (i < used) {
            const engine::Rect r = child->transform().rect();
            p = p + engine::Vec3{r.width * direction.x, r.height * direction.y, 0};
            // Each child has its own duration, counted from its current place: 45 units at speed
            // 200 take 0.225 seconds. The last used child's value is the one returned. A speed of
            // 0 or less gives 0 and avoids the division.
            d = speed > 0 ? Length(p - child->transform().local_position()) / speed : 0;
            engine::tween::move_local(child->transform(), p, d);
            // The child's tweens were stopped above, so a pending fold can't switch it off after
            // this.
            child->set_active(true);
        } else {
            child->set_active(false);
        }
    }
    return d;
}

// Sends the used children back to the root's local origin and hides each on arrival, so that the
// move stays visible; unused ones are hidden at once.
float Fold(engine::GameObject* root, int used, float speed) {
    float d = 0;
    const int count = root->child_count();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = root->child(count - 1 - i);
        StopTweens(child);
        if (i >= used) {
            child->set_active(false);
            continue;
        }
        d = speed > 0 ? Length(child->transform().local_position()) / speed : 0;
        // The child may be destroyed before its tween completes, so the callback holds a Ref and
        // checks it.
        engine::Ref<engine::GameObject> ref(child);
        engine::tween::move_local(child->transform(), {0, 0, 0}, d)->on_complete([ref] {
            if (engine::GameObject* c = ref.get()) c->set_active(false);
        });
    }
    return d;
}

}  // namespace

// the stacking menus

void PopupMenuBase::Awake() {
    // OnCreate comes first because Pull reads m_ButtonCount. With a count still at 0, the first
    // Pull hides every child.
    OnCreate();
    if (engine::Button* button = m_ControllerButton.get())
        button->on_click().add_listener([this] { OnClickSelf(); }, this);
    Pull(false);
}

void PopupMenuBase::OnDestroy() {
    // Keeps a button that outlives the menu from calling a destroyed object.
    if (engine::Button* button = m_ControllerButton.get()) button->on_click().remove_listeners(this);
}

void PopupMenuBase::OnClickSelf() {
    if (m_CurrentState == eState::kPop)
        Pull(false);
    else
        Pop(false);
}

engine::FieldTable PopupMenuBase::BaseFields() {
    return {engine::field("m_Direction", &PopupMenuBase::m_Direction),
            engine::field("m_ContextRoot", &PopupMenuBase::m_ContextRoot),
            engine::field("m_AnimSpeed", &PopupMenuBase::m_AnimSpeed),
            engine::field("m_ControllerButton", &PopupMenuBase::m_ControllerButton)};
}

void PopupMenu::set_controllerButtonText(const std::string& text) {
    engine::Button* button = m_ControllerButton.get();
    if (engine::Text* label = button ? UIFinder::Find<engine::Text>(button->game_object(), "Text") : nullptr)
        label->set_text(text);
}

// Claims children from the last one backwards, the order in which Unfold and Fold walk them. With
// five children the first call raises m_ButtonCount to 1 and gives child 4, the next gives child
// 3. Null means that none is left.
engine::Transform* PopupMenu::TakeNextChild() {
    engine::GameObject* root = m_ContextRoot.get();
    if (!root || m_ButtonCount >= root->child_count()) return nullptr;
    ++m_ButtonCount;
    return &root->child(root->child_count() - m_ButtonCount)->transform();
}

bool PopupMenu::AddSubButton(const std::string& name, std::function<void()> onClick) {
    engine::Transform* child = TakeNextChild();
    if (!child) return false;
    if (engine::Text* label = UIFinder::Find<engine::Text>(&child->game_object(), "Text")) label->set_text(name);
    if (auto* button = child->game_object().get_component<engine::Button>()) {
        // Children are claimed again after ResetSubButtons, so the old action must go or one click
        // would run both.
        button->on_click().remove_all_listeners();
        if (onClick) button->on_click().add_listener(std::move(onClick));
    }
    return true;
}

engine::Transform* PopupMenu::AddCustomSubButton(std::function<void()> onClick) {
    engine::Transform* child = TakeNextChild();
    if (!child) return nullptr;
    if (auto* button = child->game_object().get_component<engine::Button>()) {
        button->on_click().remove_all_listeners();
        if (onClick) button->on_click().add_listener(std::move(onClick));
    }
    return child;
}

void PopupMenu::RotateDirImage(float angle, float duration) { TurnArrow(m_DirImage.get(), angle, duration); }

void PopupMenu::Pop(bool) {
    engine::GameObject* root = m_ContextRoot.get();
    if (!root) return;
    m_CurrentState = eState::kPop;
    // Unfold runs first, as an argument, and its result makes the arrow turn for as long as the
    // last button moves.
    RotateDirImage(180, Unfold(root, m_Direction, 5, m_ButtonCount, m_AnimSpeed));
}

void PopupMenu::Pull(bool) {
    engine::GameObject* root = m_ContextRoot.get();
    if (!root) return;
    m_CurrentState = eState::kPull;
    RotateDirImage(0, Fold(root, m_ButtonCount, m_AnimSpeed));
}

engine::FieldTable PopupMenu::Fields() {
    engine::FieldTable t = BaseFields();
    t.push_back(engine::field("m_DirImage", &PopupMenu::m_DirImage));
    return t;
}

// Every child present at Awake counts as in use, so none has to be claimed by code.
void CustomPopopMeau::OnCreate() { m_ButtonCount = m_ContextRoot ? m_ContextRoot->child_count() : 0; }

void CustomPopopMeau::Pop(bool) {
    engine::GameObject* root = m_ContextRoot.get();
    if (!root) return;
    m_CurrentState = eState::kPop;
    if (root->child_count() == 0) return;
    Unfold(root, m_Direction, 4, m_ButtonCount, m_AnimSpeed);
}

void CustomPopopMeau::Pull(bool) {
    engine::GameObject* root = m_ContextRoot.get();
    if (!root) return;
    m_CurrentState = eState::kPull;
    Fold(root, m_ButtonCount, m_AnimSpeed);
}

namespace {
float Slide(PopItem& item, engine::Vec3 to, float arrow) {
    engine::GameObject* root = item.m_ContextRoot.get();
    if (!root) return 0;
    StopTweens(root);
    const float d = item.m_AnimSpeed > 0 ? Length(root->transform().local_position() - to) / item.m_AnimSpeed : 0;
    engine::tween::move_local(root->transform(), to, d);
    TurnArrow(item.m_DirImage.get(), arrow, d);
    return d;
}
}  // namespace

float PopItem::Pop() { return Slide(*this, m_StartPos, 180); }
float PopItem::Pull() { return Slide(*this, m_EndPos, 0); }

void PopupAction::Awake() {
    if (engine::Button* button = m_ControlButton.get())
        button->on_click().add_listener([this] { OnClickControlButton(); }, this);
    // From kNone this passes the check in Pop and slides the items to m_StartPos: unlike the
    // stacking menus, this one starts open.
    Pop(false);
}

void PopupAction::OnDestroy() {
    if (engine::Button* button = m_ControlButton.get()) button->on_click().remove_listeners(this);
}

void PopupAction::OnClickControlButton() {
    if (m_CurrentState == eState::kPop)
        Pull(false);
    else
        Pop(false);
}

void PopupAction::Pop(bool) {
    // A repeated call must not restart the slides. An empty list returns before the state changes,
    // so items added later can still be popped.
    if (m_PopItemArray.empty() || m_CurrentState == eState::kPop) return;
    m_CurrentState = eState::kPop;
    for (PopItem& item : m_PopItemArray) item.Pop();
}

void PopupAction::Pull(bool) {
    if (m_PopItemArray.empty() || m_CurrentState == eState::kPull) return;
    m_CurrentState = eState::kPull;
    for (PopItem& item : m_PopItemArray) item.Pull();
}

namespace {
// The items as a list of records: {"m_StartPos", "m_EndPos", "m_ContextRoot", "m_AnimSpeed", "m_DirImage"}.
engine::Field PopItemsField() {
    engine::Field f;
    f.name = "m_PopItemArray";
    f.set = [](engine::Component& c, const nlohmann::json& v, const engine::ReferenceResolver& resolver,
               std::string& error) {
        if (!v.is_array()) {
            error = "expected a list of items";
            return false;
        }
        // The list is built aside and moved in only at the end, so a bad entry leaves the
        // component's present items as they were.
        std::vector<PopItem> items;
        for (const auto& entry : v) {
            if (!entry.is_object()) {
                error = "expected an item record";
                return false;
            }
            PopItem item;
            auto read = [&](const char* name, auto& out) {
                // A name that is left out counts as read and keeps the PopItem default, such as a
                // speed of 200.
                return !entry.contains(name) || engine::fields::read(entry.at(name), out, resolver, error);
            };
            if (!read("m_StartPos", item.m_StartPos) || !read("m_EndPos", item.m_EndPos) ||
                !read("m_ContextRoot", item.m_ContextRoot) || !read("m_AnimSpeed", item.m_AnimSpeed) ||
                !read("m_DirImage", item.m_DirImage))
                return false;
            items.push_back(item);
        }
        static_cast<PopupAction&>(c).m_PopItemArray = std::move(items);
        return true;
    };
    // The references sit inside a vector of records, so a clone needs them mapped one by one;
    // otherwise its items would still move the source's objects.
    f.remap = [](engine::Component& c, const engine::CloneMap& map) {
        for (PopItem& item : static_cast<PopupAction&>(c).m_PopItemArray) {
            item.m_ContextRoot = engine::Ref<engine::GameObject>(map.map(item.m_ContextRoot.get()));
            item.m_DirImage = engine::Ref<engine::Image>(map.map(item.m_DirImage.get()));
        }
    };
    return f;
}
}  // namespace

engine::FieldTable PopupAction::Fields() {
    return {engine::field("m_ControlButton", &PopupAction::m_ControlButton), PopItemsField()};
}

}  // namespace Morvik
