#pragma once
// A certificate authority and a server certificate for 127.0.0.1 and
// localhost, made at test time (PEM files in a folder the test owns), so
// loopback servers can speak TLS and clients can check them normally.
#include <filesystem>
#include <string>

namespace testing_support {

struct TestCertificate {
    std::filesystem::path ca_file;    // the authority: what a client trusts
    std::filesystem::path cert_file;  // the server's certificate, signed by the authority
    std::filesystem::path key_file;   // the server's key
    bool ok = false;

    // Writes the three files into folder; ok is false (with the reason in error) on failure.
    static TestCertificate Make(const std::filesystem::path& folder, std::string* error = nullptr);
};

}  // namespace testing_support
