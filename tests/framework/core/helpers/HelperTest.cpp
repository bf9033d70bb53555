/*
 * Checks the static conversions and text utilities of Helper, then the placeholder replacement of
 * RegexHelper. The table tests stream the input into the failure message, so a broken row can be
 * told from its neighbours. Unreadable input is expected to give a neutral value, such as zero,
 * false, an empty container or white, and not an exception. Tests that expect log output create a
 * LogCapture and count what arrives while it is alive. One test changes the locale of the whole
 * process, through a guard object that puts it back.
 */
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/helpers/Helper.h"
#include "tests/support/TestSupport.h"

using Morvik::Helper;
using Morvik::RegexHelper;
using testing_support::LogCapture;

namespace {

struct IntCase {
    const char* text;
    int expected;
};

// Blanks around the number and one sign are accepted, but the rest must be digits to the end:
// "12a" gives 0, not 12. A value out of range also gives 0 and not the nearest limit, so
// 2147483647 is read and 2147483648 is not. A caller therefore cannot tell bad text from a real
// zero.
TEST(HelperNumbers, String2IntReadsTheLenientFormAndFallsBackToZero) {
    // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int
    // before the minus is applied.
    const IntCase cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"\t-7\r", -7},
        {"+5", 5},
        {"12a", 0},
        {"1.5", 0},
        {"", 0},
        {" ", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"0x10", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::String2Int(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Helper::String2Int64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Helper::String2Int64("9223372036854775808"), 0);
}

// The C library's strtod would accept "inf", "nan" and hex floats; these readers must refuse them.
// "1e999" overflows even a double and gives 0, not infinity.
TEST(HelperNumbers, String2FloatReadsDecimalPointAndExponentOnly) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1.5", 1.5}, {" -0.25 ", -0.25}, {"+2", 2},  {"1e3", 1000}, {".5", 0.5},  {"5.", 5}, {"1,5", 0}, {"abc", 0},
        {"", 0},      {"inf", 0},         {"nan", 0}, {"1e999", 0},  {"0x1p3", 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Helper::String2Float(c.text), static_cast<float>(c.expected)) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(Helper::String2Double(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Switches the process to a decimal-comma locale for one test: the one the build compiled
// (setlocale reads LOCPATH at each call), else one installed on the machine.
class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        // A null locale only asks for the current one. The returned text may be overwritten by the
        // next setlocale call, hence the copy.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_saved = previous ? previous : "C";
#ifdef TALLOWIN_TEST_LOCALE_DIR
        // Copied before setenv, which may invalidate the pointer from getenv. An empty optional
        // records that the variable was not set, so the destructor can remove it instead of
        // leaving it empty.
        if (const char* path = std::getenv("LOCPATH")) m_savedPath = path;
        ::setenv("LOCPATH", TALLOWIN_TEST_LOCALE_DIR, 1);
#endif
        // LOCPATH has to be set by now, or the compiled locale is not found. On failure setlocale
        // returns null and leaves the current locale as it was.
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // Also runs when the test skips or an ASSERT fails, since both return from the test body;
    // later tests in the process do not inherit the decimal comma.
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, m_saved.c_str());
#ifdef TALLOWIN_TEST_LOCALE_DIR
        if (m_savedPath)
            ::setenv("LOCPATH", m_savedPath->c_str(), 1);
        else
            ::unsetenv("LOCPATH");
#endif
    }
    bool active() const { return m_active; }

private:
    std::string m_saved;
    std::optional<std::string> m_savedPath;
    bool m_active = false;
};

