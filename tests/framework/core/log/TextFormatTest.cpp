/*
 * Checks the text formatter against tables of format, argument and expected text: number
 * specifiers, custom patterns, alignment, and placeholders that match nothing. The last test
 * repeats a few formats under a locale with a decimal comma, because the output must not depend on
 * the process locale. That test changes process-wide state and puts it back at its end.
 */
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/log/TextFormat.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::Format;

struct Case {
    std::string format;
    Morvik::FormatArg arg;
    std::string expected;
};

// Formats each case with its single argument; the format is printed on failure to tell the cases
// apart.
void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(Morvik::FormatText(c.format, {c.arg}), c.expected) << c.format;
}

// A float is printed from its own precision: 0.1f gives 0.1, not the longer digits it would have
// as a double. Exponents start at 1E+15 for large numbers and below 0.0001 for small ones.
TEST(TextFormatTest, FloatsPrintTheirOwnShortestText) {
    ExpectAll({
        {"{0}", 0.1f, "0.1"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 1.5f, "1.5"},
        {"{0}", 100.0f, "100"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 123456.0, "123456"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", -2.5, "-2.5"},
        {"{0}", 0.0, "0"},
    });
}

// Hexadecimal width follows the argument's type, so -1 gives 8 digits as an int and 16 as a 64-bit
// integer. A negative number that rounds to zero loses its sign, as -0.001 does with F2. The
// precision of D counts digits without the sign: -7 with D3 is -007.
TEST(TextFormatTest, StandardSpecifiersFollowTheInvariantRules) {
    ExpectAll({
        {"{0:F2}", 1234.5, "1234.50"},
        {"{0:F0}", 2.5, "3"},  // halves away from zero
        {"{0:F1}", -0.25, "-0.3"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F2}", 0.1f, "0.10"},
        {"{0:F}", 3, "3.00"},
        {"{0:N2}", 1234.5, "1,234.50"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N1}", -9999.95, "-10,000.0"},
        {"{0:D5}", 42, "00042"},
        {"{0:D3}", -7, "-007"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:X}", std::int16_t{-2}, "FFFE"},
        {"{0:P1}", 0.256, "25.6 %"},
        {"{0:E2}", 12345.678, "1.23E+004"},
        {"{0:G3}", 12345.678, "1.23E+04"},
        {"{0:G3}", 1.5, "1.5"},
        {"{0:R}", 0.1, "0.1"},
    });
}

// Semicolons part the patterns for positive, negative and zero values. The negative one gets the
// number without its sign, so -1.25 becomes 1.25, rounds to 1.3 and shows as (1.3).
TEST(TextFormatTest, CustomPatterns) {
    ExpectAll({
        {"{0:0.00}", 3.14159, "3.14"},
        {"{0:0.00}", 2.005, "2.01"},  // rounded as written, not as stored
        {"{0:F2}", 1.005f, "1.01"},
        {"{0:F1}", 0.05, "0.1"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:#,##0.00}", 1234567.891, "1,234,567.89"},
        {"{0:00}", 5, "05"},
        {"{0:#.#}", 0.5, ".5"},
        {"{0:0%}", 0.25, "25%"},
        {"{0:0.0;(0.0);zero}", -1.25, "(1.3)"},
        {"{0:0.0;(0.0);zero}", 0.0, "zero"},
        {"{0:0'元'}", 12, "12元"},
        {"{0:0.00}", -0.5, "-0.50"},
    });
}

// Width counts characters, not bytes: the two Chinese characters take six bytes in UTF-8 and still
// get two spaces to fill a width of 4. Longer text is never cut, and a width that is no number
// leaves the placeholder as it is.
TEST(TextFormatTest, AlignmentPads) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,8:F2}]", 3.14159), "[    3.14]");
    EXPECT_EQ(Format("[{0,4}]", "金币"), "[  金币]");
    EXPECT_EQ(Format("[{0,2}]", "longer"), "[longer]");
    EXPECT_EQ(Format("[{0,x}]", 1), "[{0,x}]");
}

TEST(TextFormatTest, UnmatchedPlaceholdersStayAsWritten) {
    EXPECT_EQ(Format("{0} and {1}", "a"), "a and {1}");
    EXPECT_EQ(Format("{{0}} {0}", 7), "{0} 7");
    EXPECT_EQ(Format("{0", 1), "{0");
    EXPECT_EQ(Format("{-1} {a}", 1), "{-1} {a}");
    // A number specifier has no effect on text.
    EXPECT_EQ(Format("{0:F}", "text"), "text");
}

// A comma-decimal locale: the installed one, or one compiled into a temporary folder.
bool UseCommaDecimalLocale(const std::filesystem::path& folder) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // A failing exit code alone does not count, since localedef can report warnings and still
    // write the locale; only a missing result gives up.
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / "de_DE.UTF-8")) return false;
    // The C library looks for locales in this folder from now on, so the second setlocale can find
    // the new one.
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(TextFormatTest, TheProcessLocaleChangesNothing) {
    testing_support::TempDir folder;
    if (!UseCommaDecimalLocale(folder.path())) GTEST_SKIP() << "no comma-decimal locale can be made here";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    EXPECT_STREQ(buffer, "0,5");  // the locale is really in force
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1,234.50");
    EXPECT_EQ(Format("{0:F2} {1} {2:0.0}", 0.5, 1.25f, 2.25), "0.50 1.25 2.3");
    // Later tests in this process expect the plain locale, and the temporary folder is removed
    // when the test ends.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

}  // namespace
