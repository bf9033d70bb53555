#pragma once
// A drop-down: a caption showing the chosen option, and on a click a list of
// every option built from a template.
//
// The template is an inactive object (usually a child of the drop-down) that
// holds the item object, which holds the item's text. Showing clones the
// template beside it, makes one item per option under the item's parent (the
// chosen one's toggle on, when items have toggles), and puts the list on its
// own canvas above everything, with a full-screen blocker just below it: a
// click on an item chooses it and closes the list, a click anywhere else only
// closes it. Subclasses hear the list coming and going through the two hooks.
#include <string>
#include <vector>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr int kListSortingOrder = 30000;

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    const std::vector<std::string>& options() const { return m_options; }
    void set_options(std::vector<std::string> options);
    void add_option(std::string option);
    void clear_options();

    int value() const { return m_value; }
    // Chooses an option (clamped to the list) and shows it in the caption.
    void set_value(int value) { set(value, true); }
    void set_value_without_notify(int value) { set(value, false); }
    void refresh_shown_value();

    GameObject* list_template() const { return m_template.get(); }
    void set_template(GameObject* list_template) { m_template = Ref<GameObject>(list_template); }
    Text* caption_text() const { return m_caption_text.get(); }
    void set_caption_text(Text* text) { m_caption_text = Ref<Text>(text); }
    GameObject* item() const { return m_item.get(); }
    void set_item(GameObject* item) { m_item = Ref<GameObject>(item); }
    Text* item_text() const { return m_item_text.get(); }
    void set_item_text(Text* text) { m_item_text = Ref<Text>(text); }

    bool is_expanded() const { return m_list.get() != nullptr; }
    // The shown list, its items in option order.
    GameObject* shown_list() const { return m_list.get(); }
    const std::vector<Ref<GameObject>>& shown_items() const { return m_items; }

    void show();
    void hide();

    UiEvent<int>& on_value_changed() { return m_on_value_changed; }

    void OnPointerClick(PointerEventData& data) override;

    static FieldTable ui_fields();

protected:
    // Just before the list is made, and just before it goes.
    virtual void on_list_creating() {}
    virtual void on_list_destroying() {}

    void OnDisable() override;

private:
    void set(int value, bool notify);
    void choose(int index);

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<GameObject> m_template;
    Ref<Text> m_caption_text;
    Ref<GameObject> m_item;
    Ref<Text> m_item_text;
    UiEvent<int> m_on_value_changed;

    Ref<GameObject> m_list;
    Ref<GameObject> m_blocker;
    std::vector<Ref<GameObject>> m_items;
};

}  // namespace engine