TEST(HelperNumbers, FloatsIgnoreTheProcessLocale) {
    // A locale with a decimal comma must not change how cells read.
    DecimalCommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no de_DE locale: the build could not compile one (localedef and the locales "
                        "package, which tools/setup.sh installs) and none is installed";
    // Without this check the test could pass under a locale that uses a point and prove nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_FLOAT_EQ(Helper::String2Float("0.5"), 0.5f);
    // The comma stays an unreadable character even where the locale calls it the decimal point, so
    // the whole text gives 0 and not 0.5.
    EXPECT_FLOAT_EQ(Helper::String2Float("0,5"), 0.0f);
}

// Either a positive number or the word true in the listed spellings counts, with blanks trimmed.
// "-1" is false although it is not zero, and "truex" shows that a matching beginning is not
// enough.
TEST(HelperNumbers, String2Bool) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true},  {" 2 ", true}, {" True ", true}, {"TRUE", true}, {"true", true},
        {"0", false}, {"-1", false}, {"yes", false},   {"", false},    {"truex", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Helper::String2Bool(text), expected) << '"' << text << '"';
}

// The comparison is exact: "NuLL" passes because just the three usual spellings are refused, and "
// -1" passes because nothing is trimmed.
TEST(HelperNumbers, IsConfigStringValid) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},    {"-1", false}, {"null", false}, {"Null", false}, {"NULL", false},
        {"NuLL", true}, {"0", true},   {" -1", true},   {"x", true},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Helper::IsConfigStringValid(text), expected) << text;
}

TEST(HelperLists, SplittingKeepsEmptyPiecesAndUsesTheFirstSplitterCharacter) {
    // The pieces are "1", "x", "" and "4"; the unreadable and the empty one become 0 and keep
    // their place, so positions still match the text.
    EXPECT_EQ(Helper::String2ListInt("1|x||4", "|"), (std::vector<int>{1, 0, 0, 4}));
    // The second character of the splitter is ignored. If "|#" were matched as a whole, "1|2"
    // would stay one piece and give a single 0.
    EXPECT_EQ(Helper::String2ListInt("1|2", "|#"), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Helper::String2ListInt("", "|").empty());
    EXPECT_TRUE(Helper::String2ListInt("1|2", "").empty());
    // String pieces keep their blanks, unlike the numeric lists, and a splitter at the end adds
    // one empty piece.
    EXPECT_EQ(Helper::String2ListString(" a |b|", "|"), (std::vector<std::string>{" a ", "b", ""}));
    EXPECT_EQ(Helper::String2ListFloat("0.5#x", "#"), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_EQ(Helper::String2ListBool("1,true,0", ","), (std::vector<bool>{true, true, false}));
    auto objects = Helper::String2ObjectArray("a;b", ";");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(objects[1]), "b");
}

// String2ListInt gives an empty list for the same empty text, so the two cannot be swapped without
// changing the element count.
TEST(HelperLists, IntArrayOfTheEmptyTextHasOneZero) {
    EXPECT_EQ(Helper::String2IntArray("", "|"), (std::vector<int>{0}));
    EXPECT_EQ(Helper::String2IntArray("3_4", "_"), (std::vector<int>{3, 4}));
    EXPECT_EQ(Helper::ListInt2String({1, -2, 3}, ','), "1,-2,3");
    EXPECT_EQ(Helper::ListInt2String({}, ','), "");
}

TEST(HelperLists, UrlParametersAndSubArrays) {
    // A pair needs exactly one "=": "bad" has none and "c=2=3" has two, so both are dropped. An
    // empty value or an empty key is kept.
    auto dict = Helper::GetUrlParmDict("a=1&b=&bad&c=2=3&=x");
    EXPECT_EQ(dict, (std::map<std::string, std::string>{{"a", "1"}, {"b", ""}, {"", "x"}}));

    std::vector<std::string> args{"a", "b", "c"};
    EXPECT_EQ(Helper::NewStringList(args, 1), (std::vector<std::string>{"b", "c"}));
    // A start equal to the size is past the last element and gives an empty list, as does a
    // negative start.
    EXPECT_TRUE(Helper::NewStringList(args, 3).empty());
    EXPECT_TRUE(Helper::NewStringList(args, -1).empty());
    EXPECT_EQ(Helper::NewArgList({std::any(1), std::any(2)}, 1).size(), 1u);
    EXPECT_EQ(Helper::MergerArray<int>({1}, {2, 3}), (std::vector<int>{1, 2, 3}));
}

