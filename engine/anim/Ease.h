#pragma once
// The standard easing curves, by value and by name ("Linear", "OutElastic").
// Elastic curves take an amplitude (at least 1 in effect) and a period as a
// fraction of the duration; back curves take the amplitude as overshoot.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Defaults when a tween names none: overshoot 1.70158 for back curves, and
// for elastic curves amplitude 1 and period 0.3.
constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;

// The eased fraction for t in [0, 1]. amplitude and period: below 0 takes the default.
float evaluate_ease(Ease ease, float t, float amplitude = -1, float period = -1);

std::optional<Ease> ease_from_name(std::string_view name);
const char* ease_name(Ease ease);

}  // namespace engine
