#pragma once
// Short in-game toasts, as the core shows them (the toast panel installs
// itself here). Without one, a toast is written to the log instead.
#include <memory>
#include <string>

namespace Morvik {

class IToastService {
public:
    virtual ~IToastService() = default;
    virtual void ShowToast(const std::string& text) = 0;
};

class ToastService {
public:
    static void ShowToast(const std::string& text);
    static void Install(std::shared_ptr<IToastService> service);
    static void Uninstall(const IToastService* service);
};

}  // namespace Morvik
