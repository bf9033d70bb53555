#pragma once
// The framework's small ready-made panels: the quit confirmation, two masks,
// a mask that reports its sorting order, and an empty panel kept for a script
// binding. Their look comes from their templates.
#include <functional>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// OK quits the application, Cancel and the back key close the panel; a mask
// opens below it and closes with it.
class ExitPanel : public AbstractPanel {
public:
    BackKeyCodeResult OnBackKeyDown() override;
    static engine::FieldTable Fields();

    engine::Ref<engine::Button> m_OkButton;
    engine::Ref<engine::Button> m_CancelButton;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;
};

class MaskPanel : public AbstractPanel {
public:
    static engine::FieldTable Fields() { return PanelFields(); }
};

// Fades its background in to alpha 0.6 on open and out on close, 0.4 s each.
class MyMaskPanel : public AbstractPanel {
public:
    static constexpr float FADE_ALPHA = 0.6f;
    static constexpr float FADE_SECONDS = 0.4f;
    static engine::FieldTable Fields();

    engine::Ref<engine::Image> m_BgImage;

protected:
    void OnOpen() override;
    void OnClose() override;
};

// Tells a listener given as the first open argument its base sorting order,
// at open and after every re-sort of its canvases.
class WaitUIMaskPanel : public AbstractPanel {
public:
    using SortingLayerListener = std::function<void(int)>;
    static engine::FieldTable Fields() { return PanelFields(); }

    bool hasListener() const { return static_cast<bool>(m_OnSortingLayerUpdateListener); }

protected:
    void OnPanelOpen(const EventParams& args) override;
    void OnSortingLayerUpdate() override;

private:
    SortingLayerListener m_OnSortingLayerUpdateListener;
};

// A panel prepared for a script binding; the name is kept, nothing reads it.
class ScriptPanel : public AbstractPanel {
public:
    static engine::FieldTable Fields();
    void InitScriptBind() {}

    std::string m_ScriptName;

protected:
    void OnUIInit() override {}
};

// Registers the component types above for templates, and the mask panel
// (singleton, one kept when closed) when nothing registered it yet.
void RegisterSmallPanels();

}  // namespace Morvik
