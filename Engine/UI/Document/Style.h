#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Document {

enum class DisplayStyle { Flex, None };
enum class Visibility { Visible, Hidden };
enum class PickingMode { Position, Ignore };
enum class FlexDirection { Column, Row };
enum class Position { Relative, Absolute };

enum class LengthUnit { Pixel, Percent };

// A size or offset in pixels or in percent of the parent's size.
struct Length {
    float value = 0;
    LengthUnit unit = LengthUnit::Pixel;

    static Length Pixels(float v) { return {v, LengthUnit::Pixel}; }
    static Length Percent(float v) { return {v, LengthUnit::Percent}; }
    float Resolve(float parentSize) const {
        return unit == LengthUnit::Percent ? parentSize * value / 100 : value;
    }
    friend bool operator==(const Length&, const Length&) = default;

    // "12", "12px" or "50%"; nothing for anything else.
    static std::optional<Length> Parse(std::string_view text);
};

// Every change to anything the layout or the style resolution reads bumps this stamp, so a document
// lays itself out again only after something changed.
class StyleStamp {
public:
    static std::uint64_t Current() { return s_stamp; }
    static void Bump() { ++s_stamp; }

private:
    inline static std::uint64_t s_stamp = 1;
};

// The styles set on one element in code or in its document; unset ones come from the style sheets or
// the defaults.
class InlineStyle {
public:
    const std::optional<Length>& Left() const { return m_left; }
    const std::optional<Length>& Top() const { return m_top; }
    const std::optional<Length>& Width() const { return m_width; }
    const std::optional<Length>& Height() const { return m_height; }
    const std::optional<float>& FlexGrow() const { return m_flexGrow; }
    const std::optional<float>& FlexShrink() const { return m_flexShrink; }
    const std::optional<DisplayStyle>& Display() const { return m_display; }
    const std::optional<Visibility>& GetVisibility() const { return m_visibility; }
    const std::optional<FlexDirection>& Direction() const { return m_direction; }
    const std::optional<Position>& GetPosition() const { return m_position; }

    void SetLeft(std::optional<Length> v) { Set(m_left, v); }
    void SetTop(std::optional<Length> v) { Set(m_top, v); }
    void SetWidth(std::optional<Length> v) { Set(m_width, v); }
    void SetHeight(std::optional<Length> v) { Set(m_height, v); }
    void SetFlexGrow(std::optional<float> v) { Set(m_flexGrow, v); }
    void SetFlexShrink(std::optional<float> v) { Set(m_flexShrink, v); }
    void SetDisplay(std::optional<DisplayStyle> v) { Set(m_display, v); }
    void SetVisibility(std::optional<Visibility> v) { Set(m_visibility, v); }
    void SetDirection(std::optional<FlexDirection> v) { Set(m_direction, v); }
    void SetPosition(std::optional<Position> v) { Set(m_position, v); }

    // Sets one property from its document text ("left", "width", "flex-grow", "display", ...); false
    // for an unknown property or a value it cannot read.
    bool SetFromText(std::string_view property, std::string_view value);

private:
    template <typename T>
    static void Set(std::optional<T>& field, const std::optional<T>& value) {
        if (field != value) {
            field = value;
            StyleStamp::Bump();
        }
    }

    std::optional<Length> m_left, m_top, m_width, m_height;
    std::optional<float> m_flexGrow, m_flexShrink;
    std::optional<DisplayStyle> m_display;
    std::optional<Visibility> m_visibility;
    std::optional<FlexDirection> m_direction;
    std::optional<Position> m_position;
};

// Keyword values as the documents and the style sheets write them.
std::optional<DisplayStyle> ParseDisplay(std::string_view text);
std::optional<Visibility> ParseVisibility(std::string_view text);

} // namespace Engine::Document
