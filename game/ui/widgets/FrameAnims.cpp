/*
 * Implements a sprite frame player and a colour mix along a list. The player resolves its sprites
 * in Awake, may start itself in Start, and then advances in Update by at most one frame per call.
 * Play and ResetAndStop change the index, the direction and the running flag that Update reads.
 */
#include "game/ui/widgets/FrameAnims.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {

engine::FieldTable SpriteRenderFrameAnim::Fields() {
    return {engine::field("mAtlas", &SpriteRenderFrameAnim::mAtlas),
            engine::field("mSpriteNames", &SpriteRenderFrameAnim::mSpriteNames),
            engine::field("mFrameRate", &SpriteRenderFrameAnim::mFrameRate),
            engine::field("mAutoPlay", &SpriteRenderFrameAnim::mAutoPlay),
            engine::field("mLoop", &SpriteRenderFrameAnim::mLoop),
            engine::field("mReverse", &SpriteRenderFrameAnim::mReverse)};
}

void SpriteRenderFrameAnim::Awake() {
    _mImg = game_object()->get_component<engine::SpriteRenderer>();
    // Sprites assigned directly take precedence; the atlas names are resolved just when the list
    // is empty.
    if (mSprites.empty() && !mAtlas.empty())
        for (const std::string& name : mSpriteNames) mSprites.push_back(SpriteHandler::S()->GetSprite(mAtlas, name));
}

void SpriteRenderFrameAnim::Start() {
    if (mAutoPlay) _mStartPlay = true;
}

void SpriteRenderFrameAnim::Show(int index) {
    if (engine::SpriteRenderer* img = _mImg.get())
        if (index >= 0 && index < static_cast<int>(mSprites.size())) img->set_sprite(mSprites[index]);
    // Restarts the frame's time even when the index is out of range and the picture stays as it
    // was.
    _mTimer = 0;
}

void SpriteRenderFrameAnim::Update() {
    if (!_mStartPlay || mSprites.empty() || mFrameRate <= 0) return;
    // The step comes on the update after the time has run out. At 10 frames a second with updates
    // of 0.06 s, the timer goes 0, 0.06, 0.12, and the third update steps. Show then sets it to 0,
    // so the extra 0.02 s is not carried over.
    if (_mTimer <= 1 / mFrameRate) {
        _mTimer += engine::Runtime::get().clock().delta_time();
        return;
    }
    const int n = static_cast<int>(mSprites.size());
    _mFrameIndex += mReverse ? -1 : 1;
    if (mLoop) {
        // Adding n keeps a reversed loop in range, as % keeps the sign: with 4 frames, -1 % 4 is
        // -1, plus 4 gives 3, the last frame.
        _mFrameIndex = ((_mFrameIndex % n) + n) % n;
        Show(_mFrameIndex);
        return;
    }
    if (_mFrameIndex >= n || _mFrameIndex < 0) {
        _mStartPlay = false;
        _mTimer = 0;
        const bool reversed = _mFrameIndex < 0;
        // Called after the running flag is cleared, so the callback may call Play to start another
        // run. The index is left at n or -1 until then, and the last picture stays up.
        if (cbOnSinglePlayFinished) cbOnSinglePlayFinished(reversed);
        return;
    }
    Show(_mFrameIndex);
}

void SpriteRenderFrameAnim::Play(bool rev) {
    mReverse = rev;
    const int n = static_cast<int>(mSprites.size());
    // A finished run starts again from its own end.
    if (_mFrameIndex >= n) _mFrameIndex = n - 1;
    // Must follow the clamp above, which yields -1 for an empty list. With 4 frames, a finished
    // forward run sits at 4 and becomes 3, so Play(true) shows frame 2 next.
    if (_mFrameIndex < 0) _mFrameIndex = 0;
    _mStartPlay = true;
}

void SpriteRenderFrameAnim::ResetAndStop() {
    _mFrameIndex = 0;
    Show(0);
    _mStartPlay = false;
}

engine::Color ColorGradientHelper::CalcualteColor(const std::vector<engine::Color>& colors, float precent) {
    const int n = static_cast<int>(colors.size());
    if (n == 0) return engine::Color::white();
    if (n == 1 || precent >= 1) return colors.back();
    if (precent <= 0) return colors.front();
    const float s = 1.0f / static_cast<float>(n - 1);
    // With three colours s is 0.5, so precent 0.75 gives i = 1 and t = 0.5: halfway between the
    // second and third colours.
    const int i = static_cast<int>(precent / s);
    // Rounding in the division can push i up to the last index, where colors[i + 1] would read
    // past the end.
    if (i >= n - 1) return colors.back();
    const float t = (precent - s * static_cast<float>(i)) / s;
    const engine::Color& a = colors[i];
    const engine::Color& b = colors[i + 1];
    return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

}  // namespace Tallowin::Game
