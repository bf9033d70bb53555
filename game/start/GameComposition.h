#pragma once
// The composition root of the whole program: one function that registers
// every type made by name, fills every slot a lower layer offers, and runs
// the start steps, top to bottom. The platform's services (desktop bridges,
// or a test's fakes) come in from the caller.
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/ports/SlotFills.h"

namespace engine {
class Runtime;
}

namespace Tallowin::Game {

// The platform's services (the phone's, the device, analytics and store
// SDKs, and the stand-ins of the layers still to come), one fill each; the
// composition root makes them in order, after the game's own.
using PlatformServices = std::vector<Morvik::SlotFill>;

// What compose() filled, so it can be emptied again in reverse order.
class Composition {
public:
    Composition() = default;
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;
    Composition(Composition&&) = default;
    Composition& operator=(Composition&&) = default;
    ~Composition() = default;

    // Empties the slots that still hold what compose() put there.
    void Undo() { m_Fills.Undo(); }
    // The player refused the privacy policy: the run ends without its quit work.
    bool endedWithoutQuitWork() const { return *m_EndedWithoutQuitWork; }

private:
    friend Composition compose(engine::Runtime& runtime, const PlatformServices& platform,
                               std::function<void(engine::Runtime&)> firstScene);
    Morvik::SlotFills m_Fills;
    std::shared_ptr<bool> m_EndedWithoutQuitWork = std::make_shared<bool>(false);
};

// firstScene builds the first scene; empty: the game's own (its loader
// object, which starts the application manager).
Composition compose(engine::Runtime& runtime, const PlatformServices& platform,
                    std::function<void(engine::Runtime&)> firstScene = {});

// The game's first scene (its template): the loader object, the main camera
// and the gameplay root with the farm's backdrop.
inline constexpr const char* FIRST_SCENE = "Resources/Scene/GameScene";
void BuildGameFirstScene(engine::Runtime& runtime);

}  // namespace Tallowin::Game
