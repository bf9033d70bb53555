#include "framework/core/app/ProjectDefaultConfig.h"

namespace Morvik {

// {"m_DefaultTextFont": "..", "m_DefaultTextColor": {"r":1,"g":1,"b":1,"a":1}, "m_DefaultNameSpace": ".."}
bool ProjectDefaultConfig::LoadFromJson(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    if (auto it = json.find("m_DefaultTextFont"); it != json.end()) {
        if (!it->is_string()) return false;
        m_DefaultTextFont = it->get<std::string>();
    }
    if (auto it = json.find("m_DefaultNameSpace"); it != json.end()) {
        if (!it->is_string()) return false;
        m_DefaultNameSpace = it->get<std::string>();
    }
    if (auto it = json.find("m_DefaultTextColor"); it != json.end()) {
        if (!it->is_object()) return false;
        float* channels[] = {&m_DefaultTextColor.r, &m_DefaultTextColor.g, &m_DefaultTextColor.b,
                             &m_DefaultTextColor.a};
        const char* names[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i) {
            auto channel = it->find(names[i]);
            if (channel == it->end()) continue;
            if (!channel->is_number()) return false;
            *channels[i] = channel->get<float>();
        }
    }
    return true;
}

std::string ProjectDefaultConfig::defaultTextFont() {
    ProjectDefaultConfig* config = S();
    if (!config || config->m_DefaultTextFont.empty()) return BUILT_IN_FONT;
    return config->m_DefaultTextFont;
}

void ProjectDefaultConfig::set_defaultTextFont(const std::string& font) {
    if (ProjectDefaultConfig* config = S()) config->m_DefaultTextFont = font;
}

engine::Color ProjectDefaultConfig::defaultTextColor() {
    ProjectDefaultConfig* config = S();
    return config ? config->m_DefaultTextColor : engine::Color::white();
}

std::string ProjectDefaultConfig::defaultNameSpace() {
    ProjectDefaultConfig* config = S();
    return config ? config->m_DefaultNameSpace : std::string("Game.Logic");
}

}  // namespace Morvik
