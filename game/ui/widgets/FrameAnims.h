#pragma once
// Small drawing helpers of the game's templates: a frame animation on a
// sprite renderer, graphics that draw nothing but still catch touches, and
// a colour at a fraction along a list of colours.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Graphic.h"

namespace Tallowin::Game {

// Steps through mSprites at mFrameRate. Without mLoop it stops past the
// last frame (or before the first, reversed) and calls back with whether it
// ran reversed. A template names the frames by atlas and sprite names.
class SpriteRenderFrameAnim : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> mSprites;
    std::string mAtlas;
    std::vector<std::string> mSpriteNames;
    float mFrameRate = 30;
    bool mAutoPlay = true;
    bool mLoop = false;
    bool mReverse = false;
    std::function<void(bool)> cbOnSinglePlayFinished;

    void Play(bool rev);
    void ResetAndStop();
    bool isPlaying() const { return _mStartPlay; }
    int frameIndex() const { return _mFrameIndex; }
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show(int index);

    bool _mStartPlay = false;
    int _mFrameIndex = 0;
    float _mTimer = 0;
    engine::Ref<engine::SpriteRenderer> _mImg;
};

// Draws nothing; takes touches over its rectangle.
class ImageNoSprite : public engine::Graphic {
public:
    ImageNoSprite() = default;
    ImageNoSprite(const ImageNoSprite&) = default;
};

class NoOverdrawImage : public engine::Graphic {
public:
    NoOverdrawImage() = default;
    NoOverdrawImage(const NoOverdrawImage&) = default;
};

class ColorGradientHelper {
public:
    ColorGradientHelper() = delete;
    // The per-channel mix at precent (0..1) along the colours; the last colour at 1 or more.
    static engine::Color CalcualteColor(const std::vector<engine::Color>& colors, float precent);
};

}  // namespace Tallowin::Game
