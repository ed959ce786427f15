/*
 * Declares stateless helpers that test text for emptiness and wrap it in rich-text tags. Inputs
 * are taken as views and only read during the call, while results own their storage. A colour can
 * be given as ready tag text or as an Engine::Color.
 */
#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Tavrin::Core::Runtime {

// Rich-text markup; every operation returns a new string.
struct StringExt {
    // The pointer is tested before it is read, so null counts as empty. A bare nullptr fits both
    // pointer overloads and does not compile; pass a typed pointer.
    static bool IsNullOrEmpty(const char* s) { return !s || !*s; }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
    static bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }

    static std::string Bold(std::string_view s);
    static std::string Italic(std::string_view s);
    static std::string Size(std::string_view s, int size);
    static std::string Color(std::string_view s, std::string_view colorText);
    // "#rrggbb" in lower case, no alpha.
    static std::string Color(std::string_view s, Engine::Color color);
    static std::string Green(std::string_view s);
    static std::string Red(std::string_view s);
    static std::string Blue(std::string_view s);
    static std::string Yellow(std::string_view s);
    static std::string Magenta(std::string_view s);
    static std::string Orange(std::string_view s);
    static std::string Cyan(std::string_view s);
};

} // namespace Tavrin::Core::Runtime
