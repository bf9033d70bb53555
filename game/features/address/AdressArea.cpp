/*
 * Loads the tree of areas and drives a chain of drop-down pickers in which each choice fills the
 * next one. The tree is a flat list from a path of codes to one level of names, and Cascade builds
 * the path for the picker below. The province's Start sets off the whole chain: GetAreaInfo fills
 * a picker, DropdownShow reports row 0 as chosen, and onValueChanged cascades down. A later choice
 * refills only the pickers below it. Names from the saved address are moved to the top, so they
 * come up selected.
 */
#include "game/features/address/AdressArea.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/TweenShortcuts.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "game/core/data/PlayerInfoData.h"

namespace Tallowin::Game {

// Without the resource the tree stays empty, every lookup reads as missing, and the pickers fall
// back to their short lists.
void AdressAreaLoad::OnSingletonInit() {
    auto asset = engine::Resources::load<engine::TextAsset>(RESOURCE);
    if (!asset) {
        Morvik::Log::e(std::string("AdressAreaLoad: no area tree at ") + RESOURCE);
        return;
    }
    LoadText(asset->text());
}

// Clears first, so text that cannot be used leaves an empty tree and not the previous one.
void AdressAreaLoad::LoadText(std::string_view text) {
    m_DicArea.clear();
    // The ordered variant keeps the order of the text, which becomes the order of the rows; plain
    // json would sort by code. With exceptions off, bad text gives a discarded value, which the
    // object check below catches.
    const nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!tree.is_object()) {
        Morvik::Log::e("AdressAreaLoad: the area tree is not a JSON object");
        return;
    }
    // For example, {"0": {"7": "A"}, "0,7": {"2": "B"}} gives level "0" with A under code 7, and
    // level "0,7" with B under code 2. Entries whose name is not a string are left out.
    for (const auto& [key, value] : tree.items()) {
        if (!value.is_object()) continue;  // not a level: looked up, it reads as missing
        AreaLevel level;
        for (const auto& [code, name] : value.items())
            if (name.is_string()) level.emplace_back(code, name.get<std::string>());
        m_DicArea.emplace_back(key, std::move(level));
    }
}

// The pointer leads into m_DicArea and is good only until LoadText runs again.
const AreaLevel* AdressAreaLoad::GetAreaDic(const std::string& key) const {
    for (const auto& [path, level] : m_DicArea)
        if (path == key) return &level;
    return nullptr;
}

engine::FieldTable AdressAreaBase::BaseFields() {
    return {
        engine::field("m_Arrow", &AdressAreaBase::m_Arrow),
        engine::field("m_DropdownCtrl", &AdressAreaBase::m_DropdownCtrl),
    };
}

void AdressAreaBase::Awake() {
    m_Content.clear();
    if (engine::Image* arrow = m_Arrow.get()) arrow->game_object()->transform().set_local_rotation(m_Normal);
    ::DropdownCtrl* dropdown = m_DropdownCtrl.get();
    if (!dropdown) {
        Morvik::Log::e("AdressAreaBase: the picker has no drop-down");
        return;
    }
    dropdown->clear_options();
    // OnDestroy removes these two by building equal Run objects. The lambda has no such equal, so
    // it is registered under this as owner and removed that way.
    dropdown->AddActionListener(Morvik::Run<bool>(this, &AdressAreaBase::SetArrowFoward));
    dropdown->AddClickListener(Morvik::Run<>(this, &AdressAreaBase::OnPointerClick));
    dropdown->on_value_changed().add_listener([this](int index) { onValueChanged(index); }, this);
}

void AdressAreaBase::OnDestroy() {
    // Done before the drop-down check, so a running arrow tween is stopped even for a picker
    // without a drop-down.
    if (engine::Image* arrow = m_Arrow.get()) engine::tween::kill(arrow->game_object());
    ::DropdownCtrl* dropdown = m_DropdownCtrl.get();
    if (!dropdown) return;
    dropdown->RemoveActionListener(Morvik::Run<bool>(this, &AdressAreaBase::SetArrowFoward));
    dropdown->RemoveClickListener(Morvik::Run<>(this, &AdressAreaBase::OnPointerClick));
    dropdown->on_value_changed().remove_listeners(this);
}

// Empty when nothing is loaded, when the blank last row is chosen or when the value is out of
// range. Without a drop-down, row 0 counts as chosen.
std::string AdressAreaBase::SelectAreaName() const {
    if (m_Content.empty()) return {};
    const ::DropdownCtrl* dropdown = m_DropdownCtrl.get();
    const int value = dropdown ? dropdown->value() : 0;
    if (value < 0 || value >= static_cast<int>(m_Content.size())) return {};
    return m_Content[static_cast<std::size_t>(value)];
}

