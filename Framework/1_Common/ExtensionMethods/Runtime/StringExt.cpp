/*
 * Wraps text in rich-text tags for weight, slant, size and colour. The named colours pass a fixed
 * Engine::Color to the colour overload, which turns it into hex text and hands that to the
 * overload writing the tag. Nothing is escaped, so tags already inside the text stay active and
 * calls can be nested.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/StringExt.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "Framework/1_Common/ExtensionMethods/Runtime/ColorExt.h"

namespace Tavrin::Core::Runtime {

std::string StringExt::Bold(std::string_view s) {
    // The text is a format argument, not part of the pattern, so braces in it are copied
    // literally.
    return fmt::format("<b>{0}</b>", s);
}

std::string StringExt::Italic(std::string_view s) {
    return fmt::format("<i>{0}</i>", s);
}

std::string StringExt::Size(std::string_view s, int size) {
    return fmt::format("<size={0}>{1}</size>", size, s);
}

std::string StringExt::Color(std::string_view s, std::string_view colorText) {
    return fmt::format("<color={0}>{1}</color>", colorText, s);
}

std::string StringExt::Color(std::string_view s, Engine::Color color) {
    std::string hex = ColorExt::ToHexString(color, false);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return Color(s, hex);
}

std::string StringExt::Green(std::string_view s) {
    return Color(s, Engine::Color(0, 1, 0));
}
std::string StringExt::Red(std::string_view s) {
    return Color(s, Engine::Color(1, 0, 0));
}
std::string StringExt::Blue(std::string_view s) {
    return Color(s, Engine::Color(0, 0, 1));
}
std::string StringExt::Yellow(std::string_view s) {
    // The fractions are 235/255 and 4/255, a slightly warm yellow rather than pure (1, 1, 0).
    return Color(s, Engine::Color(1, 0.92156863f, 0.015686275f));
}
std::string StringExt::Magenta(std::string_view s) {
    return Color(s, Engine::Color(1, 0, 1));
}
std::string StringExt::Orange(std::string_view s) {
    return Color(s, Engine::Color(1, 0.5f, 0));
}
std::string StringExt::Cyan(std::string_view s) {
    return Color(s, Engine::Color(0, 1, 1));
}

} // namespace Tavrin::Core::Runtime
