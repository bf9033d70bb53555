#include "engine/platform/Application.h"

namespace engine {

// The build's asset folder is named here only, so that the path is compiled
// into one object and not into every file that sees the application.
Application::Application() : m_package_path(TALLOWIN_ASSETS_DIR) {}

}  // namespace engine
