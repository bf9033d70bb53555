#pragma once
// The Android display metrics of the host activity's default display, read
// once from the slot's reader at first use (again when another reader fills
// it). Off Android, or with the slot empty, every value is 0.
#include "framework/core/ports/DisplayMetricsReader.h"

namespace Morvik {

class DisplayMetricsAndroid {
public:
    // True when the application runs on Android.
    static bool IsAndroid();
    static float Density() { return Values().Density; }
    static int DensityDPI() { return Values().DensityDPI; }
    static int HeightPixels() { return Values().HeightPixels; }
    static int WidthPixels() { return Values().WidthPixels; }
    static int ShortSidePixels() { return Values().ShortSidePixels; }
    static int LongSidePixels() { return Values().LongSidePixels; }
    static float ScaledDensity() { return Values().ScaledDensity; }
    static float XDPI() { return Values().XDPI; }
    static float YDPI() { return Values().YDPI; }

private:
    static const AndroidDisplayMetrics& Values();
};

}  // namespace Morvik
