#pragma once
// The small types the panel manager and the panel bases share.
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/ui/ports/PanelEventLogger.h"

namespace Morvik {

// A UI id of any module's enumeration, or a plain integer.
template <typename T>
concept UIIDKey = std::is_enum_v<T> || std::is_integral_v<T>;

template <UIIDKey T>
constexpr int ToUIID(T uiID) {
    return static_cast<int>(uiID);
}

// The layer a panel opens on.
enum class PanelType : std::uint8_t { Bottom = 0, Auto = 1, Top = 2 };

enum class ePanelState : std::uint8_t {
    UnInit = 0,
    Loading = 1,
    Ready = 2,
    UnVisible = 3,
    OnlyVisible = 4,
    Interactive = 5
};

// What a panel does to every panel below it (bits).
enum class PanelHideMask : std::uint8_t { None = 0, UnInteractive = 1, Hide = 2 };

constexpr PanelHideMask operator|(PanelHideMask a, PanelHideMask b) {
    return static_cast<PanelHideMask>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasMask(PanelHideMask value, PanelHideMask bits) {
    return (static_cast<std::uint8_t>(value) & static_cast<std::uint8_t>(bits)) != 0;
}

enum class ViewEvent : int {
    MIN = 0,
    Action_ClosePanel = 1,
    Action_HidePanel = 2,
    Action_ShowPanel = 3,
    OnPanelOpen = 4,
    OnPanelClose = 5,
    OnParamUpdate = 6,
    OnSortingLayerUpdate = 7,
    DumpTest = 8,
};

// Bit 2: the key was handled; bit 1: panels further down are not asked.
enum class BackKeyCodeResult : int { NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3 };

}  // namespace Morvik
