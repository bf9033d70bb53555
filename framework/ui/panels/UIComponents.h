#pragma once
// Registers the UI framework's components (and the engine's UI widgets) with
// the component registry, so templates can name them; safe to call again.
namespace Morvik {

void RegisterUIComponents();

}  // namespace Morvik
