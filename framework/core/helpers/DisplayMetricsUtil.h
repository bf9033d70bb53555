#pragma once
// Pixels and density-independent points, and the screen's density and size
// classes. The Android display density wins over the dpi the engine reports.
namespace Morvik {

class DisplayMetricsUtil {
public:
    enum class ResolutionType { ldpi = 0, mdpi = 1, hdpi = 2, xhdpi = 3 };
    enum class ScreenSize { smartphoneSmall = 0, smartphone = 1, tablet = 2 };

    // The density of one point per pixel.
    static constexpr int DEFAULT_DPI = 160;

    static float GetDPI();
    static float GetScale();
    static int DpToPixel(int dp);
    static int DpToPixel(float dp);
    // Truncated toward zero after taking off a half: 720 px at scale 2 gives 359.
    static int PixelToDp(int px);
    static int PixelToDp(float px);
    static ResolutionType GetResolutionType();

    // Computed once per process from the short side, then cached.
    static ScreenSize GetScreenSize();
    static bool IsScreenSizeSmartphoneSmall() { return GetScreenSize() == ScreenSize::smartphoneSmall; }
    static bool IsScreenSizeSmartphone() { return GetScreenSize() == ScreenSize::smartphone; }
    static bool IsScreenSizeTablet() { return GetScreenSize() == ScreenSize::tablet; }

    static int GetShortSide();
    static int GetLongSide();
    static bool isScreenPortrait();
    static float GetShortSideInInch();
    static float GetLongSideInInch();
    static float GetShortSideInCentimeters();
    static float GetLongSideInCentimeters();
    static int GetShortSideInDP() { return PixelToDp(GetShortSide()); }
    static int GetLongSideInDP() { return PixelToDp(GetLongSide()); }

    static float GetDPI_Debug() { return GetDPI(); }
    static float GetScale_DEBUG() { return GetScale(); }
    // The cached size as it stands, without computing it.
    static ScreenSize GetScreenSize_DEBUG() { return s_screenSize; }

    // Forgets the cached size, so the next GetScreenSize computes it again
    // (a new runtime in tests).
    static void ResetScreenSizeCache();

private:
    static ScreenSize s_screenSize;
    static bool s_screenSizeInitialised;
};

}  // namespace Morvik
