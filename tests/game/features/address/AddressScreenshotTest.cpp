// The address form drawn headless over the shipped area tree: the saved
// address preselected (address_form.png), the province list open
// (address_form_list.png) and the confirmation over the form
// (address_sure.png), in the working folder or $TALLOWIN_FEATURE_SCREENSHOTS.
#include <cstdlib>
#include <filesystem>

#include "engine/render/backend/SdlRenderer.h"
#include "tests/game/features/address/AddressFormSupport.h"

namespace {

using namespace address_test;

constexpr int kWidth = 720, kHeight = 1280;

class AddressScreenshotTest : public AddressFormTest {
protected:
    AddressScreenshotTest() {
        AdressAreaLoad::ResetInstance();  // the shipped tree
        auto renderer = engine::SdlRenderer::create_headless(kWidth, kHeight);
        m_Target = renderer.get();
        runtime().set_renderer(std::move(renderer));
        const char* env = std::getenv("TALLOWIN_FEATURE_SCREENSHOTS");
        m_Folder = env && *env ? env : ".";
        std::filesystem::create_directories(m_Folder);
    }
    void Save(const char* name) {
        step();
        ASSERT_TRUE(m_Target->save_png(m_Folder / name));
    }
    // No visible caption is a placeholder.
    static void ExpectNoPlaceholders(engine::GameObject* root) {
        for (auto* text : root->get_components_in_children<engine::Text>())
            if (text->game_object()->active_in_hierarchy())
                EXPECT_EQ(text->text().find("{0}"), std::string::npos) << text->game_object()->name();
    }

    engine::SdlRenderer* m_Target = nullptr;
    std::filesystem::path m_Folder;
};

TEST_F(AddressScreenshotTest, TheFormTheOpenListAndTheConfirmation) {
    Saved().SetAddress("王小明", "13912345678", "浙江省", "杭州市", "西湖区", "文三路100号3幢");
    AddressInfoPanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_Area->SelectAreaName(), "西湖区");
    ExpectNoPlaceholders(form->game_object());
    Save("address_form.png");

    form->m_AreaProvince->m_DropdownCtrl->show();
    advance(0.3);
    ASSERT_TRUE(form->m_AreaProvince->m_DropdownCtrl->is_expanded());
    Save("address_form_list.png");
    form->m_AreaProvince->m_DropdownCtrl->hide();

    form->m_BtnSure->on_click().invoke();
    advance(0.5);
    ASSERT_NE(Sure(), nullptr);
    ExpectNoPlaceholders(Sure()->game_object());
    Save("address_sure.png");
}

}  // namespace
