#pragma once
// The Android display metrics of the host activity's default display. The
// Android side fills the slot; off Android nothing reads it, so the desktop
// leaves it empty and a test fills it with its own values.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

struct AndroidDisplayMetrics {
    float Density = 0;
    int DensityDPI = 0;
    int HeightPixels = 0;
    int WidthPixels = 0;
    int ShortSidePixels = 0;
    int LongSidePixels = 0;
    float ScaledDensity = 0;
    float XDPI = 0;
    float YDPI = 0;
};

class IDisplayMetricsReader {
public:
    virtual ~IDisplayMetricsReader() = default;
    virtual AndroidDisplayMetrics Read() = 0;
};

using DisplayMetricsReaderSlot = ServiceSlot<IDisplayMetricsReader>;

}  // namespace Morvik