// Missing or unreadable vector components become 0 and surplus ones are ignored. Colour channels
// are divided by 255; a missing green or blue is 0 but a missing alpha is 1, so "255" is opaque
// red. Empty colour text gives white, not black.
TEST(HelperVectors, VectorsAndColours) {
    EXPECT_EQ(Helper::String2Vector3("1.5,2"), engine::Vec3(1.5f, 2, 0));
    EXPECT_EQ(Helper::String2Vector3("a,b,c"), engine::Vec3(0, 0, 0));
    EXPECT_EQ(Helper::String2Vector3("1|2|3|4", '|'), engine::Vec3(1, 2, 3));
    EXPECT_EQ(Helper::String2Vector2(""), engine::Vec2(0, 0));
    EXPECT_EQ(Helper::String2Vector2("3,4,5"), engine::Vec2(3, 4));

    EXPECT_EQ(Helper::String2Color("255,0,0", ","), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Helper::String2Color("255", ","), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Helper::String2Color("0,0,0,0", ","), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(Helper::String2Color("", ","), engine::Color::white());
}

// The text is cut into pairs from the left, without expanding short forms: "FFF" is "FF" and "F",
// so red is 1, green 15/255, blue 0 and alpha 1. Alpha comes last, which makes "80FF0000" a half
// red with full green and alpha 0.
TEST(HelperVectors, HexColoursReadTwoDigitsAChannelTheLastPieceMayBeOne) {
    LogCapture log;
    const struct {
        const char* text;
        engine::Color color;
    } cases[] = {
        {"FF0000", engine::Color(1, 0, 0, 1)},
        {"ABCDEF", engine::Color(0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1)},
        {"80FF0000", engine::Color(128 / 255.0f, 1, 0, 0)},
        {"00ff0080", engine::Color(0, 1, 0, 128 / 255.0f)},
        {"FF0", engine::Color(1, 0, 0, 1)},
        {"FFF", engine::Color(1, 15 / 255.0f, 0, 1)},
        {"F", engine::Color(15 / 255.0f, 0, 0, 1)},
        {"FF00001", engine::Color(1, 0, 0, 1 / 255.0f)},
        {"FF000080ZZ", engine::Color(1, 0, 0, 128 / 255.0f)},  // a fifth piece is not read
        {"", engine::Color::white()},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::String2ColorHex(c.text), c.color) << c.text;
    // Checked before the bad inputs below, because the same capture goes on counting. It also
    // shows that empty text is white without an error.
    EXPECT_EQ(log.errors(), 0);
    // Only a character that is no hex digit makes it no colour.
    for (const char* bad : {"GG0000", "ZZ", "FF-1", "#FF0000", "FF 000", "FF00000Z"})
        EXPECT_EQ(Helper::String2ColorHex(bad), engine::Color::white()) << bad;
    // One error for each of the six bad texts. "FF00000Z" counts because its bad digit is in the
    // fourth pair, which is read.
    EXPECT_EQ(log.count(engine::LogKind::Error, "String2ColorHex"), 6);
}

// The stored type must match exactly, with no numeric conversion: a long is not taken as an int,
// nor a double as a float. Text is the exception for ints, where " 8 " is parsed. A wrong type and
// an index outside the list both give 0 or false.
TEST(HelperArgs, QueriesTakeOnlyTheirOwnTypes) {
    std::vector<std::any> args{std::any(7),   std::any(std::string(" 8 ")),  std::any(true), std::any(1.5f),
                               std::any(2.5), std::any(static_cast<long>(9))};
    EXPECT_EQ(Helper::QueryIntArgs(args, 0), 7);
    EXPECT_EQ(Helper::QueryIntArgs(args, 1), 8);
    EXPECT_EQ(Helper::QueryIntArgs(args, 5), 0);
    EXPECT_EQ(Helper::QueryIntArgs(args, 6), 0);
    EXPECT_EQ(Helper::QueryIntArgs(args, -1), 0);
    EXPECT_TRUE(Helper::QueryBoolArgs(args, 2));
    EXPECT_FALSE(Helper::QueryBoolArgs(args, 0));
    EXPECT_FLOAT_EQ(Helper::QueryFloatArgs(args, 3), 1.5f);
    EXPECT_FLOAT_EQ(Helper::QueryFloatArgs(args, 0), 0.0f);
    EXPECT_FLOAT_EQ(Helper::QueryFloatArgs(args, 4), 0.0f);
}

// A placeholder without an argument stays in the text as written, and so do malformed ones. The
// twenty-digit index fits no 64-bit integer and must be left alone instead of wrapping to a valid
// position.
TEST(HelperFormat, SafeFormatNeverReadsPastItsArguments) {
    EXPECT_EQ(Helper::SafeFormat("{0}+{1}", 1, "b"), "1+b");
    EXPECT_EQ(Helper::SafeFormat("{0} {1} {2}", 1), "1 {1} {2}");
    EXPECT_EQ(Helper::SafeFormat("{x} {0", 1), "{x} {0");
    EXPECT_EQ(Helper::SafeFormat("{99999999999999999999}", 1), "{99999999999999999999}");
    // One text argument is a ";" list.
    EXPECT_EQ(Helper::SafeFormat("{0}-{1}", "a;b"), "a-b");
    // The list "a;" has an empty second piece, so {1} is replaced by nothing instead of being left
    // standing.
    EXPECT_EQ(Helper::SafeFormat("{0}-{1}", std::string("a;")), "a-");
    EXPECT_EQ(Helper::SafeFormat("{0}", std::vector<Morvik::FormatArg>{}), "{0}");
}

// Shortening starts at 10000 and cuts instead of rounding, so 15999 gives 15K. Negative amounts
// are printed in full however large.
TEST(HelperFormat, FormatAmount) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {9999, "9999"}, {10000, "10K"}, {15999, "15K"}, {123456, "123K"}, {-50000, "-50000"}, {0, "0"},
    };
    for (const auto& [count, expected] : cases) EXPECT_EQ(Helper::FormatAmount(count), expected) << count;
}

