#pragma once
// The load limits every ad interface and handler shares, and their remote
// replacements ("ad_max_loaded_count", ...). AdInterface exposes them as its
// own statics (AdInterface::MAX_LOADED_AD_COUNT). Main thread only.
namespace Morvik {

struct AdLoadSettings {
    static inline int MAX_LOADING_AD_COUNT = 2;
    // A waterfall loads nothing more while this many handlers of its interface are loaded.
    static inline int MAX_LOADED_AD_COUNT = 12;
    // Seconds between two load decisions of a waterfall.
    static inline float FULLSCREEN_AD_LOAD_OFFSET = 3.0f;
    // Seconds a handler waits after a failed load before it may load again.
    static inline int AD_FAILED_WAIT_DURATION = 50;
    static inline int AD_FAILED_ADD_OFFSET = 5;

    // Takes each remote value that passes its test (counts above 0, seconds above 1).
    static void ApplyRemoteAdLimits();
    // The built-in values.
    static void ResetAdLimits();
};

}  // namespace Morvik
