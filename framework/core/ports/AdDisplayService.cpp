#include "framework/core/ports/AdDisplayService.h"

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

std::shared_ptr<IAdDisplayService> AdDisplayService::Get() { return ServiceSlot<IAdDisplayService>::Get(); }

void AdDisplayService::Install(std::shared_ptr<IAdDisplayService> service) {
    ServiceSlot<IAdDisplayService>::Install(std::move(service));
}

void AdDisplayService::Uninstall(const IAdDisplayService* service) {
    ServiceSlot<IAdDisplayService>::Uninstall(service);
}

}  // namespace Morvik
