#pragma once
// The tips that tell something: a title and a text, the countdown to the
// next withdrawal day, the invitation progress, the check-in rules and the
// quit confirmation.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/tips/TipsBase.h"

namespace Tallowin::Game {

class TipsCommon : public TipsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Text> m_TmpTitle;
    engine::Ref<engine::Text> m_TmpDesc;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnOk;

    static engine::FieldTable Fields();
};

// Counts down, once a second in real time, to local midnight.
class TipsWithrawWarning : public TipsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    void ShowCD(int sum);

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnClose2;
    engine::Ref<engine::Text> m_TmpCD;
    int m_Timer = -1;

    static engine::FieldTable Fields();

protected:
    void OnHidden() override { CancelTimer(); }
    void OnDestroy() override;

private:
    void CancelTimer();
    int m_Ticks = 0;
};

class TipsInvite : public TipsAdsAnimBase {
public:
    // The apprentice panel of the credit layer.
    static constexpr int CREDIT_TONG_INFO_PANEL = 400034;

    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnInvite;
    engine::Ref<engine::Text> m_TmpDesc;
    engine::Ref<engine::Text> m_TmpProgress;
    engine::Ref<engine::Image> m_ImgProgress;
    int m_InviteSum = 0;

    static engine::FieldTable Fields();
};

class TipsClockRule : public TipsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Button> m_BtnClose;

    static engine::FieldTable Fields();
};

class TipsBack : public TipsBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    void CloseSelf();
    engine::Button* BackButton() const override { return nullptr; }  // it listens for the key itself

    engine::Ref<engine::GameObject> m_TrsScale;
    engine::Ref<engine::Button> m_BtnOK;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnBack;

    static engine::FieldTable Fields();

protected:
    void OnCreate() override;
    void OnDestroy() override { StopListening(); }

private:
    void OnBackKey(int key, const Morvik::EventParams& args);
    void StopListening();
    bool m_Listening = false;
};

}  // namespace Tallowin::Game
