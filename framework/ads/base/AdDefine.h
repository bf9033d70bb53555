#pragma once
// The ad layer's shared vocabulary: ad types (plain integers, as the ad table
// stores them), handler load states, banner positions, the mix-view template
// names, and an ad unit handed over in code instead of the table.
//
// The ad events (OnNoAdModeChange, OnMixViewViewShowed, ...) and the ad panel
// ids (AdTestPanel, AdDisplayer, ...) are members of SDKEventID and SDKUI.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

// Integer constants, not an enumeration: rows carry any number, and unknown
// numbers must survive to be reported. There is no 8.
struct AdType {
    static constexpr int Banner = 0;
    static constexpr int Interstitial = 1;
    static constexpr int RewardedVideo = 2;
    static constexpr int NativeAD = 3;
    static constexpr int SplashAD = 4;
    static constexpr int MixView = 5;
    static constexpr int MixFullScreen = 6;
    static constexpr int MixViewLazy = 7;
    static constexpr int MixOnlyView = 9;
};

enum class AdState { NONE = 0, Loading = 1, Loaded = 2, Showing = 3, Failed = 4 };
inline constexpr std::array<EnumMember<AdState>, 5> kAdStateMembers{{
    {AdState::NONE, "NONE"},
    {AdState::Loading, "Loading"},
    {AdState::Loaded, "Loaded"},
    {AdState::Showing, "Showing"},
    {AdState::Failed, "Failed"},
}};
constexpr std::span<const EnumMember<AdState>> EnumMembers(AdState) { return kAdStateMembers; }

enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    CustomDefine = 100,  // at the custom grid point
};
inline constexpr std::array<EnumMember<AdPosition>, 8> kAdPositionMembers{{
    {AdPosition::Top, "Top"},
    {AdPosition::Bottom, "Bottom"},
    {AdPosition::TopLeft, "TopLeft"},
    {AdPosition::TopRight, "TopRight"},
    {AdPosition::BottomLeft, "BottomLeft"},
    {AdPosition::BottomRight, "BottomRight"},
    {AdPosition::Center, "Center"},
    {AdPosition::CustomDefine, "CustomDefine"},
}};
constexpr std::span<const EnumMember<AdPosition>> EnumMembers(AdPosition) { return kAdPositionMembers; }

// Template layout names passed to the ad-mediation SDK.
struct AdMixViewStyle {
    static constexpr std::string_view SMALL = "taurusx_ads_nativead_small";
    static constexpr std::string_view MEDIUM = "taurusx_ads_nativead_medium";
    static constexpr std::string_view LARGE_1 = "taurusx_ads_nativead_large_1";
    static constexpr std::string_view LARGE_2 = "taurusx_ads_nativead_large_2";
    static constexpr std::string_view LARGE_3 = "taurusx_ads_nativead_large_3";
    static constexpr std::string_view LARGE_4 = "taurusx_ads_nativead_large_4";
    static constexpr std::string_view CUSTOM = "taurusx_native_layout";
};

// A banner's size as the SDK takes it (0 x 0: the SDK's default).
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

// An integer point: the custom grid point of a banner, a mix view's place.
struct AdGridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const AdGridPoint&) const = default;
};

// An ad unit delivered in code instead of the table.
struct AdsUnitConfig {
    std::string Id;
    int AdType = 0;
    std::string AdInterface;
    std::string AdPlatform;
    int Ecpm = 0;
    std::string UnitIDAndroid;
    std::string UnitIDIos;
};

}  // namespace Morvik
