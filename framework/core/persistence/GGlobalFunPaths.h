#pragma once
// Where the application may write and where its packaged data lies, by
// platform. GGlobalFun (framework/core/helpers) adds the other helpers on
// top, so these read as GGlobalFun::GetWritePath and so on.
#include <string>

namespace Morvik {

class GGlobalFunPaths {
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
