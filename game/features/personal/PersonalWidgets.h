#pragma once
// The small pieces around the personal centre: the WeChat head and nickname
// widgets, the main screen's apprentice button (shown while the apprentice
// network is switched on remotely), the apprentice invitation dialog and the
// rule page with its two variants.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"
#include "framework/resources/downloads/NetImageView.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::Game {

class WechatHead : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ObjDefault;
    engine::Ref<Morvik::NetImageView> m_NetImgHead;

    void OnUserInfoUpdate(int key, const Morvik::EventParams& args);
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnDestroy() override;  // the listener goes with the widget
};

class WechatHeadCtrl : public engine::Component {
public:
    engine::Ref<engine::Image> m_ImgHead;
    engine::Ref<engine::Text> m_VxName;

    void UpdateHeadImage(int key, const Morvik::EventParams& args);
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class MainTongCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnSelf;

    void HandleEvent(int key, const Morvik::EventParams& args);
    // The end of a guide: the apprentice dialog may open now.
    void OnGuideFinish(int key, const Morvik::EventParams& args);
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class TongDialogPanel : public Morvik::AbstractPanel {
public:
    static constexpr const char* PANEL_PATH = "TongPanel/TongDialogPanel";
    static constexpr const char* key = "tong_dialog_showed";

    engine::Ref<engine::Button> m_InviteBtn;
    engine::Ref<engine::Button> m_CloseBtn;

    // Opens the dialog once ("tong_dialog_showed").
    static void Open();
    // Open() once the apprentice network is switched on and the tutorial is
    // over, so the dialog never covers the first day's guide.
    static void OpenAfterTutorial();
    // A dialog held back while another panel covered the main screen opens now, if the screen is free.
    static void OpenIfWaiting();
    static void ResetShow();
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    // Only the game's standing layers lie over the main screen.
    static bool ScreenIsFree();
    static inline bool s_Waiting = false;
};

enum class RuleType : int { Play = 0, Piece = 1 };

class RulePanel : public Morvik::AbstractPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    RuleType m_RuleType = RuleType::Play;
    engine::Ref<engine::GameObject> m_ObjPlay;
    engine::Ref<engine::GameObject> m_ObjPiece;

    void OnClickClose() { CloseSelfPanel(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

void RegisterPersonalComponents();
// The dialog's panel entry.
void RegisterPersonalPanels();

}  // namespace Tallowin::Game
