/*
 * Turns texts and bytes into digests, keyed digests, cipher texts, Base64 and hex, and back where
 * that is possible. The AES and DES functions differ in how they make key and IV bytes from text
 * and in how they write the result, but they share RunCipher, which handles a whole buffer in one
 * call. Digest and Hmac hand their raw bytes to ToHexString. An encrypting function and its
 * counterpart must derive key and IV in the same way, or data written earlier can no longer be
 * read.
 */
#include "framework/core/persistence/EncryptUtil.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>

#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

using Bytes = std::vector<std::uint8_t>;

const char kHexDigits[] = "0123456789ABCDEF";

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Lets unique_ptr release the context on every early return of RunCipher.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct CipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

enum class Direction { Encrypt, Decrypt };

// One whole-buffer pass through a block cipher with PKCS#7 padding.
std::optional<Bytes> RunCipher(const EVP_CIPHER* cipher, Direction direction, const Bytes& key, const Bytes& iv,
                               const std::uint8_t* data, std::size_t size) {
    // DesCbc() is null when the legacy provider could not be loaded; DES calls then fail here like
    // any other cipher error.
    if (!cipher) return std::nullopt;
    // OpenSSL takes key and IV as bare pointers and reads as many bytes as the cipher needs, so a
    // shorter buffer would be read past its end. A 12-byte key for AES-128, which needs 16, is
    // refused here.
    if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher))) return std::nullopt;
    // ECB reports an IV length of 0; its callers pass an empty IV, and OpenSSL gets a null pointer
    // instead.
    int iv_length = EVP_CIPHER_get_iv_length(cipher);
    if (iv_length > 0 && iv.size() != static_cast<std::size_t>(iv_length)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    int encrypt = direction == Direction::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv_length > 0 ? iv.data() : nullptr, encrypt, nullptr) !=
        1)
        return std::nullopt;
    // Padding adds between one byte and one full block, so 16 bytes of input to AES become 32. The
    // extra block in the buffer leaves room for that.
    Bytes out(size + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher)) + 1);
    int written = 0;
    int total = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data, static_cast<int>(size)) != 1) return std::nullopt;
    total = written;
    // When encrypting, this writes the padded last block: 5 bytes of input give 0 bytes from the
    // update and 16 from here. When decrypting, it checks and strips the padding, so a wrong key
    // or a cut text usually fails at this point.
    if (EVP_CipherFinal_ex(context.get(), out.data() + total, &written) != 1) return std::nullopt;
    total += written;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

// DES lives in OpenSSL's legacy provider. It is loaded into a library context
// of its own so that the rest of the process keeps the default algorithms.
class LegacyCiphers {
public:
    // Built on the first DES call, so a process that never uses DES does not load the legacy
    // provider from here. A failed load is not tried again.
    static LegacyCiphers& Get() {
        static LegacyCiphers instance;
        return instance;
    }
    const EVP_CIPHER* DesCbc() const { return m_DesCbc.get(); }

private:
    LegacyCiphers() {
        m_Context = OSSL_LIB_CTX_new();
        if (!m_Context) return;
        m_Legacy = OSSL_PROVIDER_load(m_Context, "legacy");
        // Loading a provider explicitly switches off OpenSSL's automatic loading of the default
        // one in that context, so it has to be named as well.
        m_Default = OSSL_PROVIDER_load(m_Context, "default");
        if (!m_Legacy) {
            Log::e("EncryptUtil: OpenSSL legacy provider not available, DES is disabled");
            return;
        }
        m_DesCbc.reset(EVP_CIPHER_fetch(m_Context, "DES-CBC", nullptr));
        if (!m_DesCbc) Log::e("EncryptUtil: DES-CBC not found in the OpenSSL legacy provider");
    }
    // The cipher must go before its provider and the provider before the context. Without the
    // explicit reset, m_DesCbc would be released after this body, when the context is already
    // gone.
    ~LegacyCiphers() {
        m_DesCbc.reset();
        if (m_Legacy) OSSL_PROVIDER_unload(m_Legacy);
        if (m_Default) OSSL_PROVIDER_unload(m_Default);
        if (m_Context) OSSL_LIB_CTX_free(m_Context);
    }

    OSSL_LIB_CTX* m_Context = nullptr;
    OSSL_PROVIDER* m_Legacy = nullptr;
    OSSL_PROVIDER* m_Default = nullptr;
    std::unique_ptr<EVP_CIPHER, CipherFree> m_DesCbc;
};

