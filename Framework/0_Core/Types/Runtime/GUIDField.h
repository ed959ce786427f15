#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Core::Runtime {

namespace Detail {
// Decodes one UTF-8 scalar at s[i] (advancing i); malformed input yields U+FFFD.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
            i = j;
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    i = j;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0xFFFD;
    }
    return cp;
}

struct StringHasher {
    std::uint32_t h1 = 5381, h2 = 5381;
    std::size_t position = 0;
    bool stopped = false;
    constexpr void Unit(std::uint32_t unit) {
        if (stopped || unit == 0) {
            stopped = true;
            return;
        }
        if (position % 2 == 0) {
            h1 = (h1 * 33u) ^ unit;
        } else {
            h2 = (h2 * 33u) ^ unit;
        }
        ++position;
    }
    constexpr std::int32_t Result() const { return static_cast<std::int32_t>(h1 + h2 * 1566083941u); }
};
} // namespace Detail

// The fixed 32-bit hash of a text over its UTF-16 code units. Generated model interfaces and stored
// data hold these values, so the function must never change.
constexpr std::int32_t StringHash(std::u16string_view text) {
    Detail::StringHasher h;
    for (char16_t c : text) {
        h.Unit(c);
        if (h.stopped) {
            break;
        }
    }
    return h.Result();
}
// The same hash of UTF-8 text (decoded to UTF-16 first).
constexpr std::int32_t StringHash(std::string_view utf8) {
    Detail::StringHasher h;
    for (std::size_t i = 0; i < utf8.size() && !h.stopped;) {
        const char32_t cp = Detail::DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            h.Unit(0xD800 + ((cp - 0x10000) >> 10));
            h.Unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            h.Unit(cp);
        }
    }
    return h.Result();
}

// Identifier of data-model members, items, scenes and other authored records: a generated GUID or,
// when chosen by the author, a user-defined id. Its hash is the key members are looked up by.
class GUIDField {
public:
    GUIDField() = default;
    explicit GUIDField(std::string guid, std::string userDefinedId = {}, bool usingUserDefinedId = false)
        : _guid(std::move(guid)), _userDefinedId(std::move(userDefinedId)),
          _usingUserDefinedId(usingUserDefinedId) {}

    // A fresh GUID, user id "NO_ID", the GUID active.
    static GUIDField Default();
    // 36 lower-case hexadecimal characters in 8-4-4-4-12 groups.
    static std::string NewGUID();

    static constexpr std::int32_t StringToHash(std::string_view text) { return StringHash(text); }
    static constexpr std::int32_t StringToHash(const char* text) {
        if (!text) {
            throw Engine::ArgumentNullError("s");
        }
        return StringHash(std::string_view(text));
    }

    const std::string& Value() const { return _usingUserDefinedId ? _userDefinedId : _guid; }
    const std::string& ToString() const { return Value(); }
    operator const std::string&() const { return Value(); }
    std::int32_t GetHashCode() const { return StringHash(Value()); }

    void SetUserDefinedID(std::string id) {
        _userDefinedId = std::move(id);
        _usingUserDefinedId = true;
    }
    // Fills an empty user id with "NO_ID" and an empty GUID with a new one.
    void Validate();

    const std::string& Guid() const { return _guid; }
    const std::string& UserDefinedId() const { return _userDefinedId; }
    bool UsingUserDefinedId() const { return _usingUserDefinedId; }

    friend bool operator==(const GUIDField&, const GUIDField&) = default;

    static void Reflect(Engine::TypeBuilder<GUIDField>& type);

private:
    std::string _guid;
    std::string _userDefinedId;
    bool _usingUserDefinedId = false;
};

} // namespace Tavrin::Core::Runtime
