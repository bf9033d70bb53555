#pragma once
// Where the application may write and where its packaged data lies, by
// platform. Other helpers of this class live beside these.
#include <string>

namespace Morvik {

class GGlobalFun {
public:
    // The writable folder, ending in "/" (created on desktop).
    static std::string GetWritePath();
    // The packaged data: "file://<package>/" on desktop, "<package>/" on
    // iPhone, "<package>!/assets/" on Android.
    static std::string GetInsidePath();
    // "window", "ios" or "android".
    static std::string GetPlatform();
    // A stable identifier of this device for this application (a digest of
    // the machine id and the application id, never the raw machine id); ""
    // when the machine has none.
    static std::string GetDeviceCode();
};

}  // namespace Morvik
