#pragma once
// The daily refill of the records whose count refills once a day (the wheel's
// spins, the Lmmortals count): the stored refill time is UTC seconds as text,
// the next one the first refill hour of Define::TIME_GET_REFRESH still ahead
// on today's local date, else the first of the next day.
#include <string>

namespace Tallowin::Game {

// The stored refill time has come. An unreadable one has too, and is reset to "0".
bool IsRefillDue(std::string& refreshTimeStamp);
// Stores the next refill time.
void SetNextRefill(std::string& refreshTimeStamp);

}  // namespace Tallowin::Game
