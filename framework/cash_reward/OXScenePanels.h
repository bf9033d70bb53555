#pragma once
// Our own drawing of the cash-reward SDK's H5 scenes: a page (dialog and
// native scenes) with its title and a close button, and a float entrance, a
// small picture placed over the game that opens its page when tapped. The
// SDK opens them; they report back through the callables they are given.
#include <functional>
#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

struct OXUI {
    static constexpr int ScenePage = 200020;
    static constexpr int FloatEntrance = 200021;
    static constexpr int RichOXDemo = 200022;
};

// What a scene page shows; onClosed runs once when it closes.
struct OXPageRequest {
    std::string title;
    std::string body;
    std::function<void()> onClosed;
};

// Where a float entrance sits: rel 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right corner; x and y the distance from it, width and height the
// size, all in density-independent units.
struct OXFloatRequest {
    std::string title;
    int rel = 0;
    int x = 0, y = 0;
    int width = 120, height = 120;
    std::function<void()> onClicked;
};

class OXScenePage : public AbstractPanel {
public:
    static engine::FieldTable Fields();
    const std::string& title() const { return m_Title; }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;
    void OnClose() override;
    BackKeyCodeResult OnBackKeyDown() override;
    void BeforDestroy() override;

private:
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Text> m_TxtBody;
    engine::Ref<engine::Button> m_BtnClose;
    std::string m_Title;
    std::function<void()> m_OnClosed;
};

class OXFloatEntrance : public AbstractPanel {
public:
    static engine::FieldTable Fields();
    // The entrance's place in canvas units, from the panel's bottom-left corner.
    engine::Vec2 entrancePosition() const;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;
    void BeforDestroy() override;

private:
    engine::Ref<engine::Button> m_BtnEntrance;
    engine::Ref<engine::Text> m_TxtName;
    std::function<void()> m_OnClicked;
};

// The component types and panels above, and the developer panel.
void RegisterCashRewardComponents();

}  // namespace Morvik
