/*
 * Turns a language key into text on a text widget. SetKey, SetKeyValue and Awake all end in
 * Translate, which finds the widget and asks the virtual TextOf for the string, so a subclass can
 * change the source of the text alone.
 */
#include "framework/ui/localisation/AutoTranslation.h"

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/ui/localisation/CreditLanguageTexts.h"
#include "framework/ui/localisation/TDLanguageTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

// Arguments from an earlier SetKeyValue stay in m_Value and format the new key too.
void AutoTranslation::SetKey(const std::string& key) {
    m_Key = key;
    Translate();
}

void AutoTranslation::SetKeyValue(const std::string& key, std::vector<FormatArg> value) {
    m_Value = std::move(value);
    m_Key = key;
    Translate();
}

// Looks the widget up on first use and keeps it in m_Text; a widget already set through the fields
// is used as it is.
bool AutoTranslation::TakeText() {
    if (!m_Text && game_object()) m_Text = game_object()->get_component<engine::Text>();
    if (m_Text) return true;
    Log::e("Not Find Text Componment On:" + (game_object() ? game_object()->name() : std::string()));
    return false;
}

std::string AutoTranslation::TextOf() const {
    return m_Value ? TDLanguageTable::GetFormat(m_Key, *m_Value) : TDLanguageTable::Get(m_Key);
}

void AutoTranslation::Translate() {
    if (!TakeText()) return;
    m_Text->set_text(TextOf());
}

std::string AutoTranslation_Creditest::TextOf() const {
    return CreditLanguageTexts::GetFormat(m_Key, m_Value ? &*m_Value : nullptr);
}

void AutoTranslation::ReTranslationAll() {
    UIMgr* mgr = UIMgr::Live();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    if (!root || !root->game_object()) return;
    // The components are gathered as Refs before the first Translate, and each is tested for null
    // and for being active when its turn comes.
    std::vector<engine::Ref<AutoTranslation>> all;
    for (AutoTranslation* t : root->game_object()->get_components_in_children<AutoTranslation>(false))
        all.emplace_back(t);
    for (const auto& ref : all)
        if (AutoTranslation* t = ref.get(); t && t->is_active_and_enabled()) t->Translate();
}

engine::FieldTable AutoTranslation::Fields() {
    return {engine::field("m_Key", &AutoTranslation::m_Key), engine::field("m_Text", &AutoTranslation::m_Text)};
}

}  // namespace Morvik
