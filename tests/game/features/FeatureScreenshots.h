#pragma once
// Feature panels drawn headless into PNG files, in the working folder or
// $TALLOWIN_FEATURE_SCREENSHOTS, with the checks every picture gets.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/graphics/Text.h"

namespace feature_test {

class FeatureScreenshots {
public:
    static constexpr int kWidth = 720, kHeight = 1280;

    explicit FeatureScreenshots(engine::Runtime& runtime) {
        auto renderer = engine::SdlRenderer::create_headless(kWidth, kHeight);
        m_Target = renderer.get();
        runtime.set_renderer(std::move(renderer));
        const char* env = std::getenv("TALLOWIN_FEATURE_SCREENSHOTS");
        m_Folder = env && *env ? env : ".";
        std::filesystem::create_directories(m_Folder);
    }
    // The last frame drawn; its middle must show something.
    void Save(const char* name) {
        ASSERT_TRUE(m_Target->save_png(m_Folder / name));
        auto frame = m_Target->last_frame();
        ASSERT_TRUE(frame.has_value());
        const auto px = frame->pixel(kWidth / 2, kHeight / 2);
        EXPECT_GT(px[0] + px[1] + px[2], 60) << name << " draws nothing in the middle";
    }
    // No visible text is empty or an unfilled placeholder.
    static void ExpectFilledTexts(engine::GameObject* root) {
        for (auto* text : root->get_components_in_children<engine::Text>()) {
            if (!text->game_object()->active_in_hierarchy()) continue;
            EXPECT_FALSE(text->text().empty()) << text->game_object()->name();
            EXPECT_EQ(text->text().find("{0}"), std::string::npos) << text->game_object()->name();
        }
    }

private:
    engine::SdlRenderer* m_Target = nullptr;
    std::filesystem::path m_Folder;
};

}  // namespace feature_test
