#pragma once
// The lucky wheel panel: eight segments on a disc that turns 3.5 s to the
// drawn one, which then rests under the pointer at angle 0. A spin uses one
// of the player's spins; with none left the button plays a video for five
// more. Diamonds go through the diamond tip, a red packet through a video.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "game/features/wheel/WheelTable.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class WheelData;

class WheelNode : public engine::Component {
public:
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Text> m_TMPTitle;
    TDWheelTable::RowPtr m_Conf;

    void Init(int index);
    static engine::FieldTable Fields();
};

class WheelPanel : public Morvik::AbstractPanel {
public:
    static constexpr float SPIN_SECONDS = 3.5f;
    static constexpr float FULL_TURNS_DEGREES = 1440;

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnWheel;
    engine::Ref<engine::Text> m_TMPCount;
    engine::Ref<WheelNode> m_WheelNode;  // the segment template
    engine::Ref<engine::GameObject> m_WheelRoot;
    engine::Ref<engine::GameObject> m_ObjBtnAds;
    engine::Ref<engine::GameObject> m_ObjBtnNormal;
    int m_Count = 8;

    void UpdateCount();
    void WatchAd();
    void OnClickWheel();
    void WheelComplete(int reward);
    bool isWheeling() const { return m_IsWheeling; }
    // The disc's angle at the end of a spin to target.
    float TargetAngle(int target) const;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;

private:
    int Step() const { return m_Count > 0 ? 360 / m_Count : 0; }
    static WheelData* Data();

    bool m_IsWheeling = false;
};

// The bonus pop-up of the wheel's layouts; nothing in the game opens it yet.
class WheelBounsPanel : public AbstractAnimPopPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
};

void RegisterWheelComponents();

}  // namespace Tallowin::Game
