#include "servers/credit/kv/KvStore.h"

namespace servers {

void PlantDeferredKeyFailure(CreditStoreWork& work) {
    work.Run("PRAGMA defer_foreign_keys = ON", {});
    work.Run("INSERT INTO user_data (user_id, key, value) VALUES (?, 'planted', '')", {std::int64_t{-1}});
}

}  // namespace servers
