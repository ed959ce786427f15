/*
 * Turns style text into typed values and stores them on an element's inline style. SetFromText
 * picks a parser by property name and goes through the setters, so the layout stamp rises only
 * when a value really changes. Text that cannot be read leaves the earlier value in place and
 * gives false.
 */
#include "Engine/UI/Document/Style.h"

#include <charconv>
#include <cmath>

namespace Engine::Document {

namespace {
// Strips spaces and tabs only; a line break stays and makes the parsers that follow refuse the
// text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<float> ParseNumber(std::string_view text) {
    text = Trim(text);
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one finite number: "12abc" stops early at "a", and "inf" or "nan"
    // parse but are refused here.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}
} // namespace

// The unit is cut off before the number is read, and ParseNumber trims again, so "50 %" gives 50
// percent. A bare "12" is in pixels, while "12em" fails because "em" is left over.
std::optional<Length> Length::Parse(std::string_view text) {
    text = Trim(text);
    LengthUnit unit = LengthUnit::Pixel;
    if (text.ends_with('%')) {
        unit = LengthUnit::Percent;
        text.remove_suffix(1);
    } else if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    auto v = ParseNumber(text);
    if (!v) {
        return std::nullopt;
    }
    return Length{*v, unit};
}

// Keywords must match in lower case; empty or other text gives nothing, which callers must tell
// apart from a valid None.
std::optional<DisplayStyle> ParseDisplay(std::string_view text) {
    text = Trim(text);
    if (text == "flex") {
        return DisplayStyle::Flex;
    }
    if (text == "none") {
        return DisplayStyle::None;
    }
    return std::nullopt;
}

std::optional<Visibility> ParseVisibility(std::string_view text) {
    text = Trim(text);
    if (text == "visible") {
        return Visibility::Visible;
    }
    if (text == "hidden") {
        return Visibility::Hidden;
    }
    return std::nullopt;
}

bool InlineStyle::SetFromText(std::string_view property, std::string_view value) {
    // Both helpers take the setter as a member pointer and call it only after a successful parse;
    // passing on an empty result would clear the property instead.
    auto length = [&](void (InlineStyle::*set)(std::optional<Length>)) {
        auto v = Length::Parse(value);
        if (v) {
            (this->*set)(v);
        }
        return v.has_value();
    };
    auto number = [&](void (InlineStyle::*set)(std::optional<float>)) {
        auto v = ParseNumber(value);
        if (v) {
            (this->*set)(v);
        }
        return v.has_value();
    };
    // Property names are compared exactly, without trimming or case folding.
    if (property == "left") {
        return length(&InlineStyle::SetLeft);
    }
    if (property == "top") {
        return length(&InlineStyle::SetTop);
    }
    if (property == "width") {
        return length(&InlineStyle::SetWidth);
    }
    if (property == "height") {
        return length(&InlineStyle::SetHeight);
    }
    if (property == "flex-grow") {
        return number(&InlineStyle::SetFlexGrow);
    }
    if (property == "flex-shrink") {
        return number(&InlineStyle::SetFlexShrink);
    }
    if (property == "display") {
        auto v = ParseDisplay(value);
        if (v) {
            SetDisplay(v);
        }
        return v.has_value();
    }
    if (property == "visibility") {
        auto v = ParseVisibility(value);
        if (v) {
            SetVisibility(v);
        }
        return v.has_value();
    }
    const std::string_view v = Trim(value);
    // A known property with another keyword, such as "row-reverse", falls through to the final
    // false.
    if (property == "flex-direction" && (v == "row" || v == "column")) {
        SetDirection(v == "row" ? FlexDirection::Row : FlexDirection::Column);
        return true;
    }
    if (property == "position" && (v == "relative" || v == "absolute")) {
        SetPosition(v == "absolute" ? Position::Absolute : Position::Relative);
        return true;
    }
    return false;
}

} // namespace Engine::Document
