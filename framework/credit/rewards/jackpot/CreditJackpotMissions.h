#pragma once
// The jackpot's missions on the credit server: the coin cells, the prizes
// and the tasks. A paying answer raises OnJackPotActDone with the mission id
// and the coins paid. A submission that got no answer is settled by asking
// the server how often the mission was completed, before and after: counted,
// it was paid; not counted, it was not, and the caller gives back what it
// took. While that count cannot be read either, it is asked again every
// SETTLE_RETRY_SECONDS. Main thread only.
#include <functional>
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class CreditJackpotMissions : public TSingleton<CreditJackpotMissions> {
public:
    enum class Outcome { Paid, Refused };
    static constexpr float SETTLE_RETRY_SECONDS = 10;
    using Done = std::function<void(Outcome)>;

    // done hears once. Without a credit user nothing goes out and done hears Refused.
    void Submit(const std::string& missionId, Done done);

private:
    void Send(const std::string& missionId, int totalBefore, Done done);
    void Settle(const std::string& missionId, int totalBefore, Done done);
};

}  // namespace Morvik
