/*
 * Colours here are converted between four float channels, hex or named text, and
 * hue/saturation/value. Parsing runs through TryParseHtmlColor, which FromHexStringColor wraps
 * with a fallback colour; formatting goes through ChannelByte for each channel it prints. RGBToHSV
 * and HSVToRGB are a pair with hue measured in turns (0..1 for the full circle), and SetBrightness
 * goes through both. All functions work on copies or out parameters and hold no state.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/ColorExt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

namespace Tavrin::Core::Runtime {

Engine::Color ColorExt::With(Engine::Color c, Opt r, Opt g, Opt b, Opt a) {
    return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

// A factor left out counts as 1, so its channel passes through unchanged.
Engine::Color ColorExt::Mult(Engine::Color c, Opt r, Opt g, Opt b, Opt a) {
    return {c.r * r.value_or(1.0f), c.g * g.value_or(1.0f), c.b * b.value_or(1.0f), c.a * a.value_or(1.0f)};
}

Engine::Color ColorExt::Mult(Engine::Color c, float by, bool includeAlpha) {
    return {c.r * by, c.g * by, c.b * by, includeAlpha ? c.a * by : c.a};
}

// The hdr flag lets a brightness above 1 through: (0.5, 0.25, 0) at brightness 2 becomes (2, 1,
// 0). Greys and black have saturation 0 and come out as the grey of that brightness.
Engine::Color ColorExt::SetBrightness(Engine::Color c, float brightness) {
    float h = 0, s = 0, v = 0;
    RGBToHSV(c, h, s, v);
    Engine::Color out = HSVToRGB(h, s, brightness, true);
    out.a = 1.0f;
    return out;
}

int ColorExt::ChannelByte(float channel) {
    // NaN has to be caught first: clamp's comparisons are all false for it, and casting it to int
    // is undefined.
    if (std::isnan(channel)) {
        return 0;
    }
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    // 0.5 gives 127.5, a tie that goes to the even 128.
    return static_cast<int>(NumberConversions::RoundHalfEven(clamped * 255.0f));
}

std::string ColorExt::ToHexString(Engine::Color c, bool includeAlpha) {
    std::string out =
        fmt::format("#{:02X}{:02X}{:02X}", ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b));
    if (includeAlpha) {
        out += fmt::format("{:02X}", ChannelByte(c.a));
    }
    return out;
}

// One "#" is dropped before parsing, so the text meets the name table first and is read as hex
// only when no name matches.
Engine::Color ColorExt::FromHexStringColor(std::string_view text, Engine::Color defaultColor) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    Engine::Color parsed;
    // The parsed value is read only after success, since a failed parse leaves it unwritten.
    return TryParseHtmlColor(text, parsed) ? parsed : defaultColor;
}

namespace {

struct NamedColor {
    const char* name;
    unsigned rgb;
};
// The HTML colour names, plus orange.
constexpr std::array<NamedColor, 18> kNamed{{{"black", 0x000000},
                                             {"silver", 0xC0C0C0},
                                             {"gray", 0x808080},
                                             {"grey", 0x808080},
                                             {"white", 0xFFFFFF},
                                             {"maroon", 0x800000},
                                             {"red", 0xFF0000},
                                             {"purple", 0x800080},
                                             {"fuchsia", 0xFF00FF},
                                             {"green", 0x008000},
                                             {"lime", 0x00FF00},
                                             {"olive", 0x808000},
                                             {"yellow", 0xFFFF00},
                                             {"navy", 0x000080},
                                             {"blue", 0x0000FF},
                                             {"teal", 0x008080},
                                             {"aqua", 0x00FFFF},
                                             {"orange", 0xFFA500}}};

// Gives 0..15 for a hex digit of either case and -1 for anything else, which callers must test
// before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Going through unsigned char keeps tolower defined for negative chars.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

// Text with "#" is read as hex only; other text is tried as a name, then as bare hex. The out
// colour is written only when the result is true.
bool ColorExt::TryParseHtmlColor(std::string_view text, Engine::Color& color) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        const std::size_t n = text.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) {
            return false;
        }
        // Alpha starts at 255, so the 3- and 6-digit forms come out opaque.
        std::array<int, 4> bytes{0, 0, 0, 255};
        const bool shortForm = n <= 4;
        const std::size_t channels = shortForm ? n : n / 2;
        for (std::size_t i = 0; i < channels; ++i) {
            if (shortForm) {
                const int d = HexDigit(text[i]);
                if (d < 0) {
                    return false;
                }
                // Times 17 doubles the digit, as "#F80" stands for "#FF8800": 15 gives 255 and 8
                // gives 136 (0x88).
                bytes[i] = d * 17;
            } else {
                const int hi = HexDigit(text[2 * i]);
                const int lo = HexDigit(text[2 * i + 1]);
                if (hi < 0 || lo < 0) {
                    return false;
                }
                // "A5" gives 10 * 16 + 5 = 165.
                bytes[i] = hi * 16 + lo;
            }
        }
        color = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
        return true;
    }
    // The table is in lower case, so lowering a copy of the text makes names match in any case.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const NamedColor& named : kNamed) {
        if (lower == named.name) {
            // Red sits in the top byte: 0xFFA500 splits into 255, 165 and 0.
            color = {((named.rgb >> 16) & 0xFF) / 255.0f, ((named.rgb >> 8) & 0xFF) / 255.0f,
                     (named.rgb & 0xFF) / 255.0f, 1.0f};
            return true;
        }
    }
    // Hex digits without the leading "#".
    const std::string withHash = "#" + std::string(text);
    // The added "#" sends the second call into the hex branch, which always returns, so the
    // recursion is one level deep. The empty test must precede front(). "beige" starts with a hex
    // digit but is still refused for its five characters.
    return !text.empty() && HexDigit(text.front()) >= 0 && TryParseHtmlColor(withHash, color);
}

// Hue is found from which channel is largest, offset by the difference of the other two, in sixths
// of a turn. Channels above 1 are accepted and give a value above 1; alpha is ignored.
void ColorExt::RGBToHSV(Engine::Color c, float& h, float& s, float& v) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // With no spread between the channels there is no hue, and the divisions below would be by
    // zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    // Exact comparison works because max is a copy of one of the channels. On a tie red wins over
    // green and green over blue: yellow (1, 1, 0) gives 1, a hue of 1/6.
    if (max == c.r) {
        hue = (c.g - c.b) / delta;
    } else if (max == c.g) {
        hue = 2.0f + (c.b - c.r) / delta;
    } else {
        hue = 4.0f + (c.r - c.g) / delta;
    }
    hue /= 6.0f;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which
    // wraps to 0.917.
    if (hue < 0.0f) {
        hue += 1.0f;
    }
    h = hue;
}

// Splits the hue circle into six sectors; in each, one channel holds v, one holds the low p, and
// the third ramps along q or t. Hue 0.25 with s = v = 1 is sector 1 with f = 0.5, giving (0.5, 1,
// 0).
Engine::Color ColorExt::HSVToRGB(float h, float s, float v, bool hdr) {
    if (s <= 0.0f) {
        return {v, v, v, 1.0f};
    }
    // Taking the fraction wraps any finite hue into one turn: -0.25 acts as 0.75 and 1 as 0.
    const float h6 = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round up to a full turn, making h6 equal to 6; the modulo takes it
    // back to sector 0.
    const int sector = static_cast<int>(std::floor(h6)) % 6;
    const float f = h6 - std::floor(h6);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    Engine::Color out;
    switch (sector) {
    case 0:
        out = {v, t, p, 1};
        break;
    case 1:
        out = {q, v, p, 1};
        break;
    case 2:
        out = {p, v, t, 1};
        break;
    case 3:
        out = {p, q, v, 1};
        break;
    case 4:
        out = {t, p, v, 1};
        break;
    default:
        out = {v, p, q, 1};
        break;
    }
    if (!hdr) {
        out.r = std::clamp(out.r, 0.0f, 1.0f);
        out.g = std::clamp(out.g, 0.0f, 1.0f);
        out.b = std::clamp(out.b, 0.0f, 1.0f);
    }
    return out;
}

} // namespace Tavrin::Core::Runtime
