#pragma once
// The framework's dialog panels (toasts and the message box): their
// component types and their registrations (singletons, one kept when closed).
namespace Morvik {

void RegisterDialogPanels();

}  // namespace Morvik
