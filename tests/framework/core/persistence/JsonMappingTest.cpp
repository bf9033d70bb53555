// The JSON text side of the field mapping: what reads, what is refused, and
// the printed forms that save files depend on.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "framework/core/persistence/SerializeHelper.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SerializeHelper;

// Holds one member for each kind of JSON value. Since f, e and o do not start out false or empty,
// a test can tell a value that was read from one left alone: "e":[] has to clear a vector that
// begins as {1}. Fields() ties the JSON names to the members, and the order of its table is the
// order in which they are printed.
struct Kinds {
    std::optional<int> n;
    bool t = false;
    bool f = true;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double big = 0;
    double r = 0;
    std::string s;
    std::vector<int> e{1};
    std::map<std::string, int> o{{"x", 1}};
    std::vector<float> list;
    static const Morvik::FieldTable<Kinds>& Fields() {
        static const Morvik::FieldTable<Kinds> table{
            {"n", &Kinds::n}, {"t", &Kinds::t},     {"f", &Kinds::f},       {"i", &Kinds::i},
            {"u", &Kinds::u}, {"big", &Kinds::big}, {"r", &Kinds::r},       {"s", &Kinds::s},
            {"e", &Kinds::e}, {"o", &Kinds::o},     {"list", &Kinds::list},
        };
        return table;
    }
};

