#pragma once
// The clipboard plug-in that the Android board goes through; a bridge fills
// its slot.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// The clipboard plug-in's static methods "setText" and "getText".
class IClipboardPlugin {
public:
    virtual ~IClipboardPlugin() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string getText() = 0;
};
using ClipboardPluginSlot = ServiceSlot<IClipboardPlugin>;

}  // namespace Morvik