TEST(HelperText, PrefixesWidthsAndCallTexts) {
    EXPECT_TRUE(Helper::StringStartWith("abc", ""));
    EXPECT_TRUE(Helper::StringStartWith("abc", "ab"));
    EXPECT_FALSE(Helper::StringStartWith("ab", "abc"));
    EXPECT_EQ(Helper::GetCharacterCount("ab"), 2);
    // The result is neither bytes (4) nor characters (2): "a" counts 1 and the wide character 2.
    EXPECT_EQ(Helper::GetCharacterCount("a\xE4\xBD\xA0"), 3);  // a + one CJK character

    EXPECT_EQ(Helper::GetFuncName("Move (1, 2)"), "Move");
    EXPECT_EQ(Helper::GetFuncName(" Do Thing"), "DoThing");
    EXPECT_EQ(Helper::GetFuncParams("Do( a ,b)"), (std::vector<std::string>{"a", "b"}));
    // Nested calls are not understood. The inner opening bracket drops out, and ",c" after the
    // first closing bracket is lost.
    EXPECT_EQ(Helper::GetFuncParams("Do(a(b),c)"), (std::vector<std::string>{"ab"}));
    EXPECT_TRUE(Helper::GetFuncParams("Do()").empty());
    EXPECT_TRUE(Helper::GetFuncParams("").empty());
    EXPECT_TRUE(Helper::GetFuncParams("Do").empty());

    // The "_#3" part is cut out and the extension kept. A name without that marker gives empty
    // text, not the name itself.
    EXPECT_EQ(Helper::GetClassName("Panel_#3.prefab"), "Panel.prefab");
    EXPECT_EQ(Helper::GetClassName("Panel_#3"), "Panel");
    EXPECT_EQ(Helper::GetClassName("Panel.prefab"), "");
}

