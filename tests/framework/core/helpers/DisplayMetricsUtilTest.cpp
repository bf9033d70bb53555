/*
 * Checks how screen size and pixel density become scale, dp values, size classes and physical
 * lengths. The tests set the screen on the application and, for Android, put a fake metrics reader
 * into a slot. Density comes from that reader on Android when it is above zero, otherwise from the
 * engine, and 160 stands in when neither is usable. The screen size class is cached in static
 * state, so the fixture clears it before each test.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/core/helpers/DisplayMetricsAndroid.h"
#include "framework/core/helpers/DisplayMetricsUtil.h"
#include "framework/core/ports/SlotFills.h"
#include "tests/support/TestSupport.h"

using Morvik::AndroidDisplayMetrics;
using Morvik::DisplayMetricsAndroid;
using Morvik::DisplayMetricsUtil;
using Size = Morvik::DisplayMetricsUtil::ScreenSize;
using Resolution = Morvik::DisplayMetricsUtil::ResolutionType;

// The Android side's answer: a density, every other value 0.
class FixedDensity final : public Morvik::IDisplayMetricsReader {
public:
    explicit FixedDensity(int densityDpi) : m_DensityDpi(densityDpi) {}
    AndroidDisplayMetrics Read() override {
        // Counts the calls, which is how the tests tell a cached value from a fresh read.
        ++reads;
        AndroidDisplayMetrics metrics;
        metrics.DensityDPI = m_DensityDpi;
        return metrics;
    }
    int reads = 0;

private:
    int m_DensityDpi;
};

class DisplayMetricsUtilTest : public testing_support::RuntimeTest {
protected:
    // The cached class outlives a fixture; without the reset a test would get the class computed
    // by an earlier one.
    DisplayMetricsUtilTest() { DisplayMetricsUtil::ResetScreenSizeCache(); }

    // Puts a new reader into the slot, in place of an earlier one, and also returns it so that a
    // test can look at its read count.
    std::shared_ptr<FixedDensity> Reader(int densityDpi) {
        auto reader = std::make_shared<FixedDensity>(densityDpi);
        m_Fills.Fill<Morvik::IDisplayMetricsReader>(reader);
        return reader;
    }
    // Both parts are needed: off Android the density stays 0 even with a reader in the slot.
    void OnAndroid(int densityDpi) {
        runtime().application().set_platform("Android");
        Reader(densityDpi);
    }

    Morvik::SlotFills m_Fills;
};

TEST_F(DisplayMetricsUtilTest, UnknownDpiOffAndroidMeansOnePointPerPixel) {
    for (float dpi : {0.0f, -5.0f}) {
        runtime().application().set_screen(720, 1280, dpi);
        // 160 dpi is the baseline at which one dp is one pixel, since the scale is dpi / 160.
        EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetDPI(), 160);
        EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetScale(), 1);
        EXPECT_EQ(DisplayMetricsUtil::DpToPixel(10), 10);
    }
}

TEST_F(DisplayMetricsUtilTest, AndroidDensityWinsOverTheEngineDpi) {
    runtime().application().set_screen(1080, 1920, 320);
    OnAndroid(480);
    // 480 / 160 = 3; the engine's 320 would have given 2.
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetScale(), 3);
    EXPECT_EQ(DisplayMetricsUtil::DpToPixel(10), 30);
    // 30.3 pixels come down to 30.
    EXPECT_EQ(DisplayMetricsUtil::DpToPixel(10.1f), 30);
    // An exact division lands one lower: 1080 / 3 is 360, and the result is 359.
    EXPECT_EQ(DisplayMetricsUtil::GetShortSideInDP(), 359);
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), Size::smartphone);
    EXPECT_EQ(DisplayMetricsUtil::GetResolutionType(), Resolution::xhdpi);
}

TEST_F(DisplayMetricsUtilTest, EngineDpiWhenTheAndroidValueIsMissingOrNotOnAndroid) {
    runtime().application().set_screen(720, 1280, 240);
    // A density of 0 counts as missing, so the engine's 240 is used.
    OnAndroid(0);
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetDPI(), 240);

    runtime().application().set_platform("LinuxPlayer");
    Reader(480);
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetDPI(), 240);
    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 0);
}

// Read once from a reader; another reader in the slot is read again, and an
// empty slot reads as zeros.
TEST_F(DisplayMetricsUtilTest, TheMetricsAreReadOncePerReader) {
    runtime().application().set_platform("Android");
    auto first = Reader(320);
    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 320);
    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 320);
    EXPECT_EQ(first->reads, 1);
    auto second = Reader(480);
    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 480);
    EXPECT_EQ(second->reads, 1);
    // Undo empties the slot, and the 480 read before must not linger.
    m_Fills.Undo();
    EXPECT_EQ(DisplayMetricsAndroid::DensityDPI(), 0);
}

TEST_F(DisplayMetricsUtilTest, ScreenSizeClassesAtScaleTwo) {
    struct Case {
        int shortSide;
        int dp;
        Size size;
    };
    // Below 300 dp is the small class, 300 to 500 a smartphone, and above 500 a tablet. At scale 2
    // the pixels halve and land one lower: 602 gives 300 and 1004 gives 501, while 0 stays 0.
    const Case cases[] = {
        {720, 359, Size::smartphone},  {1000, 499, Size::smartphone},     {1002, 500, Size::smartphone},
        {1004, 501, Size::tablet},     {600, 299, Size::smartphoneSmall}, {602, 300, Size::smartphone},
        {0, 0, Size::smartphoneSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortSide);
        // Needed for each case, or every later one would get the class of the first.
        DisplayMetricsUtil::ResetScreenSizeCache();
        // The other side stays at 2000, so shortSide is the shorter one in each case; 320 dpi
        // gives scale 2.
        runtime().application().set_screen(2000, c.shortSide, 320);
        EXPECT_EQ(DisplayMetricsUtil::PixelToDp(c.shortSide), c.dp);
        EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), c.size);
    }
}

TEST_F(DisplayMetricsUtilTest, ScreenSizeIsComputedOnce) {
    // Before anything is computed the debug getter answers smartphoneSmall and does not fill the
    // cache, as the tablet result below shows.
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize_DEBUG(), Size::smartphoneSmall);
    runtime().application().set_screen(1600, 2560, 160);
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), Size::tablet);
    EXPECT_TRUE(DisplayMetricsUtil::IsScreenSizeTablet());
    runtime().application().set_screen(480, 800, 320);  // a later change is not seen
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), Size::tablet);
    // Once the class is computed, the debug getter returns the cached one; the new screen, 480
    // pixels at scale 2, would be in the small class.
    EXPECT_EQ(DisplayMetricsUtil::GetScreenSize_DEBUG(), Size::tablet);
    EXPECT_FALSE(DisplayMetricsUtil::IsScreenSizeSmartphone());
}

TEST_F(DisplayMetricsUtilTest, ResolutionTypeThresholds) {
    struct Case {
        float dpi;
        Resolution type;
    };
    // Upper bounds are inclusive: up to 120 is ldpi, up to 160 mdpi, up to 240 hdpi, and above
    // that xhdpi. No reset is needed between cases, as this type follows the current dpi.
    const Case cases[] = {{120, Resolution::ldpi}, {121, Resolution::mdpi}, {160, Resolution::mdpi},
                          {161, Resolution::hdpi}, {240, Resolution::hdpi}, {241, Resolution::xhdpi}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        runtime().application().set_screen(720, 1280, c.dpi);
        EXPECT_EQ(DisplayMetricsUtil::GetResolutionType(), c.type);
    }
}

TEST_F(DisplayMetricsUtilTest, SidesInPhysicalUnits) {
    runtime().application().set_screen(1280, 720, 320);
    EXPECT_EQ(DisplayMetricsUtil::GetShortSide(), 720);
    EXPECT_EQ(DisplayMetricsUtil::GetLongSide(), 1280);
    EXPECT_FALSE(DisplayMetricsUtil::isScreenPortrait());
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetShortSideInInch(), 2.2f);  // 2.25: the half goes to the even neighbour
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetLongSideInInch(), 4.0f);
    // Taken from the unrounded inches: 2.25 * 2.54 = 5.715 gives 5.7, whereas the rounded 2.2
    // would give 5.6.
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetShortSideInCentimeters(), 5.7f);
    EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetLongSideInCentimeters(), 10.2f);
    EXPECT_EQ(DisplayMetricsUtil::GetLongSideInDP(), 639);
    runtime().application().set_screen(720, 1280, 320);
    EXPECT_TRUE(DisplayMetricsUtil::isScreenPortrait());
}
