/*
 * Finds the running engine's plan and filters its steps by kind.
 */
#include "game/start/StartSteps.h"

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"

namespace Tallowin::Game {

// The pointers lead into the array that m_Steps views without owning, so that array must outlive
// both the plan and this result.
std::vector<const StartStep*> StartPlan::Of(StartStep::Kind kind) const {
    std::vector<const StartStep*> steps;
    for (const StartStep& step : m_Steps)
        if (step.kind == kind) steps.push_back(&step);
    return steps;
}

const StartPlan* StartPlan::Current() {
    engine::Runtime* runtime = engine::Runtime::current();
    const StartPlan* plan = runtime ? runtime->find_service<StartPlan>() : nullptr;
    if (!plan) Morvik::Log::e("StartPlan: no start steps listed (compose() lists them)");
    return plan;
}

}  // namespace Tallowin::Game
