/*
 * Defines the numeric keys of the service events and panels, and a table that pairs each event key
 * with its name. EnumMembers hands that table to generic code, which can go from value to name or
 * back without knowing the enum. The enum and the table are kept in step by hand, so a change to
 * one needs the same change in the other.
 */
#pragma once
// The service layer's event keys (from 2000000) and panel ids (from 200000).
// Every service event is sent without parameters.
#include <array>
#include <span>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

enum class SDKEventID {
    // The lower bound of the range; the events start one above it. It has a row in the table too,
    // so code that walks the members meets it as well.
    SDKEventIDMin = 2000000,
    OnNoAdModeChange = 2000001,
    OnFBRefreshPlayerInfoEvent = 2000002,
    OnFBLoginEvent = 2000003,
    OnFBLogoutEvent = 2000004,
    OnFBRefreshSelfScoreEvent = 2000005,
    OnFBRefreshRankScoreEvent = 2000006,
    OnFBRefreshFriendEvent = 2000007,
    OnFBPostScoreEvent = 2000008,
    OnFBRetrievePhoto = 2000009,
    OnShareImageFinish = 2000010,
    OnPurchaseInitSuccess = 2000011,
    OnPurchaseInitFailed = 2000012,
    OnPurchaseSuccess = 2000013,
    OnPurchaseFailed = 2000014,
    OnFBRequestFinsh = 2000015,
    OnAppWallClosed = 2000016,
    OnInstanceIDGet = 2000017,
    OnCountryCodeGet = 2000018,
    OnSDKBaseReady = 2000019,
    OnLibraABAllFetch = 2000020,
    OnMixViewViewShowed = 2000021,
    OnMixViewLazyViewShowed = 2000022,
    OnMixViewViewClicked = 2000023,
    OnPrivacyAccept = 2000024,
    OnDataAnalysisRemoteConfFetched = 2000025,
    OnPemissionCallBack = 2000026,
    OnShopCheckFetched = 2000027,
    OnSDKShareSuccess = 2000028,
    OnSDKShareFail = 2000029,
    OnSDKShareCancel = 2000030,
    OnMoblinkRestore = 2000031,
    OnMobIDFetched = 2000032,
    // The values run without a gap from 2000000 to here, which makes 34 enumerators with the lower
    // bound.
    OnAdTrackerInfo = 2000033,
};
// The size is written out: 33 events and the lower bound. A row too many does not compile, but a
// row too few does and leaves a value-initialised entry at the end, so raise the number together
// with the rows. Being inline, the array is one object shared by the sources that include it.
inline constexpr std::array<EnumMember<SDKEventID>, 34> kSDKEventIDMembers{{
    {SDKEventID::SDKEventIDMin, "SDKEventIDMin"},
    {SDKEventID::OnNoAdModeChange, "OnNoAdModeChange"},
    {SDKEventID::OnFBRefreshPlayerInfoEvent, "OnFBRefreshPlayerInfoEvent"},
    {SDKEventID::OnFBLoginEvent, "OnFBLoginEvent"},
    {SDKEventID::OnFBLogoutEvent, "OnFBLogoutEvent"},
    {SDKEventID::OnFBRefreshSelfScoreEvent, "OnFBRefreshSelfScoreEvent"},
    {SDKEventID::OnFBRefreshRankScoreEvent, "OnFBRefreshRankScoreEvent"},
    {SDKEventID::OnFBRefreshFriendEvent, "OnFBRefreshFriendEvent"},
    {SDKEventID::OnFBPostScoreEvent, "OnFBPostScoreEvent"},
    {SDKEventID::OnFBRetrievePhoto, "OnFBRetrievePhoto"},
    {SDKEventID::OnShareImageFinish, "OnShareImageFinish"},
    {SDKEventID::OnPurchaseInitSuccess, "OnPurchaseInitSuccess"},
    {SDKEventID::OnPurchaseInitFailed, "OnPurchaseInitFailed"},
    {SDKEventID::OnPurchaseSuccess, "OnPurchaseSuccess"},
    {SDKEventID::OnPurchaseFailed, "OnPurchaseFailed"},
    {SDKEventID::OnFBRequestFinsh, "OnFBRequestFinsh"},
    {SDKEventID::OnAppWallClosed, "OnAppWallClosed"},
    {SDKEventID::OnInstanceIDGet, "OnInstanceIDGet"},
    {SDKEventID::OnCountryCodeGet, "OnCountryCodeGet"},
    {SDKEventID::OnSDKBaseReady, "OnSDKBaseReady"},
    {SDKEventID::OnLibraABAllFetch, "OnLibraABAllFetch"},
    {SDKEventID::OnMixViewViewShowed, "OnMixViewViewShowed"},
    {SDKEventID::OnMixViewLazyViewShowed, "OnMixViewLazyViewShowed"},
    {SDKEventID::OnMixViewViewClicked, "OnMixViewViewClicked"},
    {SDKEventID::OnPrivacyAccept, "OnPrivacyAccept"},
    {SDKEventID::OnDataAnalysisRemoteConfFetched, "OnDataAnalysisRemoteConfFetched"},
    {SDKEventID::OnPemissionCallBack, "OnPemissionCallBack"},
    {SDKEventID::OnShopCheckFetched, "OnShopCheckFetched"},
    {SDKEventID::OnSDKShareSuccess, "OnSDKShareSuccess"},
    {SDKEventID::OnSDKShareFail, "OnSDKShareFail"},
    {SDKEventID::OnSDKShareCancel, "OnSDKShareCancel"},
    {SDKEventID::OnMoblinkRestore, "OnMoblinkRestore"},
    {SDKEventID::OnMobIDFetched, "OnMobIDFetched"},
    {SDKEventID::OnAdTrackerInfo, "OnAdTrackerInfo"},
}};
// The argument's value is not used; its type selects the overload, and lookup finds the function
// through the enum's namespace. The span owns nothing, but it stays valid because the array has
// static lifetime.
constexpr std::span<const EnumMember<SDKEventID>> EnumMembers(SDKEventID) { return kSDKEventIDMembers; }

// Has no name table here, unlike the events.
enum class SDKUI {
    MIN = 200000,
    AdTestPanel = 200001,
    FBTestPanel = 200002,
    NativeBannerTestPanel = 200003,
    AdDisplayer = 200004,
    NativeAdPanel = 200005,
    FBLoginPanel = 200006,
    FBLogoutPanel = 200007,
    FBPlayerInfoPanel = 200008,
    FBRankPanel = 200009,
    CrossExtensionPanel = 200010,
    NativeAdHandlerPanel = 200011,
    // 200012 is not assigned, so the values are not contiguous and a loop from MIN upwards would
    // meet a number without a panel.
    PromotePanel = 200013,
    VideoADPanel = 200014,
};

}  // namespace Morvik
