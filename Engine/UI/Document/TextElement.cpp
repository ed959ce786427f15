#include "Engine/UI/Document/TextElement.h"

namespace Engine::Document {

void TextElement::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        StyleStamp::Bump();
    }
}

float TextElement::MeasureTextWidth(std::string_view text, float fontSize) {
    std::size_t characters = 0;
    for (char c : text) {
        // Continuation bytes of UTF-8 sequences are not characters of their own.
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return static_cast<float>(characters) * fontSize * (CharacterWidth / LineHeight);
}

Vector2 TextElement::MeasureContent() const {
    if (m_text.empty()) {
        return {0, 0};
    }
    return {CharacterWidth * static_cast<float>(m_text.size()), LineHeight};
}

} // namespace Engine::Document
