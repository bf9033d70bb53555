#pragma once
// The composition root: the one function that wires the program together,
// top to bottom. Until the game's start-up lands it lives here; then it moves
// to game/start.
#include <functional>
#include <vector>

#include "bridges/DesktopBridges.h"

namespace engine {
class Runtime;
}

namespace Tallowin::App {

struct AppOptions;

// What compose() filled, so it can be emptied again in reverse order.
class Composition {
public:
    Composition() = default;
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;
    Composition(Composition&&) = default;
    Composition& operator=(Composition&&) = default;
    ~Composition() { Undo(); }

    // Empties the slots that still hold what compose() put there.
    void Undo();

    bridges::DesktopBridges bridges;

private:
    friend Composition compose(engine::Runtime& runtime, const AppOptions& options);
    std::vector<std::function<void()>> m_Undo;
};

// Registers every component type, fills every slot a lower layer offers, then
// runs the start steps: the framework's start-up and the first scene.
Composition compose(engine::Runtime& runtime, const AppOptions& options);

}  // namespace Tallowin::App
