#pragma once
// The envelope of the credit answers that are read field by field: every
// record lists its members once in Fields(v), in wire order, and one generic
// reader and writer (CreditRecordJson.h) walk that list. kRecord marks a
// record for them.
#include <optional>
#include <string>

namespace Morvik {

// code, msg and, for most endpoints, data.
template <typename Data>
struct CreditEnvelope {
    static constexpr bool kRecord = true;
    int code = 0;
    std::string msg;
    std::optional<Data> data;
    template <typename V>
    void Fields(V& v) {
        v("code", code);
        v("msg", msg);
        v("data", data);
    }
};

// An answer with code and msg only.
struct CreditBareEnvelope {
    static constexpr bool kRecord = true;
    int code = 0;
    std::string msg;
    template <typename V>
    void Fields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

}  // namespace Morvik
