#pragma once
// Registers the UI components (canvases, graphics, widgets, the event
// system) with the component registry, with the field names templates use;
// safe to call more than once. Field names follow the widgets' own names
// ("color", "sprite", "fontSize", "sortingOrder"); enumerations take a member
// name ("MiddleCenter") or its number. An image's type is "imageType",
// since "type" names the component in a template.
namespace engine {

void register_ui_components();

}  // namespace engine