// An empty answer means failure, because a real digest always has digits: 32 for MD5, 128 for
// SHA-512.
std::string Digest(const EVP_MD* md, std::string_view value) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(value.data(), value.size(), out, &length, md, nullptr) != 1) return {};
    return EncryptUtil::ToHexString(Bytes(out, out + length));
}

std::string Hmac(const EVP_MD* md, std::string_view value, std::string_view key) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty view may carry a null pointer. The key then points to this byte with length 0, so
    // HMAC gets a valid address and reads nothing from it.
    static const unsigned char empty = 0;
    const unsigned char* key_data = key.empty() ? &empty : reinterpret_cast<const unsigned char*>(key.data());
    if (!HMAC(md, key_data, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(value.data()),
              value.size(), out, &length))
        return {};
    return EncryptUtil::ToHexString(Bytes(out, out + length));
}

// Pads to a number of characters (code points), then keeps that many bytes.
Bytes PaddedKey(std::string_view text, std::size_t length) {
    // Counting characters instead of bytes decides how many spaces are added. "abc" for length 16
    // gets 13 spaces; "é" counts as one character, gets 15, and the resulting 17 bytes are cut to
    // 16.
    const std::size_t characters = engine::code_point_count(text);
    std::string padded(text);
    if (characters < length) padded.append(length - characters, ' ');
    // There are always enough bytes for this cut, since each character takes at least one. The cut
    // may fall inside a multi-byte character.
    return Bytes(padded.begin(), padded.begin() + static_cast<std::ptrdiff_t>(length));
}

// The ASCII bytes of the first 8 characters; non-ASCII becomes '?'.
std::optional<Bytes> DesKey(std::string_view text) {
    Bytes out;
    for (std::size_t i = 0; i < text.size() && out.size() < 8; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
        } else if ((c & 0xC0) != 0x80) {
            out.push_back('?');
        }
    }
    // Short texts are refused, not padded; Des and UnDes answer their failure text for them.
    if (out.size() < 8) return std::nullopt;
    return out;
}

}  // namespace