std::string AdressAreaBase::ItemKey() const {
    if (m_Content.empty()) return {};
    const std::string name = SelectAreaName();
    for (const auto& [code, areaName] : m_AreaDic)
        if (areaName == name) return code;
    return {};
}

void AdressAreaBase::GetAreaInfo(const std::string& areaKey, const std::string& parentName,
                                 const std::string& defaultName) {
    m_AreaKey = areaKey;
    m_ParentName = parentName;
    ClearArea();
    const AreaLevel* level = AdressAreaLoad::S()->GetAreaDic(areaKey);
    // Copied, so ItemKey can still search this level later without depending on the loader's
    // storage.
    m_AreaDic = level ? *level : AreaLevel{};
    if (!m_AreaDic.empty()) {
        for (const auto& [code, name] : m_AreaDic) m_Content.push_back(name);
        // The blank row comes after the names, so row 0 is a real area whenever the level has one.
        m_Content.emplace_back();
        SetDefault(defaultName);
    } else {
        // A city without districts offers its own name.
        if (!parentName.empty()) m_Content.push_back(parentName);
        m_Content.emplace_back();
    }
    DropdownShow(0);
}

void AdressAreaBase::ClearArea() {
    m_Content.clear();
    if (::DropdownCtrl* dropdown = m_DropdownCtrl.get()) dropdown->clear_options();
}

// Rotating moves the match to the front and keeps the others in order: A, B, C with default C
// becomes C, A, B. A name not in this level changes nothing, as when a saved city belongs to
// another province.
void AdressAreaBase::SetDefault(const std::string& defaultName) {
    if (defaultName.empty()) return;
    auto found = std::find(m_Content.begin(), m_Content.end(), defaultName);
    if (found != m_Content.end()) std::rotate(m_Content.begin(), found, found + 1);
}

void AdressAreaBase::DropdownShow(int defaultIndex) {
    ::DropdownCtrl* dropdown = m_DropdownCtrl.get();
    if (m_Content.empty() || !dropdown) return;
    dropdown->set_options(m_Content);
    // The value stays 0, so no change event fills the picker below: this does.
    if (defaultIndex == 0) onValueChanged(0);
    dropdown->set_value(defaultIndex);
    dropdown->refresh_shown_value();
}

void AdressAreaBase::SetArrowFoward(bool isDown) {
    engine::Image* arrow = m_Arrow.get();
    if (!arrow) return;
    engine::Transform& turn = arrow->game_object()->transform();
    // With nothing to open, the arrow snaps back to its resting angle without a tween.
    if (m_Content.empty()) {
        turn.set_local_rotation(m_Normal);
        return;
    }
    engine::tween::kill(arrow->game_object());
    engine::tween::rotate_to(turn, isDown ? m_Down : m_Normal, 0.1f);
}

// From key "0" and code "7" the next picker gets "0,7", and the one after it could get "0,7,2".
// With the blank row chosen the path ends in a comma and the parent name is empty, so unless the
// tree has such a key the next picker holds just a blank row.
void AdressAreaBase::Cascade(AdressAreaBase* next, const std::string& defaultName) const {
    if (!next) return;
    next->GetAreaInfo(m_AreaKey + "," + ItemKey(), SelectAreaName(), defaultName);
}

// Without a saved record the names are empty, and SetDefault then leaves the rows in their loaded
// order.
SavedArea AdressAreaBase::Saved() {
    const PlayerInfoData* player = PlayerInfoMgr::data();
    if (!player || !player->addressData) return {};
    const PlayerAddressData& saved = *player->addressData;
    return {saved.address_sheng, saved.address_shi, saved.address_qu};
}

// the pickers

engine::FieldTable AdressAreaProvince::Fields() {
    engine::FieldTable fields = BaseFields();
    fields.push_back(engine::field("m_NextAdressArea", &AdressAreaProvince::m_NextAdressArea));
    return fields;
}

// Awake empties m_Content, so this fill must come after the Awake of the pickers below, or the
// rows cascaded into them would be lost.
void AdressAreaProvince::Start() { GetAreaInfo("0", "", Saved().sheng); }

// The row argument is not needed, since Cascade reads the choice from the drop-down. The saved
// city is offered on every change but takes effect only under a province that contains it.
void AdressAreaProvince::onValueChanged(int) { Cascade(m_NextAdressArea.get(), Saved().shi); }

engine::FieldTable AdressAreaCity::Fields() {
    engine::FieldTable fields = BaseFields();
    fields.push_back(engine::field("m_NextAdressArea", &AdressAreaCity::m_NextAdressArea));
    return fields;
}

void AdressAreaCity::onValueChanged(int) { Cascade(m_NextAdressArea.get(), Saved().qu); }

}  // namespace Tallowin::Game