TEST(JsonMappingTest, ReadsEveryKindOfValue) {
    // The values for i and u are the ends of the 64-bit ranges and would lose digits if they
    // passed through a double. The twenty nines exceed both integer types but go to a double
    // member, where they round to 1e20. The last two escapes are a surrogate pair and must join
    // into one four-byte UTF-8 character.
    auto kinds = SerializeHelper::FromJsonText<Kinds>(
        R"( {"n":null,"t":true,"f":false,"i":-9223372036854775808,"u":18446744073709551615,)"
        R"("big":99999999999999999999,"r":-1.5e-3,"s":"a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00","e":[],"o":{}} )");
    ASSERT_TRUE(kinds);
    EXPECT_FALSE(kinds->n);
    EXPECT_TRUE(kinds->t);
    EXPECT_FALSE(kinds->f);
    EXPECT_EQ(kinds->i, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(kinds->u, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(kinds->big, 1e20);
    EXPECT_EQ(kinds->r, -1.5e-3);
    EXPECT_EQ(kinds->s, "a\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_TRUE(kinds->e.empty());
    EXPECT_TRUE(kinds->o.empty());
}

TEST(JsonMappingTest, RefusesWhatIsNotJson) {
    // Beside plain syntax slips there are numbers with a leading zero or a missing digit, a raw
    // control character, and lone surrogates both as escapes and as UTF-8 bytes. 1e400 is well
    // formed but too large for a double, and it is reported as bad JSON as well.
    const char* bad[] = {"",        "{",        "[1,]",        R"({"a" 1})",      "01",       "1.",  "-",     "1e",
                         R"("\x")", "\"\x01\"", R"("\ud800")", R"("\udc00")",     "\"\xC3\"", "tru", "[1] 2", "{1:2}",
                         "[1 2]",   "1e400",    "'a'",         "\"\xED\xA0\x80\""};
    for (const char* text : bad) {
        testing_support::LogCapture log;
        EXPECT_FALSE(SerializeHelper::FromJsonText<Kinds>(text)) << text;
        EXPECT_EQ(log.count(engine::LogKind::Error, "the text is not valid JSON"), 1) << text;
    }
}

TEST(JsonMappingTest, PrintsCompactTextWithShortestNumbers) {
    Kinds kinds;
    // A float is printed with the digits a float needs: 0.1f gives 0.1, where the same value
    // widened to double would need many more. JSON has no infinity or NaN, so both are printed as
    // null.
    kinds.list = {0.1f, 1e-7f, 3.0f, std::numeric_limits<float>::infinity()};
    kinds.big = 1e300;
    kinds.r = std::numeric_limits<double>::quiet_NaN();
    // The explicit length ends the string after the first byte of an unfinished UTF-8 character.
    // The printer puts U+FFFD in its place, so the output stays valid UTF-8, and it writes control
    // bytes as escapes.
    kinds.s = std::string("ctl\x01\x1f and \xE5\x86\x9C broken \xE5\x86", 22);
    EXPECT_EQ(SerializeHelper::ToJsonText(kinds),
              "{\"n\":null,\"t\":false,\"f\":true,\"i\":0,\"u\":0,\"big\":1e+300,\"r\":null,"
              "\"s\":\"ctl\\u0001\\u001f and \xE5\x86\x9C broken \xEF\xBF\xBD\",\"e\":[1],\"o\":{\"x\":1},"
              "\"list\":[0.1,1e-07,3,null]}");
}

// A null where no null fits is how NaN and the infinities are written: it
// reads as the class's own default for the member, and the rest still reads.
TEST(JsonMappingTest, NullMembersAndItemsReadAsTheirDefaults) {
    // The field read is a piece of the record printed again after loading, and warned lists the
    // paths that must be named. For "list":[1,null,2] the null becomes 0, the text is
    // "list":[1,0,2], and the warning names list[1].
    struct Case {
        const char* text;
        const char* read;
        std::vector<const char*> warned;
    } cases[] = {
        {R"({"t":null,"i":null,"big":null,"s":"kept"})",
         R"("t":false,"f":true,"i":0,"u":0,"big":0)",
         {"t", "i", "big"}},
        {R"({"list":[1,null,2]})", R"("list":[1,0,2])", {"list[1]"}},
        {R"({"o":{"x":null,"y":2}})", R"("o":{"x":0,"y":2})", {"o.x"}},
        {R"({"e":[null,2]})", R"("e":[0,2])", {"e[0]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::LogCapture log;
        auto kinds = SerializeHelper::FromJsonText<Kinds>(c.text);
        ASSERT_TRUE(kinds);
        EXPECT_NE(SerializeHelper::ToJsonText(*kinds).find(c.read), std::string::npos)
            << SerializeHelper::ToJsonText(*kinds);
        for (const char* name : c.warned)
            EXPECT_EQ(log.count(engine::LogKind::Warning, std::string("member ") + name + ":"), 1) << name;
        // The total must equal the number of listed paths, which proves that no other member was
        // warned about.
        EXPECT_EQ(log.count(engine::LogKind::Warning, "member "), static_cast<int>(c.warned.size()));
        EXPECT_EQ(log.errors(), 0);
    }
}

// Any other value that does not fit means the text is not this record.
TEST(JsonMappingTest, AValueOfTheWrongShapeRefusesTheRecordNamingIt) {
    // The field named is the start of the reason: the path from the outside in, then what was
    // expected. The "a" in "list":[1,"a",2] is thus reported as "list: [1]: expected a number".
    // 1e39 would fit a double, but the list holds floats, whose largest value is about 3.4e38.
    struct Case {
        const char* text;
        const char* named;
    } cases[] = {
        {R"({"t":1})", "t: expected true or false"},
        {R"({"f":"yes"})", "f: "},
        {R"({"i":1.5})", "i: expected an integer"},
        {R"({"i":"1"})", "i: "},
        {R"({"u":-1})", "u: "},
        {R"({"i":99999999999999999999})", "i: "},
        {R"({"r":"x"})", "r: expected a number"},
        {R"({"r":[1,2]})", "r: "},
        {R"({"r":{"a":[{}]}})", "r: "},
        {R"({"n":"x"})", "n: "},
        {R"({"n":[]})", "n: "},
        {R"({"e":5})", "e: expected an array"},
        {R"({"e":{"a":1}})", "e: "},
        {R"({"o":[1]})", "o: expected an object"},
        {R"({"o":true})", "o: "},
        {R"({"list":{}})", "list: "},
        {R"({"list":[1,"a",2]})", "list: [1]: expected a number"},
        {R"({"list":[1e39]})", "list: [0]: number out of range"},
        {R"({"o":{"y":2,"z":[3]}})", "o: z: "},
        {R"({"e":[2,[1]]})", "e: [1]: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::LogCapture log;
        // One bad value refuses the whole record, so a caller gets no half-filled object.
        EXPECT_FALSE(SerializeHelper::FromJsonText<Kinds>(c.text));
        EXPECT_EQ(log.count(engine::LogKind::Error, std::string("does not match the record: ") + c.named), 1);
        EXPECT_EQ(log.count(engine::LogKind::Warning, "member "), 0);
    }
}

TEST(JsonMappingTest, ManyNullsThatDoNotFitAreNamedUpToTwenty) {
    std::string text = R"({"list":[null)";
    // Starting at 1 adds 29 nulls to the one already in the text, 30 in all.
    for (int i = 1; i < 30; ++i) text += ",null";
    text += "]}";
    testing_support::LogCapture log;
    auto kinds = SerializeHelper::FromJsonText<Kinds>(text);
    ASSERT_TRUE(kinds);
    EXPECT_EQ(kinds->list, std::vector<float>(30, 0.0f));
    // The first 20 nulls get a warning each, and one more line counts the remaining 10, so the log
    // stays short however long the list is.
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member list["), 20);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "10 more saved nulls"), 1);
}

// Deep nesting is no record, even where the member would be skipped; the
// reader keeps no stack per level, so a hundred thousand levels cost nothing.
TEST(JsonMappingTest, ATextNestedDeeperThanSixtyFourLevelsIsRefused) {
    // Builds an object with one member whose value is that many arrays, each inside the one
    // before.
    auto nested = [](const char* member, std::size_t levels) {
        return std::string("{\"") + member + "\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    // For list the type error comes first, since its first item is already an array and not a
    // number. The unknown member has no type to violate and meets the depth limit instead. The
    // surrounding object counts as a level too, so 64 arrays make 65 levels and are refused, while
    // the 62 used at the end make 63 and pass.
    const std::pair<std::string, const char*> cases[] = {
        {nested("list", 100000), "list: [0]: expected a number"},
        {nested("unknown", 100000), "unknown: nested deeper than 64 levels"},
        {nested("unknown", 64), "unknown: nested deeper than 64 levels"},
    };
    for (const auto& [text, named] : cases) {
        testing_support::LogCapture log;
        // The size is printed on failure in place of the text, which can be over 200,000
        // characters long.
        EXPECT_FALSE(SerializeHelper::FromJsonText<Kinds>(text)) << text.size();
        EXPECT_EQ(log.count(engine::LogKind::Error, std::string("does not match the record: ") + named), 1);
    }
    EXPECT_TRUE(SerializeHelper::FromJsonText<Kinds>(nested("unknown", 62)));
}

// A damaged text names no members: it is reported as not JSON.
TEST(JsonMappingTest, ATextCutShortWarnsOfNoMember) {
    testing_support::LogCapture log;
    // Both the null for t and the string for i would be reported if the text were whole. Because
    // it breaks off after "s":, such findings have to be held back until the syntax is known to be
    // good.
    EXPECT_FALSE(SerializeHelper::FromJsonText<Kinds>(R"({"t":null,"i":"x","s":)"));
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member "), 0);
    EXPECT_EQ(log.count(engine::LogKind::Error, "the text is not valid JSON"), 1);
}

// JSON member names are strings, so the integer keys of the map must be parsed from them. m_After
// follows the map in the text and shows that reading goes on correctly behind it.
struct Keyed {
    std::map<int, int> m_ById;
    int m_After = 0;
    static const Morvik::FieldTable<Keyed>& Fields() {
        static const Morvik::FieldTable<Keyed> table{{"m_ById", &Keyed::m_ById}, {"m_After", &Keyed::m_After}};
        return table;
    }
};

TEST(JsonMappingTest, AMapItemWithABadKeyRefusesTheRecord) {
    testing_support::LogCapture log;
    // The items "1" and "4" are good, yet the key "x" refuses everything. In the message x appears
    // twice, first as a step of the path and then as the key that failed.
    EXPECT_FALSE(SerializeHelper::FromJsonText<Keyed>(R"({"m_ById":{"1":2,"x":{"deep":[3]},"4":5},"m_After":7})"));
    EXPECT_EQ(log.count(engine::LogKind::Error, "does not match the record: m_ById: x: bad key x"), 1);
    auto keyed = SerializeHelper::FromJsonText<Keyed>(R"({"m_ById":{"1":2,"4":5},"m_After":7})");
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->m_ById, (std::map<int, int>{{1, 2}, {4, 5}}));
    EXPECT_EQ(keyed->m_After, 7);
}

// A text whose root is no object is no record either.
TEST(JsonMappingTest, ATextThatIsNoRecordIsRefused) {
    // All four are valid JSON, so the error must speak of the record and not of the syntax.
    for (const char* text : {"[1]", "5", "\"x\"", "true"}) {
        testing_support::LogCapture log;
        EXPECT_FALSE(SerializeHelper::FromJsonText<Kinds>(text)) << text;
        EXPECT_EQ(log.count(engine::LogKind::Error, "does not match the record"), 1) << text;
    }
}

// f and d start at 1, so a member that fell back to its default cannot be mistaken for one that
// was read as zero.
struct Zeros {
    float f = 1;
    double d = 1;
    std::vector<float> list;
    std::vector<double> doubles;
    static const Morvik::FieldTable<Zeros>& Fields() {
        static const Morvik::FieldTable<Zeros> table{
            {"f", &Zeros::f}, {"d", &Zeros::d}, {"list", &Zeros::list}, {"doubles", &Zeros::doubles}};
        return table;
    }
};

TEST(JsonMappingTest, NegativeZeroReadsBackAsNegativeZero) {
    Zeros zeros;
    zeros.f = -0.0f;
    zeros.d = -0.0;
    zeros.list = {-0.0f, 0.0f};
    zeros.doubles = {0.0, -0.0};
    const std::string text = SerializeHelper::ToJsonText(zeros);
    // The sign must survive although the text looks like an integer: an integer type has no
    // negative zero, so reading "-0" through one would lose it.
    EXPECT_EQ(text, R"({"f":-0,"d":-0,"list":[-0,0],"doubles":[0,-0]})");
    auto again = SerializeHelper::FromJsonText<Zeros>(text);
    ASSERT_TRUE(again);
    // -0.0 == 0.0 is true, so an equality check would pass even with the sign lost; only the sign
    // bit shows the difference.
    EXPECT_TRUE(std::signbit(again->f));
    EXPECT_TRUE(std::signbit(again->d));
    EXPECT_TRUE(std::signbit(again->list[0]));
    EXPECT_FALSE(std::signbit(again->list[1]));
    EXPECT_EQ(SerializeHelper::ToJsonText(*again), text);
    // "-0.0" and "-0e0" are negative zeros too.
    auto other = SerializeHelper::FromJsonText<Zeros>(R"({"f":-0.0,"d":-0e0})");
    ASSERT_TRUE(other);
    EXPECT_TRUE(std::signbit(other->f));
    EXPECT_TRUE(std::signbit(other->d));
}

// The binary form holds the same: a negative zero stays, a null number reads as the default.
TEST(JsonMappingTest, TheBinaryFormKeepsNegativeZeroAndReadsNullAsTheDefault) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "zeros.cbor").string();
    Zeros zeros;
    // NaN here and the infinity in the list have no number form to come back as; they are read as
    // nulls, and each causes a warning below.
    zeros.f = std::numeric_limits<float>::quiet_NaN();
    zeros.d = -0.0;
    zeros.list = {-0.0f, std::numeric_limits<float>::infinity()};
    ASSERT_TRUE(SerializeHelper::SerializeBinary(path, &zeros));
    testing_support::LogCapture log;
    auto again = SerializeHelper::DeserializeBinary<Zeros>(path);
    ASSERT_TRUE(again);
    // The member falls back to its initial value of 1. A vector item has no such initial value, so
    // the null at list[1] becomes 0.
    EXPECT_EQ(again->f, 1);
    EXPECT_TRUE(std::signbit(again->d));
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(again->list.size(), 2u);
    EXPECT_TRUE(std::signbit(again->list[0]));
    EXPECT_EQ(again->list[1], 0);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member f:"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member list[1]:"), 1);
    EXPECT_EQ(log.errors(), 0);
}

}  // namespace
