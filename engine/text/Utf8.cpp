/*
 * Validates, decodes, repairs and encodes UTF-8. utf8_sequence_length holds the strict rules for a
 * single sequence, and the scanning, decoding and repairing functions build on it. On bad input it
 * also tells how many bytes to skip, which lets decoding and repair replace the same stretches and
 * keep moving forward.
 */
#include "engine/text/Utf8.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// at must be less than text.size(), since the first byte is read unchecked. Returns 0 for an
// invalid or cut-off sequence, and only then writes subpart.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at, std::size_t* subpart) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    const std::size_t left = text.size() - at;
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    std::size_t n;
    // The second byte's range carries the overlong, surrogate and range checks.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms. The narrowed ranges
    // refuse, for example, E0 80 (overlong), ED A0 (a surrogate) and F4 90 (above U+10FFFF).
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c == 0xE0)
        n = 3, lo = 0xA0;
    else if (c == 0xED)
        n = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF)
        n = 3;
    else if (c == 0xF0)
        n = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3)
        n = 4;
    else if (c == 0xF4)
        n = 4, hi = 0x8F;
    else {
        if (subpart) *subpart = 1;
        return 0;
    }
    // i counts the bytes that fit so far. For E4 B8 followed by 'A' it stops at 2, so those two
    // bytes are one bad subpart and the 'A' is read afresh.
    std::size_t i = 1;
    if (i < left && p[1] >= lo && p[1] <= hi) {
        ++i;
        while (i < n && i < left && (p[i] & 0xC0) == 0x80) ++i;
    }
    if (i == n) return n;
    if (subpart) *subpart = i;
    return 0;
}

// Returns the offset of the first bad sequence, or text.size() when there is none, also for empty
// text.
std::size_t first_invalid_utf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        if (p[i] < 0x80) {
            // Plain ASCII runs, sixteen (or eight) bytes at a time.
#if defined(__SSE2__)
            while (i + 16 <= size && _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))) == 0)
                i += 16;
#endif
            while (i + 8 <= size) {
                std::uint64_t word;
                // memcpy allows the read at an unaligned address.
                std::memcpy(&word, p + i, 8);
                // The mask picks the top bit of each byte, which is set only outside ASCII. The
                // byte loop below then finds the exact place.
                if (word & 0x8080808080808080ull) break;
                i += 8;
            }
            while (i < size && p[i] < 0x80) ++i;
            continue;
        }
        // The common three-byte form (CJK text) needs no range check on its second byte.
        const unsigned char c = p[i];
        // E0 and ED are left to the full check, because their second byte has a narrower range. A
        // sequence cut off by the end of the text goes there too.
        if (((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) && i + 2 < size && (p[i + 1] & 0xC0) == 0x80 &&
            (p[i + 2] & 0xC0) == 0x80) {
            i += 3;
            continue;
        }
        const std::size_t n = utf8_sequence_length(text, i);
        if (n == 0) return i;
        i += n;
    }
    return size;
}

// Moves at forward by at least one byte even on bad input, so a loop over the text ends. at must
// be inside the text.
char32_t next_code_point(std::string_view text, std::size_t& at) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    std::size_t subpart = 1;
    const std::size_t n = utf8_sequence_length(text, at, &subpart);
    switch (n) {
        case 1: at += 1; return p[0];
        // The payload bits can be joined without further checks, since the length call has already
        // validated the bytes.
        case 2: at += 2; return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        case 3: at += 3; return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        case 4:
            at += 4;
            return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
                   (p[3] & 0x3F);
        default: at += subpart; return kReplacementCharacter;
    }
}

std::vector<char32_t> decode_utf8(std::string_view text) {
    std::vector<char32_t> out;
    // An upper bound: a code point takes at least one byte.
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) out.push_back(next_code_point(text, at));
    return out;
}

void append_repaired_utf8(std::string& out, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // The search runs on the rest of the text, so its result is relative to at. For 'a', FF,
        // 'b' the passes append "a", the replacement, then "b".
        const std::size_t bad = at + first_invalid_utf8(text.substr(at));
        out.append(text.substr(at, bad - at));
        if (bad == text.size()) return;
        std::size_t subpart = 1;
        utf8_sequence_length(text, bad, &subpart);
        out.append(kReplacementUtf8);
        at = bad + subpart;
    }
}

bool is_wide_code_point(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+4E2D becomes E4 B8 AD: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace engine
