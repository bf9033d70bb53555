/*
 * Expands one list twice, into the enumeration and into the table of its members' names, so the
 * two cannot drift apart. EnumMembers hands out that table, which is how EnumName, EnumParse and
 * KeyText come to print and parse these keys.
 */
#pragma once
// The framework's event keys (1000000 to 1000023) on the shared bus, with
// their member names.
#include <span>

#include "framework/core/events/EnumNames.h"

namespace Morvik {

// A key added past 1000023 also needs the EngineEventID row of kEventKeyRanges widened, or
// FindEventKeyRange will not find it. The spelling here is the exact text EnumParse matches.
#define MORVIK_ENGINE_EVENT_IDS(X)            \
    X(EngineEventIDMin, 1000000)              \
    X(OnPanelUpdate, 1000001)                 \
    X(OnGuideFinish, 1000002)                 \
    X(OnApplicationFocusChange, 1000003)      \
    X(OnApplicationPauseChange, 1000004)      \
    X(OnAfterApplicationPauseChange, 1000005) \
    X(OnAfterApplicationFocusChange, 1000006) \
    X(OnApplicationQuit, 1000007)             \
    X(BackKeyDown, 1000008)                   \
    X(OnShare2Social, 1000009)                \
    X(OnAchievementComplate, 1000010)         \
    X(OnAchievementFinish, 1000011)           \
    X(OnDateUpdate, 1000012)                  \
    X(OnSignStateChange, 1000013)             \
    X(OnShareCaptureBegin, 1000014)           \
    X(OnShareCaptureEnd, 1000015)             \
    X(OnLanguageChange, 1000016)              \
    X(OnLanguageTableSwitchFinish, 1000017)   \
    X(OnNeedShowBanner, 1000018)              \
    X(OnNeedHideBanner, 1000019)              \
    X(OnRealNameInit, 1000020)                \
    X(OnRealNameValid, 1000021)               \
    X(OnRealNameCancle, 1000022)              \
    X(OnRealNameRemoteConfFetched, 1000023)

enum class EngineEventID : int {
#define MORVIK_ENUM_VALUE(name, value) name = value,
    MORVIK_ENGINE_EVENT_IDS(MORVIK_ENUM_VALUE)
#undef MORVIK_ENUM_VALUE
};

// X(BackKeyDown, 1000008) becomes the pair of EngineEventID::BackKeyDown and "BackKeyDown".
inline constexpr EnumMember<EngineEventID> kEngineEventIDMembers[] = {
#define MORVIK_ENUM_MEMBER(name, value) {EngineEventID::name, #name},
    MORVIK_ENGINE_EVENT_IDS(MORVIK_ENUM_MEMBER)
#undef MORVIK_ENUM_MEMBER
};

#undef MORVIK_ENGINE_EVENT_IDS

// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const EnumMember<EngineEventID>> EnumMembers(EngineEventID) { return kEngineEventIDMembers; }

}  // namespace Morvik