// Both slash kinds separate folders, and GetDirFromPath returns forward ones. Just the last
// extension is removed, so "c.tar.gz" gives "c.tar", while a name with no extension gives empty
// text. BackDir leaves the path alone for zero or negative steps.
TEST(HelperPaths, NamesAndFolders) {
    EXPECT_EQ(Helper::GetFileNameFromPath("a/b\\c.tar.gz"), "c.tar");
    EXPECT_EQ(Helper::GetFileNameFromPath("a/b/c"), "");
    EXPECT_EQ(Helper::GetDirFromPath("a\\b/c.txt"), "a/b");
    EXPECT_EQ(Helper::BackDir("a/b/c/d", 2), "a/b");
    EXPECT_EQ(Helper::BackDir("a/b", 0), "a/b");
    EXPECT_EQ(Helper::BackDir("a/b", -3), "a/b");
}

TEST(HelperPaths, LoadDataFromFile) {
    testing_support::TempDir dir;
    std::string path = (dir.path() / "x.bin").string();
    // The length is passed because the text holds a zero byte that would otherwise end it after
    // "a". The temporary stream closes at the end of this statement, so the data is on disk before
    // it is loaded.
    std::ofstream(path, std::ios::binary) << std::string("a\0b", 3);
    auto data = Helper::LoadDataFromFile(path);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->size(), 3u);

    LogCapture log;
    EXPECT_FALSE(Helper::LoadDataFromFile((dir.path() / "missing").string()).has_value());
    EXPECT_EQ(log.errors(), 1);
}

TEST(RegexHelperTest, ReplacesRegisteredPlaceholders) {
    RegexHelper helper;
    EXPECT_EQ(helper.ProcessString("Hi <name>!"), "Hi <name>!");  // nothing registered
    helper.RegisterKeyProcess("<name>", [] { return std::string("Ann"); });
    // Keys are compared with the whole match, brackets included, so a key registered as "coin"
    // does not answer "<coin>".
    helper.RegisterKeyProcess("coin", [] { return std::string("never"); });
    EXPECT_EQ(helper.ProcessString("Hi <name>! <name>, <coin>"), "Hi Ann! Ann, <coin>");
    EXPECT_EQ(helper.Key2Value("<other>"), "<other>");

    LogCapture log;
    helper.RegisterKeyProcess("<name>", [] { return std::string("Bob"); });
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Already Register Key Process:<name>"), 1);
    // The second registration was refused with a warning; replacing a value takes an
    // UnRegisterKeyProcess first.
    EXPECT_EQ(helper.ProcessString("<name>"), "Ann");

    helper.UnRegisterKeyProcess("<name>");
    EXPECT_EQ(helper.ProcessString("<name>"), "<name>");
}

TEST(RegexHelperTest, MatchesTheGreedyPatternUpToTheNextOpeningBracket) {
    RegexHelper helper;
    helper.RegisterKeyProcess("<a>b>", [] { return std::string("X"); });
    helper.RegisterKeyProcess("<c>", [] { return std::string("Y"); });
    // A match runs from "<" to the last ">" before the next "<", so "<a>b>" is one key and not
    // "<a>". The first of the two adjacent brackets has no ">" before the next one and stays, as
    // does the one at the end.
    EXPECT_EQ(helper.ProcessString("<a>b> <<c> <"), "X <Y <");
    helper.RemoveAllKeyProcess();
    EXPECT_EQ(helper.ProcessString("<c>"), "<c>");
}

// Replacement text must not be searched again. The 40 keys of three characters each become six
// characters, 240 in all; repeated replacing over the whole text would grow without need at each
// match.
TEST(RegexHelperTest, AValueHoldingItsOwnKeyDoesNotGrowWithEveryMatch) {
    RegexHelper helper;
    helper.RegisterKeyProcess("<a>", [] { return std::string("<a>!"); });
    EXPECT_EQ(helper.ProcessString("<a> <a> <a>"), "<a>! <a>! <a>!");
    helper.RegisterKeyProcess("<b>", [] { return std::string("<b><b>"); });
    std::string many;
    for (int i = 0; i < 40; ++i) many += "<b>";
    EXPECT_EQ(helper.ProcessString(many).size(), 240u);  // one pass, not a doubling per match
}

}  // namespace
