// The JSON text side of the field mapping: what reads, what is refused, and
// the printed forms that save files depend on.
#include <gtest/gtest.h>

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
            {"n", &Kinds::n}, {"t", &Kinds::t}, {"f", &Kinds::f}, {"i", &Kinds::i},  {"u", &Kinds::u},
            {"big", &Kinds::big}, {"r", &Kinds::r}, {"s", &Kinds::s}, {"e", &Kinds::e}, {"o", &Kinds::o},
            {"list", &Kinds::list},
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
    const char* bad[] = {"",        "{",          "[1,]",     R"({"a" 1})", "01",        "1.",       "-",
                         "1e",      R"("\x")",    "\"\x01\"", R"("\ud800")", R"("\udc00")", "\"\xC3\"", "tru",
                         "[1] 2",   "{1:2}",      "[1 2]",    "1e400",    "'a'",       "\"\xED\xA0\x80\""};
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

}  // namespace
