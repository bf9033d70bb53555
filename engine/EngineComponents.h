#pragma once
namespace engine {

// Registers every component type of the engine (cameras, colliders, drawing
// components, UI widgets) with the component registry, for templates and
// cloning. Called once at start-up; calling it again is harmless.
void register_engine_components();

}  // namespace engine
