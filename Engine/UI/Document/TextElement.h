#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/UI/Document/VisualElement.h"

namespace Engine::Document {

// An element that shows a text. Headless, a text measures 8 pixels per character and 20 pixels high.
class TextElement : public VisualElement {
public:
    static constexpr float CharacterWidth = 8;
    static constexpr float LineHeight = 20;

    TextElement() = default;
    explicit TextElement(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

protected:
    Vector2 MeasureContent() const override;

private:
    std::string m_text;
};

class Label : public TextElement {
public:
    using TextElement::TextElement;
};

// A clickable text; its clicked event is raised when a press and a release land on it.
class Button : public TextElement {
public:
    Button() = default;
    explicit Button(std::string text) : TextElement(std::move(text)) {}
};

// An image with a tint; the picture itself is named for a drawing backend.
class Image : public VisualElement {
public:
    const std::string& Source() const { return m_source; }
    void SetSource(std::string source) { m_source = std::move(source); }
    const Color& TintColor() const { return m_tint; }
    void SetTintColor(const Color& tint) { m_tint = tint; }

private:
    std::string m_source;
    Color m_tint{1, 1, 1, 1};
};

} // namespace Engine::Document
