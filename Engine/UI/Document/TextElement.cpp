/*
 * Stores the text and gives the layout a size computed from its length alone, without a font.
 */
#include "Engine/UI/Document/TextElement.h"

namespace Engine::Document {

void TextElement::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        StyleStamp::Bump();
    }
}

Vector2 TextElement::MeasureContent() const {
    if (m_text.empty()) {
        return {0, 0};
    }
    // "Play" measures 4 * 8 = 32 by 20; an empty text takes no height either.
    return {CharacterWidth * static_cast<float>(m_text.size()), LineHeight};
}

} // namespace Engine::Document
