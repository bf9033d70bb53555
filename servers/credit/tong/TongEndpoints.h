#pragma once
// The apprentice network: a user binds a master (bind_inviter); the master's
// level-1 friends are those it bound, level 2 theirs. A watched video
// (gen_star) gives its maker stars and leaves stars for its master and its
// master's master to collect (get_star), each friend holding at most the
// pool's size. Collected stars convert to cash in the seed's steps
// (transform), and awards for counts of verified friends (a friend with a
// WeChat account bound) are claimed once each (get_invite_award).
#include "servers/credit/frame/EndpointTable.h"

namespace servers {

void RegisterTongEndpoints(EndpointTable& table);

}  // namespace servers
