#pragma once
// The one binary encoding of the project's own files and the formats it
// probes: little-endian integers of 1 to 8 bytes, texts as a u32 byte count
// and that many bytes. ByteReader checks every read against the bytes that
// remain and remembers the first failure; ByteWriter appends.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// The integer stored little-endian at p (sizeof(T) bytes must be there).
template <std::integral T>
T load_le(const std::uint8_t* p) {
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<std::make_unsigned_t<T>>(p[i]) << (8 * i);
    return static_cast<T>(value);
}

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // False (out untouched) when why is the first failure or one came before.
    bool fail(const char* why) {
        if (m_reason.empty()) m_reason = why;
        return false;
    }
    const std::string& reason() const { return m_reason; }
    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_bytes.size() - m_pos; }

    template <std::integral T>
    bool number(T& out) {
        if (remaining() < sizeof(T)) return fail("data ends inside a number");
        out = load_le<T>(m_bytes.data() + m_pos);
        m_pos += sizeof(T);
        return true;
    }

    // A u32-counted text of at most max_size bytes.
    bool text(std::string& out, std::uint32_t max_size) {
        std::uint32_t length = 0;
        if (!number(length)) return false;
        if (length > max_size) return fail("text too long");
        if (length > remaining()) return fail("data ends inside a text");
        out.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        return true;
    }

    // size raw bytes equal to expected; moves past them only then.
    bool match(const void* expected, std::size_t size) {
        if (remaining() < size) return false;
        const auto* e = static_cast<const std::uint8_t*>(expected);
        for (std::size_t i = 0; i < size; ++i)
            if (m_bytes[m_pos + i] != e[i]) return false;
        m_pos += size;
        return true;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    std::string m_reason;
};

class ByteWriter {
public:
    template <std::integral T>
    void number(T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void text(const std::string& text) {
        number(static_cast<std::uint32_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }
    void raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
    }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace engine
