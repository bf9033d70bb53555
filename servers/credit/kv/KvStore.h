#pragma once
// Statements over the key/value table beyond the ledger's own reads and writes.
#include "servers/credit/store/CreditStore.h"

namespace servers {

// Writes a row whose foreign key is checked only at the commit: the unit
// itself passes, the commit that holds it fails. For the fault tests.
void PlantDeferredKeyFailure(CreditStoreWork& work);

}  // namespace servers
