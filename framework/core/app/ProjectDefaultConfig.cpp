/*
 * Fills the text defaults from JSON and answers static queries about them. Each query goes through
 * S() and has a fallback for when there is no configuration, so callers need no null check.
 * Parsing is strict: a missing member keeps its value, but one of the wrong type ends the read
 * with false.
 */
#include "framework/core/app/ProjectDefaultConfig.h"

namespace Morvik {

namespace {

bool ReadColor(const nlohmann::json& json, engine::Color& color) {
    if (!json.is_object()) return false;
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    const char* names[] = {"r", "g", "b", "a"};
    // An absent channel keeps what color already held, so {"r": 0.5} changes red alone. Channels
    // ahead of a bad one are already written when this returns false.
    for (int i = 0; i < 4; ++i) {
        auto channel = json.find(names[i]);
        if (channel == json.end()) continue;
        if (!channel->is_number()) return false;
        *channels[i] = channel->get<float>();
    }
    return true;
}

// {"font": "..", "textAlignment": 4, "color": {"r":1,..}, "fontSize": 36}, each optional.
bool ReadRichText(const nlohmann::json& json, RichTextConfig& config) {
    if (!json.is_object()) return false;
    if (auto it = json.find("font"); it != json.end()) {
        if (!it->is_string()) return false;
        config.font = it->get<std::string>();
    }
    if (auto it = json.find("textAlignment"); it != json.end()) {
        if (!it->is_number_integer()) return false;
        const int anchor = it->get<int>();
        // Checked before the cast so that no number outside the range becomes an anchor;
        // LowerRight is the highest one accepted.
        if (anchor < 0 || anchor > static_cast<int>(engine::TextAnchor::LowerRight)) return false;
        config.textAlignment = static_cast<engine::TextAnchor>(anchor);
    }
    if (auto it = json.find("color"); it != json.end() && !ReadColor(*it, config.color)) return false;
    if (auto it = json.find("fontSize"); it != json.end()) {
        if (!it->is_number()) return false;
        config.fontSize = it->get<float>();
    }
    return true;
}

}  // namespace

// {"m_DefaultTextFont": "..", "m_DefaultTextColor": {"r":1,"g":1,"b":1,"a":1},
//  "m_RichTextConfig": {..}, "m_DefaultNameSpace": ".."}
bool ProjectDefaultConfig::LoadFromJson(const nlohmann::json& json) {
    // Members are written as they are read, so a false result can leave the earlier ones changed.
    if (!json.is_object()) return false;
    if (auto it = json.find("m_DefaultTextFont"); it != json.end()) {
        if (!it->is_string()) return false;
        m_DefaultTextFont = it->get<std::string>();
    }
    if (auto it = json.find("m_DefaultNameSpace"); it != json.end()) {
        if (!it->is_string()) return false;
        m_DefaultNameSpace = it->get<std::string>();
    }
    if (auto it = json.find("m_DefaultTextColor"); it != json.end() && !ReadColor(*it, m_DefaultTextColor))
        return false;
    if (auto it = json.find("m_RichTextConfig"); it != json.end() && !it->is_null()) {
        // Read into a fresh object and stored only when whole, so a bad style never leaves a
        // half-read one. Members it omits take the RichTextConfig defaults, and null counts as
        // absent.
        RichTextConfig config;
        if (!ReadRichText(*it, config)) return false;
        m_RichTextConfig = config;
    }
    return true;
}

std::string ProjectDefaultConfig::defaultTextFont() {
    ProjectDefaultConfig* config = S();
    // An empty name means none is configured, so setting an empty font brings the built-in one
    // back.
    if (!config || config->m_DefaultTextFont.empty()) return BUILT_IN_FONT;
    return config->m_DefaultTextFont;
}

void ProjectDefaultConfig::set_defaultTextFont(const std::string& font) {
    // Without a configuration there is nowhere to keep the font, and the call has no effect.
    if (ProjectDefaultConfig* config = S()) config->m_DefaultTextFont = font;
}

engine::Color ProjectDefaultConfig::defaultTextColor() {
    ProjectDefaultConfig* config = S();
    return config ? config->m_DefaultTextColor : engine::Color::white();
}

std::optional<RichTextConfig> ProjectDefaultConfig::richTextConfig() {
    ProjectDefaultConfig* config = S();
    return config ? config->m_RichTextConfig : std::nullopt;
}

std::string ProjectDefaultConfig::defaultNameSpace() {
    ProjectDefaultConfig* config = S();
    return config ? config->m_DefaultNameSpace : std::string("Game.Logic");
}

}  // namespace Morvik
