/*
 * Forwards the coin balance from CreditLocalInfoMgr at each call, caching nothing here.
 */
#include "framework/credit/core/CreditServerMgr.h"

#include "framework/credit/core/CreditLocalInfoMgr.h"

namespace Morvik {

int CreditServerMgr::serverCoin() const { return CreditLocalInfoMgr::S()->ServerCoin(); }

}  // namespace Morvik
