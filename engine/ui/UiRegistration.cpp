/*
 * Builds the tables through which JSON values set the properties of UI components, and registers
 * each component type with its table. An entry pairs a data name with a function that checks the
 * value and then calls a setter or writes a member, or returns false with an error text. Tables of
 * related types start from a shared one and append their own entries. register_ui_components hands
 * all of them to the ComponentRegistry, once per process. The lists of enumeration names are tied
 * to the enumerations by position alone, so both have to change together.
 */
#include "engine/ui/UiRegistration.h"

#include <array>
#include <cctype>
#include <mutex>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Case.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/MeshEffect.h"
#include "engine/ui/canvas/UiEventSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/ContentSizeFitter.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LayoutGroup.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/paint/Shadow.h"

namespace engine {
namespace {

bool same_name(std::string_view a, std::string_view b) { return equals_ignore_case(a, b); }

// An enumeration given by member name (any case) or by number.
template <typename C, typename E, std::size_t N>
Field enum_property(std::string name, void (C::*setter)(E), const std::array<const char*, N>& names) {
    // The place of a name in the list is the value of the enumeration, counted from 0, so names
    // must stand in the order of E without gaps. The array holds pointers only; the strings have
    // to outlive the field, as literals do.
    Field f;
    f.name = std::move(name);
    // Setter and names are captured by value because the function is called long after
    // enum_property has returned. The cast to C below is not checked at run time, so the field may
    // be applied only to a component that is a C.
    f.set = [setter, names](Component& c, const nlohmann::json& v, const ReferenceResolver&, std::string& error) {
        // Stands for no match, and stays so for a value that is neither an integer nor a string,
        // such as 2.0 or null.
        int index = -1;
        if (v.is_number_integer()) {
            // An integer is taken as the index itself: 2 for imageType means Tiled.
            index = v.get<int>();
        } else if (v.is_string()) {
            // For imageType, "filled" matches the fourth name whatever its case and gives index 3.
            for (std::size_t i = 0; i < N; ++i)
                if (same_name(v.get<std::string>(), names[i])) index = static_cast<int>(i);
        }
        // One range check covers an unknown name, a negative number and one past the end, so the
        // setter is never called with a value outside the list. For a list of Wrap and Overflow
        // the error reads "expected one of Wrap Overflow".
        if (index < 0 || index >= static_cast<int>(N)) {
            error = "expected one of";
            for (const char* n : names) error += std::string(" ") + n;
            return false;
        }
        (static_cast<C&>(c).*setter)(static_cast<E>(index));
        return true;
    };
    return f;
}

// Takes the second table by value, so its entries can be moved out one by one. They go after those
// already present, and a name that occurs in both tables is kept twice; nothing is replaced.
void add_fields(FieldTable& table, FieldTable more) {
    for (auto& f : more) table.push_back(std::move(f));
}

// The common start of the image, raw image and text tables, and the whole table of RaycastTarget.
// Both entries use setters of Graphic, so they fit every class derived from it.
FieldTable graphic_fields() {
    return {property("color", &Graphic::set_color), property("raycastTarget", &Graphic::set_raycast_target)};
}

// A JSON null takes the sprite away, and any other value has to be readable as an asset path. If
// it is not, the image keeps its sprite and read_asset_path supplies the error. True means that
// the path was read; the outcome of loading is not looked at here.
bool set_image_sprite(Image& image, const nlohmann::json& value, std::string& error) {
    if (value.is_null()) {
        image.set_sprite(nullptr);
        return true;
    }
    std::string path;
    if (!fields::read_asset_path(value, path, error)) return false;
    image.load_sprite(path);
    return true;
}

// Works as set_image_sprite does, with null clearing the texture.
bool set_raw_texture(RawImage& image, const nlohmann::json& value, std::string& error) {
    if (value.is_null()) {
        image.set_texture(nullptr);
        return true;
    }
    std::string path;
    if (!fields::read_asset_path(value, path, error)) return false;
    image.load_texture(path);
    return true;
}

// The order is left, bottom, right, top, which differs from that of set_padding: [4, 8, 5, 9]
// means 4 left, 8 bottom, 5 right and 9 top.
bool set_slice_border(Image& image, const nlohmann::json& value, std::string& error) {
    if (!value.is_array() || value.size() != 4) {
        error = "expected [left, bottom, right, top]";
        return false;
    }
    // The numbers are gathered here first, so a bad fourth value leaves the image's border as it
    // was and not half changed.
    float border[4];
    for (std::size_t i = 0; i < 4; ++i)
        if (!fields::number_fits(value[i], border[i])) {
            error = "expected numbers";
            return false;
        }
    image.set_slice_border({border[0], border[1], border[2], border[3]});
    return true;
}

// Runs row by row from the top, three columns to a row, so the index is row * 3 + column:
// MiddleRight is 1 * 3 + 2 = 5. Text alignment and the child alignment of layout groups both use
// it, so both enumerations have to count in this order.
constexpr std::array<const char*, 9> kTextAnchors{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                  "LowerLeft",  "LowerCenter",  "LowerRight"};

// Plain values go through property, named choices through enum_property, and the two that need
// their own checks through custom; each gives an entry for the same table.
FieldTable image_fields() {
    FieldTable t = graphic_fields();
    add_fields(t, {
                      custom<Image>("sprite", set_image_sprite),
                      enum_property("imageType", &Image::set_type,
                                    std::array<const char*, 4>{"Simple", "Sliced", "Tiled", "Filled"}),
                      enum_property(
                          "fillMethod", &Image::set_fill_method,
                          std::array<const char*, 5>{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}),
                      property("fillOrigin", &Image::set_fill_origin),
                      property("fillAmount", &Image::set_fill_amount),
                      property("fillClockwise", &Image::set_fill_clockwise),
                      property("fillCenter", &Image::set_fill_center),
                      property("preserveAspect", &Image::set_preserve_aspect),
                      custom<Image>("sliceBorder", set_slice_border),
                  });
    return t;
}

FieldTable raw_image_fields() {
    FieldTable t = graphic_fields();
    add_fields(t, {custom<RawImage>("texture", set_raw_texture), property("uvRect", &RawImage::set_uv_rect)});
    return t;
}

// The two overflow lists differ in their first name: 0 means Wrap horizontally and Truncate
// vertically, while 1 is Overflow in both.
FieldTable text_fields() {
    FieldTable t = graphic_fields();
    add_fields(t, {
                      property("text", &Text::set_text),
                      property("fontSize", &Text::set_font_size),
                      enum_property("fontStyle", &Text::set_font_style,
                                    std::array<const char*, 4>{"Normal", "Bold", "Italic", "BoldAndItalic"}),
                      enum_property("alignment", &Text::set_alignment, kTextAnchors),
                      enum_property("horizontalOverflow", &Text::set_horizontal_overflow,
                                    std::array<const char*, 2>{"Wrap", "Overflow"}),
                      enum_property("verticalOverflow", &Text::set_vertical_overflow,
                                    std::array<const char*, 2>{"Truncate", "Overflow"}),
                      property("richText", &Text::set_support_rich_text),
                      property("lineSpacing", &Text::set_line_spacing),
                  });
    return t;
}

// Serves both Shadow and Outline, so an entry added here appears in the data of both.
FieldTable shadow_fields() {
    return {property("effectColor", &Shadow::set_effect_color),
            property("effectDistance", &Shadow::set_effect_distance),
            property("useGraphicAlpha", &Shadow::set_use_graphic_alpha)};
}

// One colour of a selectable's colour block.
Field color_block_field(std::string name, Color Selectable::ColorBlock::*member) {
    // The pointer to member picks the colour, which lets one function serve all five states of the
    // block.
    Field f;
    f.name = std::move(name);
    f.set = [member](Component& c, const nlohmann::json& v, const ReferenceResolver& r, std::string& error) {
        Color color;
        // Reads into a local first, so a value that is not a colour leaves the block untouched.
        if (!fields::read(v, color, r, error)) return false;
        auto& s = static_cast<Selectable&>(c);
        // Changes one colour in a copy and gives the whole block back through set_colors. The
        // other colours and the multiplier keep their values, so data may name just some of them,
        // in any order.
        Selectable::ColorBlock block = s.colors();
        block.*member = color;
        s.set_colors(block);
        return true;
    };
    return f;
}

// Edits a copy of the colour block, as color_block_field does, so the colours set before or after
// it are kept.
bool set_color_multiplier(Selectable& s, const nlohmann::json& v, std::string& error) {
    float multiplier = 1;
    if (!fields::number_fits(v, multiplier)) {
        error = "expected a number";
        return false;
    }
    Selectable::ColorBlock block = s.colors();
    block.color_multiplier = multiplier;
    s.set_colors(block);
    return true;
}

// The order is left, right, top, bottom: [10, 20, 5, 0] means 10 left, 20 right, 5 top and 0
// bottom.
bool set_padding(LayoutGroup& group, const nlohmann::json& v, std::string& error) {
    if (!v.is_array() || v.size() != 4) {
        error = "expected [left, right, top, bottom]";
        return false;
    }
    // Checks all four before any is converted, because get<float>() throws on a value such as a
    // string. A failure leaves the padding unchanged.
    for (const auto& n : v)
        if (!n.is_number()) {
            error = "expected numbers";
            return false;
        }
    group.set_padding({v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
    return true;
}

}  // namespace

// The common start of the tables for row, column and grid groups. It stands outside the unnamed
// namespace, unlike the helpers above, so other source files can link to it.
FieldTable layout_group_fields() {
    return {custom<LayoutGroup>("padding", set_padding),
            enum_property("childAlignment", &LayoutGroup::set_child_alignment, kTextAnchors)};
}

// Gives access from outside to a table whose builder is local to this source file.
FieldTable Image::ui_fields() { return image_fields(); }

FieldTable LayoutElement::ui_fields() {
    return {property("ignoreLayout", &LayoutElement::set_ignore_layout),
            property("minWidth", &LayoutElement::set_min_width),
            property("minHeight", &LayoutElement::set_min_height),
            property("preferredWidth", &LayoutElement::set_preferred_width),
            property("preferredHeight", &LayoutElement::set_preferred_height),
            property("flexibleWidth", &LayoutElement::set_flexible_width),
            property("flexibleHeight", &LayoutElement::set_flexible_height)};
}

// One table for both the horizontal and the vertical group; the direction is not a field but
// follows from which of the two types is registered.
FieldTable HorizontalOrVerticalLayoutGroup::ui_fields() {
    FieldTable t = layout_group_fields();
    add_fields(t,
               {property("spacing", &HorizontalOrVerticalLayoutGroup::set_spacing),
                property("childControlWidth", &HorizontalOrVerticalLayoutGroup::set_child_control_width),
                property("childControlHeight", &HorizontalOrVerticalLayoutGroup::set_child_control_height),
                property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::set_child_force_expand_width),
                property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::set_child_force_expand_height)});
    return t;
}

// Spacing goes to the grid's own setter here, not to the one of the row and column groups, which
// is why it is not part of layout_group_fields.
FieldTable GridLayoutGroup::ui_fields() {
    FieldTable t = layout_group_fields();
    add_fields(
        t, {property("cellSize", &GridLayoutGroup::set_cell_size), property("spacing", &GridLayoutGroup::set_spacing),
            enum_property("startCorner", &GridLayoutGroup::set_start_corner,
                          std::array<const char*, 4>{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}),
            enum_property("startAxis", &GridLayoutGroup::set_start_axis,
                          std::array<const char*, 2>{"Horizontal", "Vertical"}),
            enum_property("constraint", &GridLayoutGroup::set_constraint,
                          std::array<const char*, 3>{"Flexible", "FixedColumnCount", "FixedRowCount"}),
            property("constraintCount", &GridLayoutGroup::set_constraint_count)});
    return t;
}

// Entries made with field are given a data member, so no setter of Scrollbar runs for handleRect,
// scrollRect and value; those made with property or enum_property do go through one. Keep this in
// mind when a setter gains a side effect or a limit.
FieldTable Scrollbar::ui_fields() {
    FieldTable t = Selectable::ui_fields();
    add_fields(t,
               {field("handleRect", &Scrollbar::m_handle_rect), field("scrollRect", &Scrollbar::m_scroll_rect),
                enum_property("direction", &Scrollbar::set_direction,
                              std::array<const char*, 4>{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}),
                field("value", &Scrollbar::m_value), property("size", &Scrollbar::set_size),
                property("numberOfSteps", &Scrollbar::set_number_of_steps)});
    return t;
}

// Every entry added here names a data member, so setting value or options from data runs no setter
// of Dropdown.
FieldTable Dropdown::ui_fields() {
    FieldTable t = Selectable::ui_fields();
    add_fields(t, {field("template", &Dropdown::m_template), field("captionText", &Dropdown::m_caption_text),
                   field("item", &Dropdown::m_item), field("itemText", &Dropdown::m_item_text),
                   field("options", &Dropdown::m_options), field("value", &Dropdown::m_value)});
    return t;
}

// The base table of the controls: Button uses it as it is, while Toggle, Slider, Scrollbar,
// Dropdown and InputField append to it. An entry added here reaches all of them, so its name must
// not clash with one of theirs.
FieldTable Selectable::ui_fields() {
    return {
        property("interactable", &Selectable::set_interactable),
        enum_property("transition", &Selectable::set_transition, std::array<const char*, 2>{"None", "ColorTint"}),
        field("targetGraphic", &Selectable::m_target_graphic),
        color_block_field("normalColor", &ColorBlock::normal),
        color_block_field("highlightedColor", &ColorBlock::highlighted),
        color_block_field("pressedColor", &ColorBlock::pressed),
        color_block_field("selectedColor", &ColorBlock::selected),
        color_block_field("disabledColor", &ColorBlock::disabled),
        custom<Selectable>("colorMultiplier", set_color_multiplier),
    };
}

// The inherited targetGraphic and the toggle's own graphic are separate entries that set different
// members.
FieldTable Toggle::ui_fields() {
    FieldTable t = Selectable::ui_fields();
    add_fields(
        t, {field("isOn", &Toggle::m_is_on), field("graphic", &Toggle::m_graphic), field("group", &Toggle::m_group)});
    return t;
}

// The limits, the value and wholeNumbers name data members, so none of these entries calls a
// setter that would depend on which was applied first. The direction names are those of Scrollbar
// in the same order, with 2 meaning BottomToTop.
FieldTable Slider::ui_fields() {
    FieldTable t = Selectable::ui_fields();
    add_fields(
        t, {
               field("minValue", &Slider::m_min),
               field("maxValue", &Slider::m_max),
               field("value", &Slider::m_value),
               field("wholeNumbers", &Slider::m_whole_numbers),
               enum_property("direction", &Slider::set_direction,
                             std::array<const char*, 4>{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}),
               field("fillRect", &Slider::m_fill_rect),
               field("handleRect", &Slider::m_handle_rect),
           });
    return t;
}

// Does not start from the Selectable table, so names such as interactable or normalColor are not
// fields of a scroll rectangle.
FieldTable ScrollRect::ui_fields() {
    return {
        field("content", &ScrollRect::m_content),
        field("viewport", &ScrollRect::m_viewport),
        property("horizontal", &ScrollRect::set_horizontal),
        property("vertical", &ScrollRect::set_vertical),
        enum_property("movementType", &ScrollRect::set_movement_type,
                      std::array<const char*, 3>{"Unrestricted", "Elastic", "Clamped"}),
        property("elasticity", &ScrollRect::set_elasticity),
        property("inertia", &ScrollRect::set_inertia),
        property("decelerationRate", &ScrollRect::set_deceleration_rate),
        property("scrollSensitivity", &ScrollRect::set_scroll_sensitivity),
    };
}

// The text names a data member and runs no setter, whereas contentType, lineType and readOnly go
// through theirs. By number, contentType runs from 0 for Standard to 5 for Pin.
FieldTable InputField::ui_fields() {
    FieldTable t = Selectable::ui_fields();
    add_fields(t, {
                      field("text", &InputField::m_text),
                      field("textComponent", &InputField::m_text_component),
                      field("placeholder", &InputField::m_placeholder),
                      field("characterLimit", &InputField::m_character_limit),
                      enum_property("contentType", &InputField::set_content_type,
                                    std::array<const char*, 6>{"Standard", "IntegerNumber", "DecimalNumber",
                                                               "Alphanumeric", "Password", "Pin"}),
                      enum_property("lineType", &InputField::set_line_type,
                                    std::array<const char*, 3>{"SingleLine", "MultiLineSubmit", "MultiLineNewline"}),
                      property("readOnly", &InputField::set_read_only),
                  });
    return t;
}

// May be called repeatedly and from several threads: the first call registers, and others that
// arrive meanwhile wait for it to finish. Should a registration throw, the flag stays unset and
// the next call starts again from the first type.
void register_ui_components() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry::register_type<Canvas>("Canvas", Canvas::Fields());
        // The entry scaleFactor sets the constant factor of the scaler, while Canvas::scale_factor
        // reads the result from the scaler's scale_factor().
        ComponentRegistry::register_type<CanvasScaler>(
            "CanvasScaler", {enum_property("uiScaleMode", &CanvasScaler::set_ui_scale_mode,
                                           std::array<const char*, 2>{"ConstantPixelSize", "ScaleWithScreenSize"}),
                             property("referenceResolution", &CanvasScaler::set_reference_resolution),
                             enum_property("screenMatchMode", &CanvasScaler::set_screen_match_mode,
                                           std::array<const char*, 3>{"MatchWidthOrHeight", "Expand", "Shrink"}),
                             property("matchWidthOrHeight", &CanvasScaler::set_match_width_or_height),
                             property("scaleFactor", &CanvasScaler::set_constant_scale_factor)});
        ComponentRegistry::register_type<CanvasGroup>(
            "CanvasGroup",
            {property("alpha", &CanvasGroup::set_alpha), property("interactable", &CanvasGroup::set_interactable),
             property("blocksRaycasts", &CanvasGroup::set_blocks_raycasts),
             property("ignoreParentGroups", &CanvasGroup::set_ignore_parent_groups)});
        // Registered without a table, so this call supplies no fields for it; RectMask2D below is
        // the same.
        ComponentRegistry::register_type<GraphicRaycaster>("GraphicRaycaster");
        ComponentRegistry::register_type<EventSystem>(
            "EventSystem", {property("pixelDragThreshold", &EventSystem::set_pixel_drag_threshold)});
        // The base class itself is registered under another name. Its draw does nothing, so such
        // an object is an invisible area that can still take pointer hits.
        ComponentRegistry::register_type<Graphic>("RaycastTarget", graphic_fields());
        ComponentRegistry::register_type<Image>("Image", image_fields());
        ComponentRegistry::register_type<RawImage>("RawImage", raw_image_fields());
        ComponentRegistry::register_type<Text>("Text", text_fields());
        ComponentRegistry::register_type<Shadow>("Shadow", shadow_fields());
        // The entries call setters of Shadow, so Outline has to stay derived from it.
        ComponentRegistry::register_type<Outline>("Outline", shadow_fields());
        ComponentRegistry::register_type<Gradient>(
            "Gradient", {property("top", &Gradient::set_top), property("bottom", &Gradient::set_bottom),
                         property("horizontal", &Gradient::set_horizontal)});
        ComponentRegistry::register_type<Mask>("Mask", {property("showMaskGraphic", &Mask::set_show_mask_graphic)});
        ComponentRegistry::register_type<RectMask2D>("RectMask2D");
        // Adds nothing to the Selectable table, so a button has just the fields that the controls
        // share.
        ComponentRegistry::register_type<Button>("Button", Selectable::ui_fields());
        ComponentRegistry::register_type<Toggle>("Toggle", Toggle::ui_fields());
        ComponentRegistry::register_type<ToggleGroup>("ToggleGroup",
                                                      {property("allowSwitchOff", &ToggleGroup::set_allow_switch_off)});
        ComponentRegistry::register_type<Slider>("Slider", Slider::ui_fields());
        ComponentRegistry::register_type<ScrollRect>("ScrollRect", ScrollRect::ui_fields());
        ComponentRegistry::register_type<InputField>("InputField", InputField::ui_fields());
        ComponentRegistry::register_type<LayoutElement>("LayoutElement", LayoutElement::ui_fields());
        // This type and the next get equal tables whose setters belong to
        // HorizontalOrVerticalLayoutGroup, so both have to derive from it.
        ComponentRegistry::register_type<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                                                HorizontalOrVerticalLayoutGroup::ui_fields());
        ComponentRegistry::register_type<VerticalLayoutGroup>("VerticalLayoutGroup",
                                                              HorizontalOrVerticalLayoutGroup::ui_fields());
        ComponentRegistry::register_type<GridLayoutGroup>("GridLayoutGroup", GridLayoutGroup::ui_fields());
        // Both axes use the same three names, and each is set on its own: width can be
        // PreferredSize (2) while height stays Unconstrained (0).
        ComponentRegistry::register_type<ContentSizeFitter>(
            "ContentSizeFitter",
            {enum_property("horizontalFit", &ContentSizeFitter::set_horizontal_fit,
                           std::array<const char*, 3>{"Unconstrained", "MinSize", "PreferredSize"}),
             enum_property("verticalFit", &ContentSizeFitter::set_vertical_fit,
                           std::array<const char*, 3>{"Unconstrained", "MinSize", "PreferredSize"})});
        ComponentRegistry::register_type<Scrollbar>("Scrollbar", Scrollbar::ui_fields());
        ComponentRegistry::register_type<Dropdown>("Dropdown", Dropdown::ui_fields());
    });
}

}  // namespace engine
