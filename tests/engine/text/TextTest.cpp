/*
 * Tables of inputs and expected results pin down the engine's text helpers: UTF-8 decoding and
 * repair, line breaking, number and colour parsing, and ASCII case. The tests share no state, so
 * their order does not matter. The number parser reports success in its result and writes the
 * value through a reference, so its tests also watch what a failed call leaves there. Loops stream
 * the row's name or text after a check, which tells failing rows apart.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/text/Case.h"
#include "engine/text/HexColor.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"

namespace {

// An ill-formed stretch gives one U+FFFD for as long as its bytes could still begin a valid
// character. E4 BD at the end is such a start and gives one. In E0 80 AF the 80 is out of range
// after E0, so the lead ends alone and the two stray bytes add one each, three in all.
TEST(Utf8Test, EachIllFormedSubpartBecomesOneReplacement) {
    struct Case {
        const char* name;
        std::string text;
        std::u32string expected;
    };
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // \x80b would be read as a single escape.
    const Case cases[] = {
        {"ascii", "ab", U"ab"},
        {"chinese", "你好", U"你好"},
        {"four bytes", "\xF0\x9F\x8C\xBE", U"\U0001F33E"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"lone continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"cut short at the end", "a\xE4\xBD", U"a\uFFFD"},
        {"cut short before ascii",
         "\xE4\xBD"
         "a",
         U"\uFFFDa"},
        {"bad lead resyncs",
         "\xE4"
         "a",
         U"\uFFFDa"},
        // Never-valid leads and out-of-range second bytes end the subpart at once.
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead F5", "\xF5\x80", U"\uFFFD\uFFFD"},
        {"good after bad", "\xFF\xE4\xBD\xA0", U"\uFFFD\u4F60"},
    };
    for (const Case& c : cases) {
        const auto decoded = engine::decode_utf8(c.text);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.name;
        // Repairing gives the same characters as decoding, as valid UTF-8.
        std::string repaired;
        engine::append_repaired_utf8(repaired, c.text);
        // The length of the text is the answer when nothing is wrong, so this says the repaired
        // text is valid from end to end.
        EXPECT_EQ(engine::first_invalid_utf8(repaired), repaired.size()) << c.name;
        EXPECT_EQ(engine::decode_utf8(repaired), decoded) << c.name;
    }
}

TEST(Utf8Test, FirstInvalidFindsTheByteBehindLongValidRuns) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "ab麦田";
    EXPECT_EQ(engine::first_invalid_utf8(text), text.size());
    // The valid run is 40 rounds of 8 bytes. E9 needs two continuation bytes but meets the 'a' of
    // the next copy, so the offset reported is that of the lead itself, byte 320.
    std::string broken = text + "\xE9" + text;
    EXPECT_EQ(engine::first_invalid_utf8(broken), text.size());
    std::string ill_cjk = text + "\xE9\x41\x41";  // a three-byte lead without continuations
    EXPECT_EQ(engine::first_invalid_utf8(ill_cjk), text.size());
}

TEST(LineBreakTest, ClosingMarksNeverStartALineOpeningOnesNeverEndOne) {
    struct Case {
        char32_t before, after;
        bool may_break;
    };
    // The side matters as well as the character: a line may end after a blank, unless a closing
    // mark follows, but not before it. A Latin letter may part from a Chinese one in either order,
    // though not from another letter.
    const Case cases[] = {
        {U'你', U'好', true},  {U'好', U'。', false},    {U'好', U'，', false},     {U'好', U'！', false},
        {U'好', U'？', false}, {U'好', U'、', false},    {U'好', U'」', false},     {U'好', U'）', false},
        {U'好', U'…', false},  {U'…', U'…', false},      {U'。', U'你', true},      {U'」', U'你', true},
        {U'你', U'「', true},  {U'「', U'你', false},    {U'（', U'你', false},     {U'《', U'书', false},
        {U'“', U'你', false},  {U'你', U'”', false},     {U'a', U'b', false},       {U' ', U'b', true},
        {U'a', U' ', false},   {U'a', U'你', true},      {U'你', U'a', true},       {U'a', U',', false},
        {U'a', U'(', false},   {U' ', U'(', true},       {U'(', U'a', false},       {U' ', U'。', false},
        {U'元', U'%', false},  {U'\u3000', U'你', true}, {U'你', U'\u3000', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::can_break_between(c.before, c.after), c.may_break)
            << std::hex << static_cast<std::uint32_t>(c.before) << " | " << static_cast<std::uint32_t>(c.after);
}

TEST(NumberTextTest, WholeTextInTheInvariantFormOnly) {
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    // The last two rows straddle the range of int: 2147483648 is one above the maximum and fails,
    // while -2147483648 is the minimum and parses.
    const IntCase ints[] = {
        {"12", true, 12},         {"-7", true, -7},
        {"+5", true, 5},          {"0", true, 0},
        {"", false, 0},           {"+", false, 0},
        {"-", false, 0},          {"+-5", false, 0},
        {" 12", false, 0},        {"12 ", false, 0},
        {"12a", false, 0},        {"1.5", false, 0},
        {"1e3", false, 0},        {"0x10", false, 0},
        {"2147483648", false, 0}, {"-2147483648", true, std::numeric_limits<int>::min()},
    };
    for (const auto& c : ints) {
        // No row expects -99, so finding it afterwards shows that a failed parse left the output
        // alone.
        int value = -99;
        EXPECT_EQ(engine::parse_number(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
    struct RealCase {
        const char* text;
        bool ok;
        double value;
    };
    const RealCase reals[] = {
        {"1.5", true, 1.5},  {"-0.25", true, -0.25}, {"+2", true, 2},      {"1e3", true, 1000}, {".5", true, 0.5},
        {"-.5", true, -0.5}, {"5.", true, 5},        {"1E-2", true, 0.01}, {"1,5", false, 0},   {"inf", false, 0},
        {"-inf", false, 0},  {"nan", false, 0},      {"1e999", false, 0},  {"0x1p3", false, 0}, {".", false, 0},
        {"1.5 ", false, 0},  {"e5", false, 0},
    };
    for (const auto& c : reals) {
        double value = -99;
        EXPECT_EQ(engine::parse_number(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
        }
        // For float just the verdict is compared; 1e999 is too large for both types and must fail
        // in each.
        float single = -99;
        EXPECT_EQ(engine::parse_number(c.text, single), c.ok) << '"' << c.text << '"';
    }
    std::uint64_t unsigned_value = 0;
    EXPECT_FALSE(engine::parse_number("-1", unsigned_value));
    EXPECT_TRUE(engine::parse_number("ffffffffffffffff", unsigned_value, 16));
    EXPECT_EQ(unsigned_value, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(engine::trim_blanks(" \t12\r\n"), "12");
}

TEST(HexColorTest, SixOrEightDigitsAndNothingElse) {
    // Hex 80 is 128, hence 128 / 255; without alpha digits the colour is opaque.
    EXPECT_EQ(engine::parse_hex_color("FF8000"), engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(engine::parse_hex_color("ff800040"), engine::Color(1, 128 / 255.0f, 0, 64 / 255.0f));
    for (const char* bad : {"", "FFF", "FF000", "FF00001", "#FF0000", "GG0000", "+F0000", " FF0000", "FF0000FF00"})
        EXPECT_FALSE(engine::parse_hex_color(bad)) << '"' << bad << '"';
}

}  // namespace

TEST(CaseTextTest, OnlyAsciiLettersChangeCase) {
    EXPECT_EQ(engine::ascii_lower("PNG.Svg"), "png.svg");
    EXPECT_EQ(engine::ascii_lower("ÄB晴"), "Äb晴");  // bytes of UTF-8 pass unchanged
    EXPECT_TRUE(engine::equals_ignore_case("D41D8CD9", "d41d8cd9"));
    EXPECT_FALSE(engine::equals_ignore_case("abc", "abcd"));
    // The two letters differ in their second UTF-8 byte, and bytes outside ASCII are not folded,
    // so they do not match.
    EXPECT_FALSE(engine::equals_ignore_case("Ä", "ä"));
}

TEST(Utf8Test, CharactersAreCountedByTheirLeadBytes) {
    EXPECT_EQ(engine::code_point_count(""), 0u);
    EXPECT_EQ(engine::code_point_count("ab"), 2u);
    EXPECT_EQ(engine::code_point_count("晴禾小筑"), 4u);
    EXPECT_EQ(engine::code_point_count("a\xE6\x99"), 2u);  // a cut-off character still counts once
}
