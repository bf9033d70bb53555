#pragma once
// Reading a tip request's arguments, and what the tips call in layers that
// are not built yet (the ad layer's paced interstitials).
#include <functional>
#include <optional>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "game/core/ports/TipsService.h"

namespace Tallowin::Game {

namespace tips_args {

// The request's kind: a TipsType, or an int naming one (callers outside the
// tip system pass the kind as its value). None for anything else.
std::optional<TipsType> Kind(const Morvik::EventParams& msg);
// The request with its first element turned into the TipsType; none (logged)
// when it names no kind or an int argument the kind needs is missing.
std::optional<Morvik::EventParams> Normalised(const Morvik::EventParams& msg);
// Argument i as an int or a text; none when it is missing or of another type.
std::optional<int> Int(const Morvik::EventParams& msg, std::size_t i);
std::optional<std::string> Text(const Morvik::EventParams& msg, std::size_t i);

}  // namespace tips_args

}  // namespace Tallowin::Game
