/*
 * Checks and reads the untyped argument list of a tip request, whose element 0 is the kind.
 * Normalised uses Kind and Int to turn a raw request into one with a typed kind and its needed
 * ints present, or rejects it. std::any_cast matches exact types, so a long or an unsigned where
 * an int is expected counts as missing.
 */
#include "game/tips/TipsArgs.h"

#include <vector>

#include "framework/core/log/Log.h"

namespace Tallowin::Game::tips_args {

namespace {

// The positions of the int arguments a kind cannot do without.
std::vector<std::size_t> NeededInts(TipsType kind) {
    // Positions count the kind as 0: {OrderReward, 5} has argument 1 but is refused for want of
    // argument 2.
    switch (kind) {
        case TipsType::OrderReward: return {1, 2};
        case TipsType::DiamondReward:
        case TipsType::Cash:
        case TipsType::Invite: return {1};
        default: return {};
    }
}

}  // namespace

std::optional<TipsType> Kind(const Morvik::EventParams& msg) {
    if (msg.empty()) return std::nullopt;
    if (const TipsType* type = std::any_cast<TipsType>(&msg[0])) return *type;
    // The range is checked before the cast, so an int equal to TIPS_TYPE_COUNT names no kind.
    if (const int* value = std::any_cast<int>(&msg[0]); value && *value >= 0 && *value < TIPS_TYPE_COUNT)
        return static_cast<TipsType>(*value);
    return std::nullopt;
}

std::optional<Morvik::EventParams> Normalised(const Morvik::EventParams& msg) {
    std::optional<TipsType> kind = Kind(msg);
    if (!kind) {
        Morvik::Log::e("TipsPanel: a tip request must start with its TipsType");
        return std::nullopt;
    }
    for (std::size_t i : NeededInts(*kind))
        if (!Int(msg, i)) {
            Morvik::Log::e("TipsPanel: {0} needs an int as argument {1}; request ignored", Morvik::EnumName(*kind), i);
            return std::nullopt;
        }
    Morvik::EventParams out = msg;
    out[0] = *kind;
    return out;
}

std::optional<int> Int(const Morvik::EventParams& msg, std::size_t i) {
    if (i >= msg.size()) return std::nullopt;
    if (const int* value = std::any_cast<int>(&msg[i])) return *value;
    return std::nullopt;
}

std::optional<std::string> Text(const Morvik::EventParams& msg, std::size_t i) {
    if (i >= msg.size()) return std::nullopt;
    if (const std::string* text = std::any_cast<std::string>(&msg[i])) return *text;
    // A string literal sits in std::any as const char*. A null pointer is turned away because
    // building a std::string from it is undefined.
    if (const char* const* text = std::any_cast<const char*>(&msg[i]); text && *text) return std::string(*text);
    return std::nullopt;
}

}  // namespace Tallowin::Game::tips_args
