#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine {

// 64-bit FNV-1a: a small stable hash for fingerprints, such as the one that tells two runs apart.
// Not for tables fed by hostile input.
class Fnv1a {
public:
    static constexpr std::uint64_t Offset = 14695981039346656037ull;
    static constexpr std::uint64_t Prime = 1099511628211ull;

    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_value = (m_value ^ bytes[i]) * Prime;
        }
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    // Least significant byte first, so that the value is the same on every host.
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            m_value = (m_value ^ ((word >> (8 * i)) & 0xFFu)) * Prime;
        }
    }
    // By its bits: a pose that differs in its last bit gives another hash.
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }

    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = Offset;
};

} // namespace Engine
