#pragma once
// Small controls: a ticking time label, a tab strip, a drop-down that tells
// when its list opens and closes, a toggle that switches two state objects,
// buttons that play a click sound, a button that shrinks while pressed, and
// a progress bar made of several fill images.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/Run.h"

namespace Morvik {

enum class TimeMode { Normal = 0, CoundDown = 1 };

// Counts m_Time down (or up) once a second of game time and shows it; the
// reach callback fires once, at the tick that takes the value below 0.
class TimeLabel : public engine::Component {
public:
    using TimeFormater = std::function<std::string(std::int64_t seconds)>;

    void ShowTime();
    void SetTime(int time);
    int time() const { return m_Time; }
    engine::Text* textLabel() const { return m_TimeLabel.get(); }
    bool zeroPretect() const { return m_ZeroPretect; }
    void set_zeroPretect(bool on) { m_ZeroPretect = on; }
    TimeMode timeMode() const { return m_TimeMode; }
    void set_timeMode(TimeMode mode) { m_TimeMode = mode; }
    bool isRunning() const { return m_IsRunning; }
    void set_isRunning(bool on) { m_IsRunning = on; }

    static engine::FieldTable Fields();

    Run<> OnTimeReach;
    TimeFormater CustomFormater;
    engine::Ref<engine::Text> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_Time = -1;
    bool m_HasTimeReach = true;
    bool m_IsRunning = true;
    int m_TimerID = -1;
};

class ToggleExtend : public engine::Component {
public:
    static engine::FieldTable Fields();
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> m_EnableStateRoot;
    engine::Ref<engine::GameObject> m_DisableStateRoot;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(bool on);
};

class SoundButton : public engine::Button {
public:
    static bool enableSoundButton() { return s_EnableSoundButton; }
    static void set_enableSoundButton(bool on) { s_EnableSoundButton = on; }
    static const std::string& defaultClickSound() { return s_defaultClickSound; }
    static void set_defaultClickSound(std::string name) { s_defaultClickSound = std::move(name); }
    bool isSoundEnable() const { return m_IsSoundEnable; }
    void set_isSoundEnable(bool on) { m_IsSoundEnable = on; }

    void OnPointerClick(engine::PointerEventData& data) override;
    static engine::FieldTable Fields();

    std::string m_ClickSound;
    bool m_UseDefaultSound = true;

private:
    static inline bool s_EnableSoundButton = true;
    static inline std::string s_defaultClickSound;
    bool m_IsSoundEnable = true;
};

class ButtonSoundCompo : public engine::Component {
public:
    static engine::FieldTable Fields();
    std::string soundName;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class PopButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    static engine::FieldTable Fields();

    engine::Vec3 m_ClickDownScale{0.95f, 0.95f, 0.95f};
    engine::Vec3 m_NormalScale{1, 1, 1};
};

class MultiStepProgressBar : public engine::Component {
public:
    float progress() const { return m_Progress; }
    void set_progress(float value);
    void UpdateProgress();
    // Each step's share from its image's width against the bar's.
    void BuildShares();

    static engine::FieldTable Fields();

    bool m_AutoBiild = false;
    std::vector<engine::Ref<engine::Image>> m_TargetImages;
    std::vector<float> m_Precents;

protected:
    void Awake() override;

private:
    float m_Progress = 0;
};

// Plays a click sound through the audio manager; an empty name plays nothing.
void PlayClickSound(const std::string& name);
// Plays the buttons' default click (SoundButton's class default, which the
// game sets from its const table); nothing while none is set.
void PlayDefaultButtonSound();

}  // namespace Morvik

class TabControlEntry {
public:
    TabControlEntry() = default;
    TabControlEntry(int index, engine::GameObject* selectGo, engine::GameObject* unSelectGo, engine::Button* tab)
        : tabIndex(index), selectGo(selectGo), unSelectGo(unSelectGo), tab(tab) {}

    engine::GameObject* Panel() const { return panel.get(); }
    engine::GameObject* SelectGo() const { return selectGo.get(); }
    engine::GameObject* UnSelectGo() const { return unSelectGo.get(); }
    engine::Button* Tab() const { return tab.get(); }

    int tabIndex = 0;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> selectGo;
    engine::Ref<engine::GameObject> unSelectGo;
    engine::Ref<engine::Button> tab;
};

class TabControl : public engine::Component {
public:
    void AddEntry(const TabControlEntry& entry) { entries.push_back(entry); }
    // On a click the predicate is asked with true; when it agrees, the entry is selected.
    void AddButtonListener(const TabControlEntry& entry, std::function<bool(bool)> Sometihngs);
    void SelectTab(const TabControlEntry& selectedEntry);
    // Selects entry min(select, 6); a negative index or one past the last entry selects nothing.
    virtual void Init(int select);

    std::vector<TabControlEntry> entries;
};

class DropdownCtrl : public engine::Dropdown {
public:
    void AddActionListener(Morvik::Run<bool> action) { m_Action += action; }
    void RemoveActionListener(Morvik::Run<bool> action) { m_Action -= action; }
    void AddClickListener(Morvik::Run<> action) { m_ActionClick += action; }
    void RemoveClickListener(Morvik::Run<> action) { m_ActionClick -= action; }

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void on_list_creating() override { m_Action(true); }
    void on_list_destroying() override { m_Action(false); }

private:
    Morvik::Run<bool> m_Action;
    Morvik::Run<> m_ActionClick;
};
