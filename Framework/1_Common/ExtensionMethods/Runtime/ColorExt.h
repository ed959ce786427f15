#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Tavrin::Core::Runtime {

// Colour helpers over four float channels.
struct ColorExt {
    using Opt = std::optional<float>;

    static Engine::Color With(Engine::Color c, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {});
    static Engine::Color Mult(Engine::Color c, Opt r = {}, Opt g = {}, Opt b = {}, Opt a = {});
    static Engine::Color Mult(Engine::Color c, float by, bool includeAlpha);
    // Hue and saturation kept, value set (not limited to 1), alpha 1.
    static Engine::Color SetBrightness(Engine::Color c, float brightness);
    static Engine::Color Invert(Engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
    // "#RRGGBB[AA]", upper case; channels limited to 0..1 (NaN as 0), × 255, halves to even.
    static std::string ToHexString(Engine::Color c, bool includeAlpha);
    // A leading "#" is optional; "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or an HTML colour name.
    static Engine::Color FromHexStringColor(std::string_view text, Engine::Color defaultColor);
    static bool TryParseHtmlColor(std::string_view text, Engine::Color& color);

    // A channel as its 0..255 byte.
    static int ChannelByte(float channel);
    static void RGBToHSV(Engine::Color c, float& h, float& s, float& v);
    static Engine::Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

} // namespace Tavrin::Core::Runtime
