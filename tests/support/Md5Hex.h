#pragma once
// MD5 in lower-case hex straight from OpenSSL, for tests that check a
// signature without the project's own digest helper.
#include <string>
#include <string_view>

#include <openssl/evp.h>

namespace testing_support {

inline std::string md5_hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0xF]);
    }
    return hex;
}

}  // namespace testing_support
