#pragma once
// Framework-wide text defaults: font, colour, the rich-text style and the
// default code namespace, from the configuration asset "Config/ProjectDefaultConfig".
#include <optional>
#include <string>

#include "engine/platform/Math.h"
#include "framework/core/app/RichTextConfig.h"
#include "framework/core/singletons/TScriptableObjectSingleton.h"

namespace Morvik {

class ProjectDefaultConfig : public TScriptableObjectSingleton<ProjectDefaultConfig> {
public:
    static constexpr const char* BUILT_IN_FONT = "Arial.ttf";

    std::string m_DefaultTextFont;  // empty: none configured
    engine::Color m_DefaultTextColor = engine::Color::white();
    std::optional<RichTextConfig> m_RichTextConfig;  // none unless the asset has one
    std::string m_DefaultNameSpace = "Game.Logic";

    bool LoadFromJson(const nlohmann::json& json) override;

    // The configured font, else the engine's built-in one.
    static std::string defaultTextFont();
    static void set_defaultTextFont(const std::string& font);
    static engine::Color defaultTextColor();
    static std::optional<RichTextConfig> richTextConfig();
    // "Game.Logic" when the asset is missing.
    static std::string defaultNameSpace();
};

}  // namespace Morvik
