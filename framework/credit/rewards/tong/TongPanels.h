#pragma once
// The apprentice network's component types and panels, registered once at start.
namespace Morvik {

void RegisterTongComponents();
void RegisterTongPanels();

}  // namespace Morvik
