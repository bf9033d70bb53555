#pragma once
// One HTTP request and its result, as the web client takes and answers them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct WebRequest {
    std::string method = "GET";  // GET, POST, PUT, PATCH, DELETE or HEAD
    std::string url;             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string content_type;    // sent as Content-Type when not empty
    std::string body;

    double timeout_seconds = 0;  // whole request, per attempt; 0 = no limit
    // Attempts after the first one, for failures without a reply (see WebClient).
    int retries = 0;
    double retry_delay_seconds = 0;  // on the runtime's clock

    // When set, a 2xx body is written to this file (through a temporary file
    // beside it, renamed over it when complete) instead of kept in memory.
    std::filesystem::path download_file;
};

struct WebResponse {
    long status = 0;      // HTTP status; 0 when no reply arrived
    // Empty on success. A failure without a reply has the transport's
    // message; a reply of 400 or above has "HTTP <status>".
    std::string error;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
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
