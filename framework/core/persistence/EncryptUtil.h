#pragma once
// Digests, keyed digests, symmetric ciphers and text encodings.
// "Hex" is two upper-case digits per byte without separators unless a
// function says otherwise. Functions that can fail on their input answer
// std::nullopt (after a log line that never carries a key or IV).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {

enum class HashAlgorithm { MD5, SHA1, SHA256, SHA384, SHA512 };

class EncryptUtil {
public:
    // Save-file form: UTF-8 -> AES-128-CBC/PKCS#7 with FormatByte key and IV -> Base64.
    [[nodiscard]] static std::optional<std::string> AesStr(std::string_view value, std::string_view keyVal,
                                                           std::string_view ivVal);
    [[nodiscard]] static std::optional<std::string> UnAesStr(std::string_view value, std::string_view keyVal,
                                                             std::string_view ivVal);
    // Base64 of the text, first 16 characters, a-z upper-cased. Fewer than 16
    // bytes come back for texts shorter than 10 bytes.
    static std::vector<std::uint8_t> FormatByte(std::string_view strVal);

    static std::string Md532(std::string_view value);
    // With a salt: Md532(value + "『" + salt + "』").
    static std::string Md532(std::string_view value, std::optional<std::string_view> salt);
    static std::string Sha1(std::string_view value);
    static std::string Sha256(std::string_view value);
    static std::string Sha512(std::string_view value);
    static std::string HmacSha1(std::string_view value, std::string_view keyVal);
    static std::string HmacSha256(std::string_view value, std::string_view keyVal);
    static std::string HmacSha384(std::string_view value, std::string_view keyVal);
    static std::string HmacSha512(std::string_view value, std::string_view keyVal);
    static std::string HmacMd5(std::string_view value, std::string_view keyVal);
    // Digest of the UTF-8 bytes of source, hex.
    static std::string HashAlgorithmBase(HashAlgorithm algorithm, std::string_view source);

    // AES-256-CBC/PKCS#7; key = keyVal padded with spaces to 32 characters
    // (first 32 UTF-8 bytes), IV likewise to 16.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> AesByte(const std::vector<std::uint8_t>& data,
                                                                          std::string_view keyVal,
                                                                          std::string_view ivVal);
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> UnAesByte(const std::vector<std::uint8_t>& data,
                                                                            std::string_view keyVal,
                                                                            std::string_view ivVal);

    // AES-128-ECB/PKCS#7, key = first 16 UTF-8 bytes of key zero-filled; hex
    // cipher text. ECB has no IV; the argument is accepted and ignored.
    [[nodiscard]] static std::optional<std::string> AesStr_EPHU(std::string_view text, std::string_view key,
                                                                std::string_view iv = {});
    [[nodiscard]] static std::optional<std::string> UnAesStr_EPHU(std::string_view text, std::string_view key,
                                                                  std::string_view iv = {});

    // DES-CBC/PKCS#7 with the first 8 characters of key and IV; output as
    // "AB-CD-..". Failures answer "转换出错！" and "解密出错！".
    static std::string Des(std::string_view value, std::string_view keyVal, std::string_view ivVal);
    static std::string UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal);

    static std::string Base64(std::string_view value);
    [[nodiscard]] static std::optional<std::string> UnBase64(std::string_view value);
    // Text bytes are UTF-8 here, so these match Base64 / UnBase64.
    static std::string Base64Encrypt(std::string_view value);
    [[nodiscard]] static std::optional<std::string> Base64Decrypt(std::string_view ciphervalue);

    static std::string ToHexString(const std::vector<std::uint8_t>& bytes);
    // Hex text (spaces removed first) to bytes; nullopt for odd length or a non-hex digit.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> StrToHexByte(std::string_view hexString);
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Str2Bytes(std::string_view source);
    // Each byte formatted with formatStr ("{0:X2}", "{0:x2} ") and joined.
    static std::string Bytes2Str(const std::vector<std::uint8_t>& source, std::string_view formatStr);

    // Raw helpers shared by the text forms.
    static std::string Base64Encode(const std::uint8_t* data, std::size_t size);
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
};

}  // namespace Morvik
