#pragma once
// Small Android helpers: the device's Android id and the OPPO store
// helper's pages. Each reaches the Android side afresh at every call.
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class AndroidMgr : public TSingleton<AndroidMgr> {
public:
    void OnSingletonInit() override {}

    // The secure setting "android_id"; empty (with a warning) when unreadable.
    std::string GetAndroidID();
    void ShowOppoMore();
    void ShowOppoExit();
    // A leftover check of the JSON round trip; logs its result.
    void test();
};

}  // namespace Morvik
