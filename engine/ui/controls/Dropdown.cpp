/*
 * Holds a list of options with one chosen index and shows them, when clicked, as a temporary copy
 * of a template. show() builds a full-screen blocker and above it the list, with one item per
 * option; a click on an item goes through choose(), a click on the blocker straight to hide().
 * Every index change made through set() is clamped and refreshes the caption. Disabling the
 * dropdown also closes the list.
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {
namespace {

// The names from ancestor down to object, "/"-joined; empty when object is not below ancestor.
std::string path_below(const GameObject& ancestor, const GameObject* object) {
    // Built from the object upwards, each parent's name put in front: Text under Item under List,
    // seen from List, gives "Item/Text". The object being the ancestor itself also gives an empty
    // path.
    std::string path;
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == &ancestor) return path;
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return {};
}

}  // namespace

// The open list, blocker, items and value listeners are not copied, so a copy does not share the
// original's open list.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      m_options(other.m_options),
      m_value(other.m_value),
      m_template(other.m_template),
      m_caption_text(other.m_caption_text),
      m_item(other.m_item),
      m_item_text(other.m_item_text) {}

// The index is kept where it still fits: with value 4, three new options make it 2. Listeners are
// not told.
void Dropdown::set_options(std::vector<std::string> options) {
    m_options = std::move(options);
    set(m_value, false);
}

void Dropdown::add_option(std::string option) {
    m_options.push_back(std::move(option));
    // The index stays, but the caption may change: the first option added to an empty list is the
    // one shown at index 0.
    refresh_shown_value();
}

void Dropdown::clear_options() {
    m_options.clear();
    m_value = 0;
    refresh_shown_value();
}

void Dropdown::set(int value, bool notify) {
    // With no options the index is 0, since clamp needs an upper bound that is not below the lower
    // one.
    value = m_options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_options.size()) - 1);
    const bool changed = value != m_value;
    m_value = value;
    refresh_shown_value();
    if (changed && notify) m_on_value_changed.invoke(m_value);
}

void Dropdown::refresh_shown_value() {
    // The bounds check covers the empty list, where index 0 has no option and the caption is
    // cleared.
    if (Text* caption = m_caption_text.get())
        caption->set_text(m_value < static_cast<int>(m_options.size()) ? m_options[static_cast<std::size_t>(m_value)]
                                                                       : "");
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
    show();
}

void Dropdown::show() {
    GameObject* source = m_template.get();
    GameObject* self = game_object();
    if (is_expanded() || !source || !self) return;
    Canvas* canvas = self->get_component_in_parent<Canvas>();
    Canvas* root = canvas ? canvas->root_canvas() : nullptr;
    if (!root) return;
    // Paths are taken in the template so that the same objects can be found by name in its copies.
    // An item that is not below the template leaves the path empty, and the list then opens
    // without items.
    const std::string item_path = path_below(*source, m_item.get());
    const std::string text_path =
        m_item.get() ? path_below(*m_item.get(), m_item_text.get() ? m_item_text->game_object() : nullptr) : "";
    on_list_creating();

    // The blocker: a clear full-screen hit area just under the list.
    GameObject* blocker = GameObject::create_ui("Blocker", root->game_object());
    // A canvas is drawn only if its layer is, so the blocker takes the dropdown's layer.
    blocker->set_layer(self->layer());
    Transform& bt = blocker->transform();
    // Anchors at opposite corners with no extra size make it fill the root canvas.
    bt.set_anchor_min({0, 0});
    bt.set_anchor_max({1, 1});
    bt.set_size_delta({0, 0});
    auto* blocker_canvas = blocker->add_component<Canvas>();
    blocker_canvas->set_override_sorting(true);
    // One below the list, so list items are hit first and a click elsewhere reaches the blocker,
    // even over controls of lower canvases.
    blocker_canvas->set_sorting_order(kListSortingOrder - 1);
    blocker->add_component<GraphicRaycaster>();
    blocker->add_component<Graphic>();
    blocker->add_component<Button>()->on_click().add_listener([this] { hide(); }, this);
    m_blocker = Ref<GameObject>(blocker);

    GameObject* list = GameObject::instantiate(*source, source->parent());
    list->set_name("Dropdown List");
    // The copy is switched on explicitly, so the template itself may stay inactive.
    list->set_active(true);
    auto* list_canvas = list->get_component<Canvas>() ? list->get_component<Canvas>() : list->add_component<Canvas>();
    list_canvas->set_override_sorting(true);
    list_canvas->set_sorting_order(kListSortingOrder);
    if (!list->get_component<GraphicRaycaster>()) list->add_component<GraphicRaycaster>();
    m_list = Ref<GameObject>(list);

    m_items.clear();
    GameObject* item = item_path.empty() ? nullptr : list->find_child(item_path);
    if (item) {
        // The list's own item serves only as the pattern for the copies and stays hidden.
        item->set_active(false);
        // Items stack downwards from the template's item, and the item's parent grows downwards to hold them.
        GameObject* holder = item->parent();
        const float step = item->transform().rect().height;
        auto top_of = [](const Transform& t) { return t.local_position().y + t.rect().y + t.rect().height; };
        const float holder_top = holder->transform().rect().y + holder->transform().rect().height;
        // The gap between the holder's top and the first item's top, kept for the new items.
        const float below_top = holder_top - top_of(item->transform());
        if (m_options.size() > 1) {
            Transform& h = holder->transform();
            const float grow = step * static_cast<float>(m_options.size() - 1);
            h.set_size_delta(h.size_delta() + Vec2(0, grow));
            // Moves the holder so that its top edge stays put. Four options of height 20 grow it
            // by 60; with pivot y 0.5 the top would rise by 30, so it moves down 30, and with
            // pivot y 1 it needs no move.
            h.set_anchored_position(h.anchored_position() - Vec2(0, grow * (1 - h.pivot().y)));
        }
        // Read again because local coordinates count from the pivot: at pivot y 0.5, growing from
        // 20 to 80 moves the local top from 10 to 40.
        const float new_top = holder->transform().rect().y + holder->transform().rect().height;
        for (std::size_t i = 0; i < m_options.size(); ++i) {
            GameObject* made = GameObject::instantiate(*item, holder);
            made->set_name("Item " + std::to_string(i) + ": " + m_options[i]);
            made->set_active(true);
            Transform& t = made->transform();
            const float wanted_top = new_top - below_top - step * static_cast<float>(i);
            const Vec3 p = t.local_position();
            // Shifts by the difference between wanted and present top, which works for any item
            // pivot.
            t.set_local_position({p.x, p.y + wanted_top - top_of(t), p.z});
            // Without a label path the text is looked for on the item itself.
            GameObject* label = text_path.empty() ? made : made->find_child(text_path);
            if (Text* text = label ? label->get_component<Text>() : nullptr) text->set_text(m_options[i]);
            const int index = static_cast<int>(i);
            if (auto* toggle = made->get_component<Toggle>()) {
                // Set before the listener is added and without notifying, so marking the current
                // option does not choose it and close the list.
                toggle->set_is_on_without_notify(index == m_value);
                // The toggle's new state is ignored, so clicking the option that is already on
                // also chooses it and closes the list.
                toggle->on_value_changed().add_listener([this, index](bool) { choose(index); }, this);
            } else if (auto* button = made->get_component<Button>()) {
                button->on_click().add_listener([this, index] { choose(index); }, this);
            }
            m_items.emplace_back(made);
        }
    }
}

// Choosing the current option notifies nobody, as the value does not change, but still closes the
// list.
void Dropdown::choose(int index) {
    set(index, true);
    hide();
}

void Dropdown::hide() {
    if (!is_expanded()) return;
    // Called while the list and blocker still exist, so an override can still use them.
    on_list_destroying();
    if (GameObject* list = m_list.get()) GameObject::destroy(list);
    if (GameObject* blocker = m_blocker.get()) GameObject::destroy(blocker);
    m_list.reset();
    m_blocker.reset();
    m_items.clear();
}

void Dropdown::OnDisable() {
    // The list and blocker sit elsewhere in the hierarchy and would otherwise stay open without
    // their dropdown.
    hide();
    Selectable::OnDisable();
}

}  // namespace engine
