#pragma once
// The platform's own short toast (a bridge installs it; on Android it is
// made and shown on the UI thread). Without one the text goes to the log.
#include <memory>
#include <string>

namespace Morvik {

class INativeToast {
public:
    virtual ~INativeToast() = default;
    virtual void ShowToast(const std::string& text) = 0;
};

class NativeToast {
public:
    static void ShowToast(const std::string& text);
    static void Install(std::shared_ptr<INativeToast> toast);
    static void Uninstall(const INativeToast* toast);
};

}  // namespace Morvik
