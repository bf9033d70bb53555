#pragma once
// Registers the framework's widgets (list views, pagers, tips, small
// controls, pop-up menus) with the component registry; safe to call again.
namespace Morvik {

void RegisterWidgetComponents();

}  // namespace Morvik
