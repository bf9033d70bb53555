#pragma once
// The drifting object over the farm: once the first order is done, it sets
// off along its waypoint path every 30 to 39 s of game time (the first time
// after 10 s) when it is not already on its way; a tap opens the
// random-reward tip and parks it off screen until its next trip.
#include "engine/anim/WaypointFollower.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Tallowin::Game {

class FlotageCtrl : public engine::Component {
public:
    FlotageCtrl() = default;
    FlotageCtrl(const FlotageCtrl& other)
        : engine::Component(other), m_Mover(other.m_Mover), m_BtnRocket(other.m_BtnRocket) {}

    engine::Ref<engine::WaypointFollower> m_Mover;
    engine::Ref<engine::Button> m_BtnRocket;

    void StartMove();
    void OnClickBtn();
    int interval() const { return m_Interval; }
    double times() const { return m_Times; }

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPointReached(int /*index*/) {}
    void OnMoveFinished() {}

    int m_Interval = 10;
    double m_Times = 0;
};

}  // namespace Tallowin::Game
