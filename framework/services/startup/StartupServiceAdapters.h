#pragma once
// The start-up's service ports served by their managers: local
// notifications, push, social and customer service.
#include <memory>

#include "framework/services/ports/StartupServices.h"

namespace Morvik {

std::shared_ptr<INotificationService> MakeNotificationService();  // NotificationMgr
std::shared_ptr<IPushService> MakePushService();                  // JPushMgr
std::shared_ptr<ISocialService> MakeSocialService();              // SocialMgr
std::shared_ptr<ICustomerService> MakeCustomerService();          // UDeskMgr

}  // namespace Morvik
