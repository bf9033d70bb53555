#pragma once
// The account family: guest, WeChat and social registration, the account,
// binding and its check, deletion, other users' names, the per-user
// key/value data, and the unsigned health check.
//
// Accounts are kept by device id; a WeChat code is turned into an open id
// (a digest of the application id and the code, as the login service would
// answer it) and never kept itself. A deleted account answers -611 with its
// record, is_enabled false.
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

void RegisterAccountEndpoints(EndpointTable& table);

}  // namespace servers
