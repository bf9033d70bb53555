#pragma once
// The outside-service layer's event keys (2000000 to 2000033) on the shared
// bus, with their member names. Every one is sent without parameters.
#include <span>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

#define MORVIK_SDK_EVENT_IDS(X)                 \
    X(SDKEventIDMin, 2000000)                   \
    X(OnNoAdModeChange, 2000001)                \
    X(OnFBRefreshPlayerInfoEvent, 2000002)      \
    X(OnFBLoginEvent, 2000003)                  \
    X(OnFBLogoutEvent, 2000004)                 \
    X(OnFBRefreshSelfScoreEvent, 2000005)       \
    X(OnFBRefreshRankScoreEvent, 2000006)       \
    X(OnFBRefreshFriendEvent, 2000007)          \
    X(OnFBPostScoreEvent, 2000008)              \
    X(OnFBRetrievePhoto, 2000009)               \
    X(OnShareImageFinish, 2000010)              \
    X(OnPurchaseInitSuccess, 2000011)           \
    X(OnPurchaseInitFailed, 2000012)            \
    X(OnPurchaseSuccess, 2000013)               \
    X(OnPurchaseFailed, 2000014)                \
    X(OnFBRequestFinsh, 2000015)                \
    X(OnAppWallClosed, 2000016)                 \
    X(OnInstanceIDGet, 2000017)                 \
    X(OnCountryCodeGet, 2000018)                \
    X(OnSDKBaseReady, 2000019)                  \
    X(OnLibraABAllFetch, 2000020)               \
    X(OnMixViewViewShowed, 2000021)             \
    X(OnMixViewLazyViewShowed, 2000022)         \
    X(OnMixViewViewClicked, 2000023)            \
    X(OnPrivacyAccept, 2000024)                 \
    X(OnDataAnalysisRemoteConfFetched, 2000025) \
    X(OnPemissionCallBack, 2000026)             \
    X(OnShopCheckFetched, 2000027)              \
    X(OnSDKShareSuccess, 2000028)               \
    X(OnSDKShareFail, 2000029)                  \
    X(OnSDKShareCancel, 2000030)                \
    X(OnMoblinkRestore, 2000031)                \
    X(OnMobIDFetched, 2000032)                  \
    X(OnAdTrackerInfo, 2000033)

enum class SDKEventID : int {
#define MORVIK_ENUM_VALUE(name, value) name = value,
    MORVIK_SDK_EVENT_IDS(MORVIK_ENUM_VALUE)
#undef MORVIK_ENUM_VALUE
};

inline constexpr EnumMember<SDKEventID> kSDKEventIDMembers[] = {
#define MORVIK_ENUM_MEMBER(name, value) {SDKEventID::name, #name},
    MORVIK_SDK_EVENT_IDS(MORVIK_ENUM_MEMBER)
#undef MORVIK_ENUM_MEMBER
};

#undef MORVIK_SDK_EVENT_IDS

constexpr std::span<const EnumMember<SDKEventID>> EnumMembers(SDKEventID) { return kSDKEventIDMembers; }

}  // namespace Morvik
