#pragma once
// The Android display metrics of the host activity's default display, read
// once at first use through a reader that the Android bridge installs.
// Off Android, or without a reader, every value is 0.
#include <functional>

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

class DisplayMetricsAndroid {
public:
    using Reader = std::function<AndroidDisplayMetrics()>;

    // Installed by the Android bridge; replaces the values read so far.
    static void SetReader(Reader reader);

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

    static Reader s_Reader;
    static AndroidDisplayMetrics s_Values;
    static bool s_Read;
};

}  // namespace Morvik
