/*
 * Derives scale, unit conversions, density class and size class from two inputs: the density from
 * GetDPI and the screen's pixel sides from the current application. Nearly everything is worked
 * out afresh on each call; the size class alone is cached, in two statics that GetScreenSize fills
 * and ResetScreenSizeCache clears. Without a runtime the sides are 0 and the density falls back to
 * a default, so the methods still answer.
 */
#include "framework/core/helpers/DisplayMetricsUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "framework/core/helpers/DisplayMetricsAndroid.h"

namespace Morvik {

DisplayMetricsUtil::ScreenSize DisplayMetricsUtil::s_screenSize = ScreenSize::smartphoneSmall;
bool DisplayMetricsUtil::s_screenSizeInitialised = false;

namespace {

engine::Application* CurrentApplication() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? &runtime->application() : nullptr;
}

// One decimal, halves to the even neighbour (the default rounding mode).
float RoundToOneDecimal(double value) { return static_cast<float>(std::nearbyint(value * 10.0) / 10.0); }

}  // namespace

float DisplayMetricsUtil::GetDPI() {
    // A density of 0 means no Android metrics were read, so the engine's value is tried next and
    // DEFAULT_DPI last. The result is thus above 0, which the divisions by GetDPI and GetScale
    // rely on.
    if (DisplayMetricsAndroid::IsAndroid() && DisplayMetricsAndroid::DensityDPI() > 0)
        return static_cast<float>(DisplayMetricsAndroid::DensityDPI());
    const engine::Application* application = CurrentApplication();
    const float dpi = application ? application->screen_dpi() : 0.0f;
    return dpi > 0 ? dpi : static_cast<float>(DEFAULT_DPI);
}

float DisplayMetricsUtil::GetScale() { return GetDPI() / static_cast<float>(DEFAULT_DPI); }

int DisplayMetricsUtil::DpToPixel(int dp) { return DpToPixel(static_cast<float>(dp)); }

// The added half makes the cast round to nearest for sizes from 0 up: 5 dp at scale 1.5 is 7.5,
// giving 8 px.
int DisplayMetricsUtil::DpToPixel(float dp) { return static_cast<int>(0.5f + GetScale() * dp); }

int DisplayMetricsUtil::PixelToDp(int px) { return PixelToDp(static_cast<float>(px)); }

int DisplayMetricsUtil::PixelToDp(float px) { return static_cast<int>(px / GetScale() - 0.5f); }

DisplayMetricsUtil::ResolutionType DisplayMetricsUtil::GetResolutionType() {
    const float s = GetDPI() / static_cast<float>(DEFAULT_DPI);
    // The bounds are strict, so a density on a limit falls in the lower class: 240 dpi is hdpi,
    // 160 mdpi and 120 ldpi.
    if (s > 1.5f) return ResolutionType::xhdpi;
    if (s > 1.0f) return ResolutionType::hdpi;
    if (s > 0.75f) return ResolutionType::mdpi;
    return ResolutionType::ldpi;
}

DisplayMetricsUtil::ScreenSize DisplayMetricsUtil::GetScreenSize() {
    if (s_screenSizeInitialised) return s_screenSize;
    // PixelToDp takes off a half, so the limits sit slightly higher than they read: at scale 2,
    // 600 px gives 299 (smartphoneSmall) and 602 px gives 300 (smartphone). A first call without a
    // runtime caches smartphoneSmall until the cache is reset.
    const int d = PixelToDp(GetShortSide());
    s_screenSize = d >= 501 ? ScreenSize::tablet : d >= 300 ? ScreenSize::smartphone : ScreenSize::smartphoneSmall;
    s_screenSizeInitialised = true;
    return s_screenSize;
}

void DisplayMetricsUtil::ResetScreenSizeCache() {
    s_screenSize = ScreenSize::smartphoneSmall;
    s_screenSizeInitialised = false;
}

int DisplayMetricsUtil::GetShortSide() {
    const engine::Application* application = CurrentApplication();
    return application ? std::min(application->screen_width(), application->screen_height()) : 0;
}

int DisplayMetricsUtil::GetLongSide() {
    const engine::Application* application = CurrentApplication();
    return application ? std::max(application->screen_width(), application->screen_height()) : 0;
}

bool DisplayMetricsUtil::isScreenPortrait() {
    const engine::Application* application = CurrentApplication();
    // A square screen does not count as portrait.
    return application && application->screen_width() < application->screen_height();
}

float DisplayMetricsUtil::GetShortSideInInch() {
    return RoundToOneDecimal(static_cast<float>(GetShortSide()) / GetDPI());
}

float DisplayMetricsUtil::GetLongSideInInch() {
    return RoundToOneDecimal(static_cast<float>(GetLongSide()) / GetDPI());
}

float DisplayMetricsUtil::GetShortSideInCentimeters() {
    // Converts the unrounded inches: 1080 px at 420 dpi gives 6.5 cm, whereas the rounded 2.6
    // inches would give 6.6.
    return RoundToOneDecimal(static_cast<double>(static_cast<float>(GetShortSide()) / GetDPI()) * 2.54);
}

float DisplayMetricsUtil::GetLongSideInCentimeters() {
    return RoundToOneDecimal(static_cast<double>(static_cast<float>(GetLongSide()) / GetDPI()) * 2.54);
}

}  // namespace Morvik
