/*
 * Builds binary test streams by hand and prints them as hex text. Each call on Bytes appends to
 * one buffer and returns the same object, so the order of the chained calls is the order of the
 * bytes. Copy the result of a chain that begins with a temporary; a reference to it would dangle.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace NrbfTests {

// Spells a stream out field by field, as the format lays it down.
class Bytes {
public:
    Bytes& u8(std::uint8_t v) {
        m_b.push_back(v);
        return *this;
    }
    // Copies the value's bytes in the host's order, so the streams are little-endian on a
    // little-endian host. T must be trivially copyable.
    template <typename T>
    Bytes& raw(T v) {
        auto n = m_b.size();
        m_b.resize(n + sizeof(T));
        std::memcpy(m_b.data() + n, &v, sizeof(T));
        return *this;
    }
    Bytes& i32(std::int32_t v) { return raw(v); }
    // A length-prefixed UTF-8 string.
    Bytes& str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes ac
        // 02.
        while (n >= 0x80) {
            m_b.push_back(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        m_b.push_back(static_cast<std::uint8_t>(n));
        m_b.insert(m_b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& header(std::int32_t rootId) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).str(name); }
    Bytes& end() { return u8(11); }
    Bytes& append(const Bytes& other) {
        m_b.insert(m_b.end(), other.m_b.begin(), other.m_b.end());
        return *this;
    }
    const std::vector<std::uint8_t>& data() const { return m_b; }
    operator const std::vector<std::uint8_t>&() const { return m_b; }
    std::size_t size() const { return m_b.size(); }

private:
    std::vector<std::uint8_t> m_b;
};

// Bytes 5 and 255 give "05 ff"; an empty buffer gives an empty string.
inline std::string Hex(const std::vector<std::uint8_t>& b) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i) {
            s += ' ';
        }
        s += d[b[i] >> 4];
        s += d[b[i] & 15];
    }
    return s;
}

} // namespace NrbfTests
