/*
 * Checks hashing, cipher and text encoding helpers against fixed reference values, and checks that
 * decoding undoes encoding. The save file cipher passes its key and IV texts through FormatByte
 * before AES runs, so a change in that step would make existing cipher texts unreadable. Input
 * refused by the AES, Base64 and hex helpers gives an empty optional, while the Des pair answers
 * with a fixed error text.
 */
#include <gtest/gtest.h>

#include "framework/core/persistence/EncryptUtil.h"
#include "tests/support/TestSupport.h"

using Morvik::EncryptUtil;

namespace {

const char* kFox = "The quick brown fox jumps over the lazy dog";

TEST(EncryptUtilTest, DigestsMatchKnownValues) {
    struct Case {
        std::string got;
        std::string expected;
    } cases[] = {
        {EncryptUtil::Md532(""), "D41D8CD98F00B204E9800998ECF8427E"},
        {EncryptUtil::Md532("abc", "salt"), "BC1DF0D8D6413022547F67F41C5A9A37"},
        {EncryptUtil::Md532("abc", std::nullopt), EncryptUtil::Md532("abc")},
        {EncryptUtil::Sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {EncryptUtil::HmacSha256(kFox, "key"), "F7BC83F430538424B13298E6AA6FB143EF4D59A14946175997479DBC2D1A3CD8"},
        {EncryptUtil::HmacMd5(kFox, "key"), "80070713463E7749B90C2DC24911E275"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // Digests print two hex digits per byte: SHA-512 has 64 bytes and so 128 characters, SHA-384
    // has 48 bytes and so 96.
    EXPECT_EQ(EncryptUtil::Sha512("").size(), 128u);
    EXPECT_EQ(EncryptUtil::HmacSha384("", "").size(), 96u);
}

TEST(EncryptUtilTest, SaveFileCipherMatchesTheFileFormat) {
    // Key and IV come from the Base64 of the texts, upper-cased.
    auto key = EncryptUtil::FormatByte("nulfrabdetq");
    // Base64 turns the 11 bytes of the text into 16 characters, which is the size of an AES-128
    // key and of an AES block.
    EXPECT_EQ(std::string(key.begin(), key.end()), "BNVSZNJHYMRLDHE=");
    // Five bytes become 8 characters, which is no AES key length; the next test shows AesStr
    // refusing this key text.
    EXPECT_EQ(EncryptUtil::FormatByte("short").size(), 8u);

    // Reference values from an independent AES implementation.
    EXPECT_EQ(EncryptUtil::AesStr("{\"m_Coin\":12}", "nulfrabdetq", "pmrtqhlvbgo"), "Hv2jqb/Pu116BTjgVEKwnQ==");
    EXPECT_EQ(EncryptUtil::AesStr("农场", "nulfrabdetq", "pmrtqhlvbgo"), "7JHBy+Beujro3pfxmchP4w==");
    EXPECT_EQ(EncryptUtil::UnAesStr("7JHBy+Beujro3pfxmchP4w==", "nulfrabdetq", "pmrtqhlvbgo"), "农场");
}

TEST(EncryptUtilTest, UnAesStrRefusesWrongKeyAndNonBase64) {
    testing_support::LogCapture log;
    std::string cipher = *EncryptUtil::AesStr("a record", "nulfrabdetq", "pmrtqhlvbgo");
    // The three refusals are a wrong key, a text with characters outside Base64, and a key text of
    // unusable length. Each logs one error.
    EXPECT_FALSE(EncryptUtil::UnAesStr(cipher, "otherkeytext", "pmrtqhlvbgo").has_value());
    EXPECT_FALSE(EncryptUtil::UnAesStr("{\"plain\":1}", "nulfrabdetq", "pmrtqhlvbgo").has_value());
    EXPECT_FALSE(EncryptUtil::AesStr("x", "short", "pmrtqhlvbgo").has_value());
    EXPECT_EQ(log.errors(), 3);
    // The key text never reaches the log.
    EXPECT_EQ(log.count("nulfrabdetq"), 0);
    EXPECT_EQ(log.count("otherkeytext"), 0);
}

TEST(EncryptUtilTest, OtherCiphersMatchReferenceAndRoundTrip) {
    std::vector<std::uint8_t> hello{'h', 'e', 'l', 'l', 'o'};
    auto aes256 = EncryptUtil::AesByte(hello, "secret", "iv");
    ASSERT_TRUE(aes256);
    // The five bytes are padded to one 16-byte block, hence 32 hex digits.
    EXPECT_EQ(EncryptUtil::ToHexString(*aes256), "758685EB23565A3EF0D468582BB03111");
    EXPECT_EQ(EncryptUtil::UnAesByte(*aes256, "secret", "iv"), hello);
    EXPECT_FALSE(EncryptUtil::UnAesByte(*aes256, "other", "iv").has_value());

    EXPECT_EQ(EncryptUtil::AesStr_EPHU("hello", "kkkkk"), "F929C5B296C891A63DE2210C35E78760");
    EXPECT_EQ(EncryptUtil::UnAesStr_EPHU("F929C5B296C891A63DE2210C35E78760", "kkkkk"), "hello");

    EXPECT_EQ(EncryptUtil::Des("hello", "12345678", "abcdefgh"), "7A-31-1C-BA-61-88-52-3E");
    EXPECT_EQ(EncryptUtil::UnDes("7A-31-1C-BA-61-88-52-3E", "12345678", "abcdefgh"), "hello");
    // DES takes an 8-byte key, so seven characters fail. The error comes back as the result text,
    // and a caller has to compare against it.
    EXPECT_EQ(EncryptUtil::Des("hello", "1234567", "abcdefgh"), "转换出错！");
    // Three bytes are not a whole 8-byte DES block.
    EXPECT_EQ(EncryptUtil::UnDes("7A-31-1C", "12345678", "abcdefgh"), "解密出错！");
}

TEST(EncryptUtilTest, Base64AndHexTexts) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"农", "5Yac"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EncryptUtil::Base64(c.plain), c.encoded);
        EXPECT_EQ(EncryptUtil::UnBase64(c.encoded), c.plain);
    }
    // In order: too little padding, data after the padding, three pad signs, a character outside
    // the alphabet, and a letter where the second pad sign belongs.
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z===", "Zm9v!", "Zg=a"})
        EXPECT_FALSE(EncryptUtil::UnBase64(bad).has_value()) << bad;
    EXPECT_EQ(EncryptUtil::UnBase64("Zm9v\nYmFy"), "foobar");
    // White space is skipped even between two pad signs, so this reads as "Zm9v" plus "Zg==", that
    // is "foo" and "f".
    EXPECT_EQ(EncryptUtil::UnBase64(" Zm9v\r\nZg= =\n"), "foof");
    // One byte more than a multiple of three forces padding at the end. The step of 7 shares no
    // factor with 256, so every byte value occurs.
    std::vector<std::uint8_t> every(256 * 3 + 1);
    for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<std::uint8_t>(i * 7);
    EXPECT_EQ(EncryptUtil::Base64Decode(EncryptUtil::Base64Encode(every.data(), every.size())), every);

    EXPECT_EQ(EncryptUtil::StrToHexByte("0A ff 10"), (std::vector<std::uint8_t>{0x0A, 0xFF, 0x10}));
    EXPECT_FALSE(EncryptUtil::StrToHexByte("ABC").has_value());
    EXPECT_FALSE(EncryptUtil::StrToHexByte("ZZ").has_value());
    // The format is applied to each byte in turn, so the dash also follows the last one.
    EXPECT_EQ(EncryptUtil::Bytes2Str({0x0A, 0xFF}, "{0:x2}-"), "0a-ff-");
}

}  // namespace
