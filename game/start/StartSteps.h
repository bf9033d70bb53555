#pragma once
// The start-up's steps by name, in the order they run: the start process's
// nodes, one after the other and at least a frame each, then the gameplay
// start, on the main thread once the services report the permission step
// over. The composition root lists them; the start process runs the nodes
// and the game manager the gameplay steps. Each step calls the class that
// owns the work.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/core/app/ExecuteNodeContainer.h"

namespace engine {
class Runtime;
}

namespace Tallowin::Game {

class GameMgr;

struct StartStep {
    enum class Kind { Node, Gameplay };

    std::string_view name;  // "InitEnvironmentNode", "GameplayMgr.InitGameplay"
    Kind kind = Kind::Node;
    std::unique_ptr<Morvik::ExecuteNode> (*makeNode)() = nullptr;  // a node of the start process
    void (*run)(GameMgr& game) = nullptr;                          // a gameplay step

    template <typename N>
    static constexpr StartStep Node(std::string_view name) {
        return {name, Kind::Node, []() -> std::unique_ptr<Morvik::ExecuteNode> { return std::make_unique<N>(); },
                nullptr};
    }
    static constexpr StartStep Gameplay(std::string_view name, void (*run)(GameMgr&)) {
        return {name, Kind::Gameplay, nullptr, run};
    }
};

// The steps of a runtime's start-up, as the composition root listed them.
class StartPlan {
public:
    explicit StartPlan(engine::Runtime& /*runtime*/) {}

    void Set(std::span<const StartStep> steps) { m_Steps = steps; }
    std::span<const StartStep> steps() const { return m_Steps; }
    // The steps of one kind, in their order.
    std::vector<const StartStep*> Of(StartStep::Kind kind) const;

    // The current runtime's plan; null (logged) before compose() listed one.
    static const StartPlan* Current();

private:
    std::span<const StartStep> m_Steps;
};

}  // namespace Tallowin::Game
