// The JSON text side of the field mapping: what reads, what is refused, and
// the printed forms that save files depend on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/persistence/SerializeHelper.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SerializeHelper;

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
    kinds.list = {0.1f, 1e-7f, 3.0f, std::numeric_limits<float>::infinity()};
    kinds.big = 1e300;
    kinds.r = std::numeric_limits<double>::quiet_NaN();
    kinds.s = std::string("ctl\x01\x1f and \xE5\x86\x9C broken \xE5\x86", 22);
    EXPECT_EQ(SerializeHelper::ToJsonText(kinds),
              "{\"n\":null,\"t\":false,\"f\":true,\"i\":0,\"u\":0,\"big\":1e+300,\"r\":null,"
              "\"s\":\"ctl\\u0001\\u001f and \xE5\x86\x9C broken \xEF\xBF\xBD\",\"e\":[1],\"o\":{\"x\":1},"
              "\"list\":[0.1,1e-07,3,null]}");
}

// A member that is null where no null fits, or of the wrong type, reads as
// the class's own default for it; the rest of the record still reads.
TEST(JsonMappingTest, NullOrWronglyTypedMembersReadAsTheirDefaults) {
    Kinds defaults;
    defaults.s = "kept";
    const std::string expected = SerializeHelper::ToJsonText(defaults);
    struct Case {
        const char* member;
        const char* value;
    } cases[] = {{"t", "null"},   {"t", "1"},     {"f", "\"yes\""}, {"i", "null"},
                 {"i", "1.5"},    {"i", "\"1\""}, {"u", "-1"},      {"i", "99999999999999999999"},
                 {"big", "null"}, {"r", "\"x\""}, {"r", "[1,2]"},   {"r", "{\"a\":[{}]}"},
                 {"n", "\"x\""},  {"n", "[]"},    {"e", "5"},       {"e", "{\"a\":1}"},
                 {"o", "[1]"},    {"o", "true"},  {"list", "{}"},   {"list", "0"}};
    for (const Case& c : cases) {
        const std::string text = std::string("{\"") + c.member + "\":" + c.value + ",\"s\":\"kept\"}";
        SCOPED_TRACE(text);
        testing_support::LogCapture log;
        auto kinds = SerializeHelper::FromJsonText<Kinds>(text);
        ASSERT_TRUE(kinds);
        EXPECT_EQ(SerializeHelper::ToJsonText(*kinds), expected);
        EXPECT_EQ(log.count(engine::LogKind::Warning, std::string("member ") + c.member + ":"), 1);
        EXPECT_EQ(log.errors(), 0);
    }
}

// Inside lists and maps only the item that does not fit takes the default of its type.
TEST(JsonMappingTest, ItemsThatDoNotFitReadAsTheirTypesDefault) {
    struct Case {
        const char* text;
        const char* read;
        std::vector<const char*> warned;
    } cases[] = {
        {R"({"list":[1,null,"a",1e39,-1e39,2]})",
         R"("list":[1,0,0,0,0,2])",
         {"list[1]", "list[2]", "list[3]", "list[4]"}},
        {R"({"o":{"x":null,"y":2,"z":[3]}})", R"("o":{"x":0,"y":2,"z":0})", {"o.x", "o.z"}},
        {R"({"e":[[1],2,{}]})", R"("e":[0,2,0])", {"e[0]", "e[2]"}},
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
        EXPECT_EQ(log.count(engine::LogKind::Warning, "member "), static_cast<int>(c.warned.size()));
    }
}

TEST(JsonMappingTest, ManyValuesThatDoNotFitAreNamedUpToTwenty) {
    std::string text = R"({"list":[null)";
    for (int i = 1; i < 30; ++i) text += ",null";
    text += "]}";
    testing_support::LogCapture log;
    auto kinds = SerializeHelper::FromJsonText<Kinds>(text);
    ASSERT_TRUE(kinds);
    EXPECT_EQ(kinds->list, std::vector<float>(30, 0.0f));
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member list["), 20);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "10 more saved values"), 1);
}

// A damaged text names no members: it is reported as not JSON.
TEST(JsonMappingTest, ATextCutShortWarnsOfNoMember) {
    testing_support::LogCapture log;
    EXPECT_FALSE(SerializeHelper::FromJsonText<Kinds>(R"({"t":null,"i":"x","s":)"));
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member "), 0);
    EXPECT_EQ(log.count(engine::LogKind::Error, "the text is not valid JSON"), 1);
}

struct Keyed {
    std::map<int, int> m_ById;
    int m_After = 0;
    static const Morvik::FieldTable<Keyed>& Fields() {
        static const Morvik::FieldTable<Keyed> table{{"m_ById", &Keyed::m_ById}, {"m_After", &Keyed::m_After}};
        return table;
    }
};

TEST(JsonMappingTest, AMapItemWithABadKeyIsLeftOut) {
    testing_support::LogCapture log;
    auto keyed = SerializeHelper::FromJsonText<Keyed>(R"({"m_ById":{"1":2,"x":{"deep":[3]},"4":5},"m_After":7})");
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->m_ById, (std::map<int, int>{{1, 2}, {4, 5}}));
    EXPECT_EQ(keyed->m_After, 7);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member m_ById.x:"), 1);
}

// Only a text that is no record at all fails as a whole.
TEST(JsonMappingTest, ATextThatIsNoRecordIsRefused) {
    for (const char* text : {"[1]", "5", "\"x\"", "true"}) {
        testing_support::LogCapture log;
        EXPECT_FALSE(SerializeHelper::FromJsonText<Kinds>(text)) << text;
        EXPECT_EQ(log.count(engine::LogKind::Error, "does not match the record"), 1) << text;
    }
}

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
    EXPECT_EQ(text, R"({"f":-0,"d":-0,"list":[-0,0],"doubles":[0,-0]})");
    auto again = SerializeHelper::FromJsonText<Zeros>(text);
    ASSERT_TRUE(again);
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
    zeros.f = std::numeric_limits<float>::quiet_NaN();
    zeros.d = -0.0;
    zeros.list = {-0.0f, std::numeric_limits<float>::infinity()};
    ASSERT_TRUE(SerializeHelper::SerializeBinary(path, &zeros));
    testing_support::LogCapture log;
    auto again = SerializeHelper::DeserializeBinary<Zeros>(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->f, 1);
    EXPECT_TRUE(std::signbit(again->d));
    ASSERT_EQ(again->list.size(), 2u);
    EXPECT_TRUE(std::signbit(again->list[0]));
    EXPECT_EQ(again->list[1], 0);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member f:"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Warning, "member list[1]:"), 1);
    EXPECT_EQ(log.errors(), 0);
}

}  // namespace
