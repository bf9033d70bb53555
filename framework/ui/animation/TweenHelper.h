#pragma once
// The framework's tween shortcuts over the engine's tweens: scroll a scroll
// view, type a text out, wait, pop a picture in and out, pulse a scale. Each
// gives back the tween or sequence so callers can add callbacks or kill it.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Morvik {

class TransformHandler;

class TweenExtend {
public:
    // From the current normalised position to endValue; null without a scroll view.
    static engine::TweenPtr DoScrollHorizontal(engine::ScrollRect* scroll, float endValue, float duration);
    static engine::TweenPtr DoScrollVertical(engine::ScrollRect* scroll, float endValue, float duration);
    // From the handler's degreeValue to endValue, each step through the handler; null without one.
    static engine::TweenPtr DoCustomRotate(std::shared_ptr<TransformHandler> target, float endValue, float duration);
};

class TweenHelper {
public:
    // Types context out, one character every speed seconds; null for no widget or an empty text.
    static engine::TweenPtr DoText(engine::Text* text, const std::string& context, float speed);
    // Moves nothing; hang callbacks on it.
    static engine::TweenPtr DoDelay(float duration);
    // Scales to 1 over 0.8 s, back to 0 over 0.8 s after 2 s, then calls back with bWin.
    static engine::TweenPtr DoSpriteScale(engine::Image* image, std::function<void(bool)> callback, bool bWin);
    // To dstValue over half the duration (in-sine) and back (out-sine), loop times (-1 for ever).
    static engine::SequencePtr DoScale(engine::Transform& node, float dstValue, float duration, int loop);
};

}  // namespace Morvik
