/*
 * Gives the framework's panels fixed integer ids, 100000 to 100018 without gaps. Values are
 * written out, so moving a line changes no id; a new entry needs an unused number, as the compiler
 * accepts duplicates.
 */
#pragma once
// The framework's own UI ids.
namespace Morvik {

enum class EngineUI : int {
    Engine = 100000,
    FloatMessagePanel = 100001,
    LightMessagePanel = 100002,
    MsgBoxPanel = 100003,
    TransitionPanel = 100004,
    HighlightMaskPanel = 100005,
    GuideHandPanel = 100006,
    GuidePanel = 100007,
    MaskPanel = 100008,
    ColorFadeTransition = 100009,
    ExitPanel = 100010,
    RatePanel = 100011,
    RealNameCommitPanel = 100012,
    RealNamePopPanel = 100013,
    RealNameChildProtectedPanel = 100014,
    RealNameSkipPanel = 100015,
    RealNameTipPopPanel = 100016,
    RealNameGuestFinishPanel = 100017,
    RealNameChildWarningPopPanel = 100018,
};

}  // namespace Morvik
