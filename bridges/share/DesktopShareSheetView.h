#pragma once
// What the desktop share stand-in shows: a share sheet over the game with
// what would be shared (the title, the text and its address, or the
// picture's file), until the player taps "完成". A later share while it is
// up shows in the same sheet.
#include <string>

#include "bridges/share/DesktopShareSheet.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace bridges {

class DesktopShareSheetView final : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Resources/UI/Panels/Share/DesktopShareSheet.json";

    // Shows each share in the sheet; without a running game nothing shows.
    static DesktopShareSheet::Presenter Presenter();
    static void RegisterComponent();
    static engine::FieldTable Fields();

    void Show(const DesktopShareSheet::Request& request);
    std::string subject() const;
    std::string text() const;
    void Close();

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> m_TxtSubject;
    engine::Ref<engine::Text> m_TxtText;
    engine::Ref<engine::Button> m_BtnClose;
};

}  // namespace bridges
