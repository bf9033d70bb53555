#pragma once
// The panel-manager fixture with the framework's dialog panels loaded from
// the shipped templates.
#include "framework/resources/files/FileMgr.h"
#include "framework/ui/dialogs/DialogPanels.h"
#include "tests/framework/ui/PanelTestSupport.h"

namespace dialog_test {

class DialogTest : public panel_test::PanelTest {
protected:
    DialogTest() {
        Morvik::RegisterDialogPanels();
        // The shipped dialog templates beside the test panels.
        const auto shipped = std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels/Framework";
        std::filesystem::copy(
            shipped, m_Package / "Resources/UI/Panels/Framework",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        Morvik::FileMgr::ResetInstance();
        step();      // the first frame has no length
        advance(1);  // toasts space themselves from the start of the application
    }
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace dialog_test
