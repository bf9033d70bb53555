#pragma once
// One plot as the farm manager drives it: the plot views of the farm screen
// (built above the farm) carry this face, and the manager finds them among
// the components under its plot holders.
#include "engine/platform/Math.h"
#include "engine/scene/Transform.h"

namespace Tallowin::Game {

class LandData;

// The hints a plot's bubble shows on the manager's word.
enum class eFarmPlotHint { Boost, Finger };

class IFarmPlotView {
public:
    virtual ~IFarmPlotView() = default;
    // Once per plot at farm start: the record of that index, made when missing.
    virtual void OnInit(int index) = 0;
    // Re-reads the record and shows the matching state.
    virtual void ResetCropState(bool isInit) = 0;
    // The tap on the plot.
    virtual void OnClick() = 0;
    virtual int LandIndex() const = 0;
    virtual LandData* landData() const = 0;
    // Where the plot's effects play.
    virtual engine::Transform& plotTransform() = 0;
    virtual void ShowHint(eFarmPlotHint hint, bool isShow) = 0;
    // The hint bubble's local position, false without a bubble.
    virtual bool HintPosition(engine::Vec3& local) const = 0;
    // Bobs the bubble to that local position; the finger is held back while
    // something else has the player's eye.
    virtual void BobHint(engine::Vec3 local, bool fingerHeld) = 0;
};

}  // namespace Tallowin::Game
