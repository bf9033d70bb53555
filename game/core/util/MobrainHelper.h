#pragma once
// Reads a line item's pre-bid eCPM and its ad network's unit id from its
// server extras, through the mediation SDK's Android helper. Without the
// helper both log an error and answer 0 or none.
#include <map>
#include <optional>
#include <string>

namespace Tallowin::Game {

class MobrainHelper {
public:
    static float GetPreEcpm(const std::map<std::string, std::string>& extras);
    static std::optional<std::string> GetAdNetworkRitId(const std::map<std::string, std::string>& extras);
};

}  // namespace Tallowin::Game
