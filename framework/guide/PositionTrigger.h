#pragma once
// A stand-alone threshold on one axis: each Update, while the watched
// position has passed the threshold, the callback runs and answers how far
// the threshold moves on. Its owner calls Update once per frame.
#include <functional>

#include "engine/platform/Math.h"

namespace Morvik {

class PositionTrigger {
public:
    enum class DirMode : int { X = 0, Y = 1, Z = 2 };

    void Init(engine::Vec3 initTriggerPos, std::function<engine::Vec3()> positionGetter,
              std::function<float()> callBack, DirMode dirMode);
    void Update();
    void AddTriggerOffset(float value);
    bool IsPassTrigger(engine::Vec3 targetPosition) const;

    engine::Vec3 triggerPosition() const { return m_TriggerPosition; }

private:
    static float Axis(engine::Vec3 v, int index);

    engine::Vec3 m_TriggerPosition;
    DirMode m_DirMode = DirMode::X;
    int INDEX = 0;
    std::function<engine::Vec3()> m_PositionGetter;
    std::function<float()> m_OnTriggerActive;
};

}  // namespace Morvik
