#pragma once
// The tallowin executable as a function, so tests can run it in-process.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "game/start/GameComposition.h"

namespace engine {
class Clock;
class Runtime;
}  // namespace engine

namespace bridges {
struct DesktopBridges;
}

namespace Tallowin::App {

struct AppOptions;

// Exit codes of run_app (listed in --help).
inline constexpr int kExitCannotRun = 1;    // no display, no renderer, no assets, a screenshot not written
inline constexpr int kExitBadInput = 2;     // bad command line, script or settings file
inline constexpr int kExitFolderInUse = 3;  // another tallowin holds the data folder; nothing was touched
inline constexpr int kExitNotKept = 4;      // records could not be saved; the last line says which

// args excludes the program name. Returns the exit code: 0 done, or one of the above.
int run_app(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The run's clock: the system clock; a headless run of a fixed length steps a
// manual clock from the real date, or from 2026-01-01 with --fixed-clock.
std::unique_ptr<engine::Clock> clock_for(const AppOptions& options);

// The framework demos' first scene: the framework's start-up and the title.
void build_first_scene(engine::Runtime& runtime);
// The desktop bridges as the composition root takes them.
Game::PlatformServices platform_services(const bridges::DesktopBridges& desktop);

}  // namespace Tallowin::App
