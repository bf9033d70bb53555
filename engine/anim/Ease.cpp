/*
 * Computes easing curves and maps them to and from their names. evaluate_ease settles the end
 * points and the default parameters first, then picks a formula; the bounce and elastic families
 * share one "out" helper each, and their "in" and "in-out" forms are mirrored or halved from it.
 * The name functions rely on the enum value being an index into kNames.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float out_bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic swing for t in (0, 1): amplitude below 1 counts as 1.
float elastic_out(float t, float amplitude, float period) {
    // An amplitude below 1 would put 1 / a outside the domain of asin and give NaN.
    float a = amplitude < 1 ? 1 : amplitude;
    // The phase shift makes the curve start at 0: at t = 0 the sine is -1 / a, so the result is -1
    // + 1. With a = 1 and period 0.3, s is 0.075, where the curve first crosses 1.
    float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// The order must match enum Ease, because the index is cast to and from it. A new curve goes in
// the same place in both.
constexpr std::array<const char*, 31> kNames = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float evaluate_ease(Ease ease, float t, float amplitude, float period) {
    // Pins the ends exactly; the exponential formulas miss them, as OutExpo at t = 1 would give
    // about 0.999.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // One parameter serves two families. An amplitude of 0 is kept: a back curve then has no
    // overshoot, while an elastic one raises it to 1.
    const float back = amplitude < 0 ? kDefaultOvershoot : amplitude;
    const float amp = amplitude < 0 ? 1 : amplitude;
    const float per = period <= 0 ? kDefaultElasticPeriod : period;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        // An "in" curve is its "out" curve turned about the centre: 1 - out(1 - t). The in-out
        // forms run each half at double speed and half height, so the halves meet at 0.5.
        case Ease::InElastic: return 1 - elastic_out(1 - t, amp, per);
        case Ease::OutElastic: return elastic_out(t, amp, per);
        case Ease::InOutElastic:
            return t < 0.5f ? (1 - elastic_out(1 - 2 * t, amp, per)) / 2 : (1 + elastic_out(2 * t - 1, amp, per)) / 2;
        // Dips below 0 before it rises: about -0.088 at t = 0.5 with the default overshoot.
        case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            float c = back * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce: return 1 - out_bounce(1 - t);
        case Ease::OutBounce: return out_bounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
    }
    // Reached by a value outside the enum, which acts as Linear, the name ease_name gives it too.
    return t;
}

// The match is exact, including case; an unknown name gives nullopt.
std::optional<Ease> ease_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* ease_name(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : "Linear";
}

}  // namespace engine