std::string EncryptUtil::Base64Encode(const std::uint8_t* data, std::size_t size) {
    // OpenSSL counts in int. This bound keeps the encoded length, four characters for three bytes,
    // within it; larger input gives an empty text, as empty input does.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()) / 4 * 3) return {};
    // For 10 bytes this reserves 17 characters, and the resize below drops the NUL to leave 16.
    std::string out((size + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock ends with a NUL
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// Strict standard Base64; white space between groups is ignored. OpenSSL
// reads a '=' anywhere as a zero digit, so padding is checked here: one or
// two at the very end only.
std::optional<std::vector<std::uint8_t>> EncryptUtil::Base64Decode(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Declared outside the block because text may point into it for the rest of the function.
    // Input without blanks is never copied.
    std::string compact;
    if (std::any_of(text.begin(), text.end(), blank)) {
        compact.reserve(text.size());
        for (char c : text)
            if (!blank(c)) compact += c;
        text = compact;
    }
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    std::size_t padding = 0;
    // The length is a multiple of 4 here, so a text that is not empty has a character at size - 2.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Without any '=' find gives npos, which is never below the limit. "TQ==" has its first '=' at
    // 2 and the limit is 4 - 2, so it passes; "T===" finds it at 1 and fails.
    if (text.find('=') < text.size() - padding) return std::nullopt;
    Bytes out(text.size() / 4 * 3 + 1);
    int length =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // OpenSSL counts the bytes that padding stands for: "TQ==" reports 3, and taking off 2 leaves
    // the one real byte.
    out.resize(static_cast<std::size_t>(length) - padding);
    return out;
}

// Sixteen Base64 characters cover 12 bytes, so later bytes of the text do not affect the result.
// "abc" encodes to "YWJj" and comes back as the 4 bytes "YWJJ", which RunCipher refuses as an
// AES-128 key or IV.
std::vector<std::uint8_t> EncryptUtil::FormatByte(std::string_view strVal) {
    std::string text = Base64Encode(reinterpret_cast<const std::uint8_t*>(strVal.data()), strVal.size());
    if (text.size() > 16) text.resize(16);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ToBytes(text);
}

// An empty value still encrypts to one padding block of 16 bytes, which is 24 characters of
// Base64.
std::optional<std::string> EncryptUtil::AesStr(std::string_view value, std::string_view keyVal,
                                               std::string_view ivVal) {
    auto cipher = RunCipher(EVP_aes_128_cbc(), Direction::Encrypt, FormatByte(keyVal), FormatByte(ivVal),
                            reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
    if (!cipher) {
        Log::e("AesStr: cipher failed (a key or IV text shorter than 10 bytes?)");
        return std::nullopt;
    }
    return Base64Encode(cipher->data(), cipher->size());
}

// The two log lines tell a text that is no Base64 from one that decodes but does not decipher.
// Line breaks within the text do no harm, as Base64Decode drops them.
std::optional<std::string> EncryptUtil::UnAesStr(std::string_view value, std::string_view keyVal,
                                                 std::string_view ivVal) {
    auto bytes = Base64Decode(value);
    if (!bytes) {
        Log::e("UnAesStr: the input is not a Base64 text");
        return std::nullopt;
    }
    auto plain = RunCipher(EVP_aes_128_cbc(), Direction::Decrypt, FormatByte(keyVal), FormatByte(ivVal), bytes->data(),
                           bytes->size());
    if (!plain) {
        Log::e("UnAesStr: decipher failed (another key, or damaged data)");
        return std::nullopt;
    }
    return ToText(*plain);
}

std::string EncryptUtil::Md532(std::string_view value) { return HashAlgorithmBase(HashAlgorithm::MD5, value); }

std::string EncryptUtil::Md532(std::string_view value, std::optional<std::string_view> salt) {
    // A missing salt and an empty one differ: with an empty salt, "ab" is hashed as "ab『』".
    if (!salt) return Md532(value);
    std::string salted;
    // Each bracket takes three bytes in UTF-8, hence the 6.
    salted.reserve(value.size() + salt->size() + 6);
    salted.append(value).append("『").append(*salt).append("』");
    return Md532(salted);
}

std::string EncryptUtil::Sha1(std::string_view value) { return HashAlgorithmBase(HashAlgorithm::SHA1, value); }
std::string EncryptUtil::Sha256(std::string_view value) { return HashAlgorithmBase(HashAlgorithm::SHA256, value); }
std::string EncryptUtil::Sha512(std::string_view value) { return HashAlgorithmBase(HashAlgorithm::SHA512, value); }
// In all the Hmac functions the value comes first and the key second. Both are views, so swapped
// arguments compile and give another digest.
std::string EncryptUtil::HmacSha1(std::string_view value, std::string_view keyVal) {
    return Hmac(EVP_sha1(), value, keyVal);
}
std::string EncryptUtil::HmacSha256(std::string_view value, std::string_view keyVal) {
    return Hmac(EVP_sha256(), value, keyVal);
}
std::string EncryptUtil::HmacSha384(std::string_view value, std::string_view keyVal) {
    return Hmac(EVP_sha384(), value, keyVal);
}
std::string EncryptUtil::HmacSha512(std::string_view value, std::string_view keyVal) {
    return Hmac(EVP_sha512(), value, keyVal);
}
std::string EncryptUtil::HmacMd5(std::string_view value, std::string_view keyVal) {
    return Hmac(EVP_md5(), value, keyVal);
}

std::string EncryptUtil::HashAlgorithmBase(HashAlgorithm algorithm, std::string_view source) {
    // There is no default label, so compilers can warn when an enumerator is added without a case.
    // The return below serves values outside the enum.
    switch (algorithm) {
        case HashAlgorithm::MD5: return Digest(EVP_md5(), source);
        case HashAlgorithm::SHA1: return Digest(EVP_sha1(), source);
        case HashAlgorithm::SHA256: return Digest(EVP_sha256(), source);
        case HashAlgorithm::SHA384: return Digest(EVP_sha384(), source);
        case HashAlgorithm::SHA512: return Digest(EVP_sha512(), source);
    }
    return {};
}

// Works on raw bytes in both directions, without Base64 or hex. PaddedKey delivers exactly 32 and
// 16 bytes, so the length checks in RunCipher hold for any key and IV text.
std::optional<std::vector<std::uint8_t>> EncryptUtil::AesByte(const std::vector<std::uint8_t>& data,
                                                              std::string_view keyVal, std::string_view ivVal) {
    return RunCipher(EVP_aes_256_cbc(), Direction::Encrypt, PaddedKey(keyVal, 32), PaddedKey(ivVal, 16), data.data(),
                     data.size());
}

std::optional<std::vector<std::uint8_t>> EncryptUtil::UnAesByte(const std::vector<std::uint8_t>& data,
                                                                std::string_view keyVal, std::string_view ivVal) {
    return RunCipher(EVP_aes_256_cbc(), Direction::Decrypt, PaddedKey(keyVal, 32), PaddedKey(ivVal, 16), data.data(),
                     data.size());
}

namespace {
// Gives 16 bytes whatever the key length: "abc" becomes 61 62 63 followed by 13 zero bytes, and a
// longer key loses its tail.
Bytes EcbKey(std::string_view key) {
    Bytes out(16, 0);
    for (std::size_t i = 0; i < key.size() && i < 16; ++i) out[i] = static_cast<std::uint8_t>(key[i]);
    return out;
}
}  // namespace

// Output grows in steps of 32 digits, one AES block each: a text of 5 bytes gives 32 digits, one
// of 16 bytes gives 64.
std::optional<std::string> EncryptUtil::AesStr_EPHU(std::string_view text, std::string_view key, std::string_view) {
    auto cipher = RunCipher(EVP_aes_128_ecb(), Direction::Encrypt, EcbKey(key), {},
                            reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!cipher) return std::nullopt;
    return ToHexString(*cipher);
}

std::optional<std::string> EncryptUtil::UnAesStr_EPHU(std::string_view text, std::string_view key, std::string_view) {
    // Empty input converts to zero bytes without an error and fails only in RunCipher, since a
    // padded cipher text has at least one block.
    auto bytes = StrToHexByte(text);
    if (!bytes) return std::nullopt;
    auto plain = RunCipher(EVP_aes_128_ecb(), Direction::Decrypt, EcbKey(key), {}, bytes->data(), bytes->size());
    if (!plain) return std::nullopt;
    return ToText(*plain);
}

std::string EncryptUtil::Des(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    // Failure comes back as ordinary text, so a caller has to compare the answer with this message
    // to notice it.
    static const std::string kFailed = "转换出错！";
    auto key = DesKey(keyVal);
    auto iv = DesKey(ivVal);
    if (!key || !iv) return kFailed;
    auto cipher = RunCipher(LegacyCiphers::Get().DesCbc(), Direction::Encrypt, *key, *iv,
                            reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
    if (!cipher) return kFailed;
    std::string out;
    // The dash goes before each byte but the first, so one block of 8 bytes gives 23 characters.
    for (std::size_t i = 0; i < cipher->size(); ++i) {
        if (i > 0) out += '-';
        out += kHexDigits[(*cipher)[i] >> 4];
        out += kHexDigits[(*cipher)[i] & 15];
    }
    return out;
}

std::string EncryptUtil::UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    static const std::string kFailed = "解密出错！";
    auto key = DesKey(keyVal);
    auto iv = DesKey(ivVal);
    if (!key || !iv) return kFailed;
    std::string hex;
    hex.reserve(value.size());
    // Dashes are dropped wherever they stand, so hex without separators is accepted too.
    for (char c : value)
        if (c != '-') hex += c;
    auto bytes = StrToHexByte(hex);
    if (!bytes) return kFailed;
    auto plain = RunCipher(LegacyCiphers::Get().DesCbc(), Direction::Decrypt, *key, *iv, bytes->data(), bytes->size());
    if (!plain) return kFailed;
    return ToText(*plain);
}

std::string EncryptUtil::Base64(std::string_view value) {
    return Base64Encode(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

std::optional<std::string> EncryptUtil::UnBase64(std::string_view value) {
    auto bytes = Base64Decode(value);
    if (!bytes) return std::nullopt;
    return ToText(*bytes);
}

std::string EncryptUtil::Base64Encrypt(std::string_view value) { return Base64(value); }

std::optional<std::string> EncryptUtil::Base64Decrypt(std::string_view ciphervalue) { return UnBase64(ciphervalue); }

std::string EncryptUtil::ToHexString(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half of the byte comes first: 0x4F gives '4', then 'F'.
        out += kHexDigits[b >> 4];
        out += kHexDigits[b & 15];
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> EncryptUtil::StrToHexByte(std::string_view hexString) {
    std::string digits;
    digits.reserve(hexString.size());
    for (char c : hexString)
        if (c != ' ') digits += c;
    // Counted after the spaces are gone, so "4F 0A" has four digits and passes. An empty text is
    // valid and gives no bytes.
    if (digits.size() % 2 != 0) return std::nullopt;
    Bytes out;
    out.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        int high = engine::hex_digit_value(digits[i]);
        int low = engine::hex_digit_value(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> EncryptUtil::Str2Bytes(std::string_view source) {
    return StrToHexByte(source);
}

std::string EncryptUtil::Bytes2Str(const std::vector<std::uint8_t>& source, std::string_view formatStr) {
    std::string out;
    // The cast makes Format see a number and not a character type. Whatever the pattern holds
    // besides the digits repeats for every byte, the last included: "{0:x2} " turns 1 and 2 into
    // "01 02 " with a blank at the end.
    for (std::uint8_t b : source) out += Format(formatStr, static_cast<unsigned>(b));
    return out;
}

}  // namespace Morvik
