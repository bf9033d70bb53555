#pragma once
// The drawing backend. Two implementations: a headless one that draws into a
// memory surface (screenshots without a display) and the SDL2 window.
// Coordinates are pixels with the origin at the top-left of the screen.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Runtime;

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void begin_frame(Color clear) = 0;
    virtual void end_frame() = 0;  // presents the frame (window) or keeps it (headless)

    // Writes the last finished frame as a PNG; false (and a log line) on failure.
    virtual bool save_png(const std::filesystem::path& path) = 0;
};

// Draws the loaded scenes through their cameras and canvases.
void render_scene(Runtime& runtime, Renderer& renderer);

}  // namespace engine
