#include "framework/ui/animation/TweenHelper.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/animation/UIAnimations.h"

namespace Morvik {
namespace {

// Byte offset of each character start, and the end.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

engine::TweenPtr Scroll(engine::ScrollRect* scroll, float endValue, float duration, int axis) {
    if (!scroll) return nullptr;
    engine::Ref<engine::ScrollRect> ref(scroll);
    auto tween = engine::tween::to(
        [ref, axis] {
            engine::ScrollRect* s = ref.get();
            return s ? (axis == 0 ? s->horizontal_normalized_position() : s->vertical_normalized_position()) : 0.0f;
        },
        [ref, axis](float v) {
            if (engine::ScrollRect* s = ref.get())
                axis == 0 ? s->set_horizontal_normalized_position(v) : s->set_vertical_normalized_position(v);
        },
        endValue, duration);
    tween->set_target(scroll);
    return tween;
}

}  // namespace

engine::TweenPtr TweenExtend::DoScrollHorizontal(engine::ScrollRect* scroll, float endValue, float duration) {
    return Scroll(scroll, endValue, duration, 0);
}

engine::TweenPtr TweenExtend::DoScrollVertical(engine::ScrollRect* scroll, float endValue, float duration) {
    return Scroll(scroll, endValue, duration, 1);
}

engine::TweenPtr TweenExtend::DoCustomRotate(std::shared_ptr<TransformHandler> target, float endValue, float duration) {
    if (!target) return nullptr;
    // The tween keeps the handler alive for as long as it runs.
    return engine::tween::value(target->degreeValue(), endValue, duration,
                                [target](float degrees) { target->set_degreeValue(degrees); });
}

engine::TweenPtr TweenHelper::DoText(engine::Text* text, const std::string& context, float speed) {
    if (!text || context.empty()) return nullptr;
    text->set_text("");
    const std::vector<std::size_t> starts = CharacterStarts(context);
    const int length = static_cast<int>(starts.size()) - 1;
    engine::Ref<engine::Text> ref(text);
    auto tween = engine::tween::value(0, length, static_cast<float>(length) * speed, [ref, context, starts](int k) {
        if (engine::Text* t = ref.get())
            t->set_text(context.substr(0, starts[static_cast<std::size_t>(std::max(k, 0))]));
    });
    tween->set_ease(engine::Ease::Linear).set_target(text);
    return tween;
}

engine::TweenPtr TweenHelper::DoDelay(float duration) {
    return engine::tween::value(0, 1, duration, [](int) {});
}

engine::TweenPtr TweenHelper::DoSpriteScale(engine::Image* image, std::function<void(bool)> callback, bool bWin) {
    if (!image) return nullptr;
    engine::Transform* node = &image->transform();
    engine::Ref<engine::GameObject> object(image->game_object());
    auto grow = engine::tween::scale(*node, 1.0f, 0.8f);
    grow->on_complete([node, object, callback, bWin] {
        if (!object) return;
        engine::tween::scale(*node, 0.0f, 0.8f)->set_delay(2).on_complete([callback, bWin] {
            if (callback) callback(bWin);
        });
    });
    return grow;
}

engine::SequencePtr TweenHelper::DoScale(engine::Transform& node, float dstValue, float duration, int loop) {
    const engine::Vec3 original = node.local_scale();
    auto sequence = engine::tween::sequence();
    sequence->append(
        engine::tween::scale(node, dstValue, duration / 2)->set_ease(engine::Ease::InSine).shared_from_this());
    sequence->append(
        engine::tween::scale(node, original, duration / 2)->set_ease(engine::Ease::OutSine).shared_from_this());
    sequence->set_loops(loop, engine::LoopType::Restart);
    sequence->set_target(&node.game_object());
    return sequence;
}

}  // namespace Morvik
