#pragma once
// Hides its scene object a set time (game time) after it was shown. Hiding
// it early cancels the pending hide; showing it again starts a new delay.
#include "engine/scene/Component.h"

namespace Morvik {

class AutoDisableBehaviour : public engine::Component {
public:
    float delayTime() const { return m_DelayTime; }
    void set_delayTime(float seconds) { m_DelayTime = seconds; }
    int pendingTimerId() const { return m_TimeItemID; }

    float m_DelayTime = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimeReach(int count);

    int m_TimeItemID = 0;
};

}  // namespace Morvik
