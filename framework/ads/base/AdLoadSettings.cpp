/*
 * Copies remote overrides into the shared static load limits, or puts the built-in numbers back. A
 * key that is missing or fails its test leaves the present limit as it is, so a limit taken
 * earlier stays until another value replaces it or the limits are reset.
 */
#include "framework/ads/base/AdLoadSettings.h"

#include "framework/services/remote/TDRemoteConfig.h"

namespace Morvik {

void AdLoadSettings::ApplyRemoteAdLimits() {
    // Before the remote table has arrived there is nothing to take (and every key would be missing).
    if (TDRemoteConfigTable::dataList().empty()) return;
    if (int value = TDRemoteConfigTable::QueryInt("ad_max_loading_count", 0); value > 0) MAX_LOADING_AD_COUNT = value;
    if (int value = TDRemoteConfigTable::QueryInt("ad_max_loaded_count", 0); value > 0) MAX_LOADED_AD_COUNT = value;
    // A missing key yields the default 0 and fails the test; 1 is refused too, while 1.5 is taken.
    if (float value = TDRemoteConfigTable::QueryFloat("ad_fullscreen_load_offset", 0); value > 1)
        FULLSCREEN_AD_LOAD_OFFSET = value;
    if (int value = TDRemoteConfigTable::QueryInt("ad_failed_wait_duration", 0); value > 1)
        AD_FAILED_WAIT_DURATION = value;
    if (int value = TDRemoteConfigTable::QueryInt("ad_failed_wait_add_offset", 0); value > 1)
        AD_FAILED_ADD_OFFSET = value;
}

void AdLoadSettings::ResetAdLimits() {
    MAX_LOADING_AD_COUNT = 2;
    MAX_LOADED_AD_COUNT = 12;
    FULLSCREEN_AD_LOAD_OFFSET = 3.0f;
    AD_FAILED_WAIT_DURATION = 50;
    AD_FAILED_ADD_OFFSET = 5;
}

}  // namespace Morvik
