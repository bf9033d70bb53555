#pragma once
// The tallowin executable as a function, so tests can run it in-process.
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace Tallowin::App {

// args excludes the program name. Returns the exit code: 0 done, 1 could not
// run (no display, no renderer, a screenshot not written), 2 bad command line
// or script.
int run_app(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Fills the first scene before the first frame. The game's start-up hooks in here.
void build_first_scene(engine::Runtime& runtime);

}  // namespace Tallowin::App
