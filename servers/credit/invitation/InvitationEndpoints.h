#pragma once
// Invitation codes: every account has its own (made at registration). A user
// binds the code of the friend who invited it once; the binding pays the
// invitee the seed's award. The inviter reads how many friends it invited
// and how many count as valid (a WeChat account bound), with the records
// on request.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

void RegisterInvitationEndpoints(EndpointTable& table);

}  // namespace servers
