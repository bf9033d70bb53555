/*
 * Parses short JSON texts and checks the values that come out, the texts that must be refused, and
 * that text made by JsonWriter reads back. Parse gives a document that tests as false on failure
 * and can also fill an error text. The values are reached from root() through children(), which
 * walks both object members and array items.
 */
#include "framework/core/persistence/JsonReader.h"

#include <gtest/gtest.h>

#include "framework/core/persistence/JsonWriter.h"

namespace {

using Morvik::JsonDocument;
using Morvik::JsonValue;

TEST(JsonReaderTest, ReadsEveryKindOfValue) {
    auto document = JsonDocument::Parse(
        R"( {"n":null,"t":true,"f":false,"i":-9223372036854775808,"u":18446744073709551615,)"
        R"("big":99999999999999999999,"r":-1.5e-3,"s":"a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00","e":[],"o":{}} )");
    ASSERT_TRUE(document);
    JsonValue root = document->root();
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), 10u);
    // Members must come out in the order of the text, not sorted.
    std::vector<std::string> keys;
    for (JsonValue child : root.children()) keys.emplace_back(child.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"n", "t", "f", "i", "u", "big", "r", "s", "e", "o"}));

    // A missing name records a failure and gives back the root, so the lambda still has a value to
    // return and the later checks run.
    auto member = [&](std::string_view name) {
        for (JsonValue child : root.children())
            if (child.key() == name) return child;
        ADD_FAILURE() << "no " << name;
        return root;
    };
    EXPECT_TRUE(member("n").is_null());
    EXPECT_TRUE(member("t").get_bool());
    EXPECT_FALSE(member("f").get_bool());
    EXPECT_EQ(member("i").get_int64(), INT64_MIN);
    EXPECT_TRUE(member("u").is_number_unsigned());
    EXPECT_EQ(member("u").get_uint64(), UINT64_MAX);
    EXPECT_TRUE(member("big").is_number_float());
    EXPECT_EQ(member("big").get_double(), 1e20);
    EXPECT_EQ(member("r").get_double(), -1.5e-3);
    EXPECT_EQ(member("s").str(), "a\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_TRUE(member("e").is_array());
    EXPECT_EQ(member("e").size(), 0u);
    EXPECT_TRUE(member("o").is_object());
}

TEST(JsonReaderTest, RefusesWhatIsNotJson) {
    // Besides broken syntax, the list holds a raw control byte in a string, halves of a surrogate
    // pair (escaped, and as the bytes ED A0 80), a UTF-8 sequence cut short, and 1e400, which is
    // beyond the range of a double.
    const char* bad[] = {"",        "{",          "[1,]",     R"({"a" 1})", "01",        "1.",       "-",
                         "1e",      R"("\x")",    "\"\x01\"", R"("\ud800")", R"("\udc00")", "\"\xC3\"", "tru",
                         "[1] 2",   "{1:2}",      "[1 2]",    "1e400",    "'a'",       "\"\xED\xA0\x80\""};
    for (const char* text : bad) {
        // Made anew for each text, so a message left by the one before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(JsonDocument::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Both texts are balanced and differ only in depth, so the nesting limit must lie somewhere
    // from 500 to 599.
    EXPECT_FALSE(JsonDocument::Parse(std::string(600, '[') + std::string(600, ']')));
    EXPECT_TRUE(JsonDocument::Parse(std::string(500, '[') + std::string(500, ']')));
}

TEST(JsonReaderTest, ReadsBackWhatTheWriterWrites) {
    Morvik::JsonWriter writer;
    writer.BeginObject();
    writer.Key("list");
    writer.BeginArray();
    writer.Float(0.1f);
    writer.Double(1e300);
    writer.Int(-3);
    // The length counts bytes: 3 for "ctl", 2 control bytes, 5 for " and " and 3 for the last
    // character make 13.
    writer.String(std::string("ctl\x01\x1f and \xE5\x86\x9C", 13));
    writer.EndArray();
    writer.Key("nan");
    writer.Double(std::numeric_limits<double>::quiet_NaN());
    writer.EndObject();
    // The float appears as 0.1, not with the longer digits of its value as a double. NaN has no
    // JSON form and becomes null.
    EXPECT_EQ(writer.text(), "{\"list\":[0.1,1e+300,-3,\"ctl\\u0001\\u001f and \xE5\x86\x9C\"],\"nan\":null}");
    auto document = JsonDocument::Parse(writer.text());
    ASSERT_TRUE(document);
    JsonValue list = *document->root().children().begin();
    std::vector<JsonValue> items;
    for (JsonValue item : list.children()) items.push_back(item);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(static_cast<float>(items[0].get_double()), 0.1f);
    EXPECT_EQ(items[1].get_double(), 1e300);
    EXPECT_EQ(items[2].get_int64(), -3);
    EXPECT_EQ(items[3].str(), std::string("ctl\x01\x1f and \xE5\x86\x9C", 13));
}

}  // namespace
