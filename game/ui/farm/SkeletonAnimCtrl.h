#pragma once
// The crop's skeletal animation on a plot, the loader of skeleton data, and
// a one-shot player for effects such as the plot unlock.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "framework/core/singletons/TSingleton.h"
#include "game/farm/CropTables.h"

namespace Morvik {
class ResLoader;
}

namespace Tallowin::Game {

enum class eCropsSkeletonState { None = 0, Anim1 = 1, Anim2 = 2, Anim3 = 3 };

// Skeleton data by name ("Resources/Spine/<name>"), through a loader of its own.
class SkeletonResMgr : public Morvik::TSingleton<SkeletonResMgr> {
public:
    static constexpr const char* kSkeletonFolder = "Resources/Spine/";

    void OnSingletonInit() override;
    // Null, with the error "asset== null  " and the name, when the data is
    // missing or not skeleton data.
    std::shared_ptr<const engine::SkeletonData> GetAsset(const std::string& resName);

private:
    Morvik::ResLoader* m_ResLoader = nullptr;
};

class SkeletonAnimCtrl : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // Shows crop cropId: its skeleton data (loaded when the crop changes),
    // freshly initialised.
    void SetGraphicInfo(int cropId);
    // Anim3 plays the ripe animation, Anim2 the first half's, anything else the second half's.
    void PlayAnim(eCropsSkeletonState state);
    // Sets the animation looping on track 0, unless it is the one set last.
    void PlayAnim(const std::string& name);

    const std::string& curAnim() const { return m_CurAnim; }
    const TDCropsTable::RowPtr& conf() const { return m_Conf; }
    static engine::FieldTable Fields();

private:
    engine::AnimationState* state();

    engine::AnimationState* m_State = nullptr;
    std::string m_CurAnim;
    TDCropsTable::RowPtr m_Conf;
};

// Plays one animation of the skeleton on its object and calls back when
// that entry completes; the listener goes once it has fired (or when the
// next animation replaces the entry).
class PlaySkeletonAnim : public engine::Component {
public:
    // The skeleton data the object's skeleton gets when it has none.
    std::string m_SkeletonName;

    void PlayAnim(const std::string& anim, bool loop, std::function<void()> onEnd);
    // Queues anim after delay and calls onEnd when that entry completes.
    void AddAnim(const std::string& anim, bool loop, float delay, std::function<void()> onEnd);
    engine::SkeletonAnimation* skeletonGraphic();
    static engine::FieldTable Fields();

protected:
    void OnDestroy() override;

private:
    void Listen(std::uint64_t entry, std::function<void()> onEnd);
    void StopListening();

    engine::Ref<engine::SkeletonAnimation> m_SkeletonGraphic;
    engine::AnimationState* m_ListenState = nullptr;
    int m_Listener = 0;
};

}  // namespace Tallowin::Game
