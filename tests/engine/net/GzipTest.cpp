/*
 * Round-trips a text holding multi-byte characters through gzip, then checks that damaged, plain
 * and oversized input is refused with an empty result.
 */
#include <gtest/gtest.h>

#include "engine/net/Gzip.h"

namespace {

TEST(GzipTest, APackedTextUnpacksAndABrokenOneDoesNot) {
    const std::string text = R"({"success":true,"data":{"v":"春耕|秋收"}})";
    std::vector<std::uint8_t> packed = engine::gzip_compress(text);
    ASSERT_TRUE(engine::looks_gzipped(packed));
    auto unpacked = engine::gzip_decompress(packed);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(std::string(unpacked->begin(), unpacked->end()), text);

    // Half of the stream lacks its end, so the unpacker must report failure and not hand back a
    // partial text.
    std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    EXPECT_FALSE(engine::gzip_decompress(cut));
    std::vector<std::uint8_t> plain(text.begin(), text.end());
    EXPECT_FALSE(engine::looks_gzipped(plain));
    EXPECT_FALSE(engine::gzip_decompress(plain));
    EXPECT_FALSE(engine::gzip_decompress(packed, 4));  // past the limit
}

}  // namespace
