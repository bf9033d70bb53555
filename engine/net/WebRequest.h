#pragma once
// One HTTP request and its result, as the web client takes and answers them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// Takes a 2xx body as it arrives instead of the client keeping it. Called on
// a request thread, never on the main thread; returning false stops the
// transfer, which then ends with an error.
class WebBodySink {
public:
    virtual ~WebBodySink() = default;
    // The final reply's status and headers (names in lower case), before any of its body.
    virtual bool on_reply(long /*status*/, const WebHeaders& /*headers*/) { return true; }
    virtual bool on_data(const std::uint8_t* data, std::size_t size) = 0;
};

struct WebRequest {
    std::string method = "GET";  // GET, POST, PUT, PATCH, DELETE or HEAD
    std::string url;             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string content_type;  // sent as Content-Type when not empty
    std::string body;

    double timeout_seconds = 0;  // whole request, per attempt; 0 = no limit
    // Attempts after the first one, for failures without a reply (see WebClient).
    int retries = 0;
    double retry_delay_seconds = 0;  // on the runtime's clock

    // When set, a 2xx body is written to this file (through a temporary file
    // beside it, renamed over it when complete) instead of kept in memory.
    std::filesystem::path download_file;
    // When set, a 2xx body goes here (see WebBodySink) and is not kept.
    std::shared_ptr<WebBodySink> sink;

    // Asks for the body from this byte on ("Range: bytes=N-"); 0 asks for all
    // of it. A server may still send the whole body (status 200, not 206).
    std::int64_t range_from = 0;
    // Only https, or plain http to a loopback host (127.0.0.1, localhost,
    // [::1]); redirects only to https.
    bool secure_only = false;
    // A body longer than this fails the request ("reply too large"); 0 = no limit.
    std::uint64_t max_body_bytes = 0;
    // The trusted roots (a PEM file) in place of the system's, for a
    // deployment with its own authority; validation is otherwise the same.
    std::filesystem::path ca_file;
    // Takes a body labelled "Content-Encoding: gzip" as sent when it is not
    // compressed (some services label every answer so), and unpacks it when it is.
    bool lenient_gzip = false;
};

// Whether a request with secure_only may go to this address.
bool is_secure_or_loopback_url(std::string_view url);
// Whether an http or https URL names this machine (127.0.0.1, localhost, [::1]).
bool is_loopback_url(std::string_view url);

struct WebResponse {
    long status = 0;  // HTTP status; 0 when no reply arrived
    // Empty on success. A failure without a reply has the transport's
    // message; a reply of 400 or above has "HTTP <status>".
    std::string error;
    WebHeaders headers;              // names in lower case
    std::vector<std::uint8_t> body;  // empty for a download to a file
    std::filesystem::path file;      // the written file, for a download
    int attempts = 0;                // how many times the request was sent

    bool has_reply() const { return status > 0; }
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    std::string text() const { return std::string(body.begin(), body.end()); }
    // The first header of that name (any case), or empty.
    std::string header(std::string_view name) const;
};

}  // namespace engine
