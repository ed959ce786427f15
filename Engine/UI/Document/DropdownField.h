#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Document/TextElement.h"

namespace Engine::Document {

// A labelled choice among texts. Headless there is no pop-up: code or tests pick an index.
class DropdownField : public VisualElement {
public:
    DropdownField();
    explicit DropdownField(std::string label);

    const std::vector<std::string>& Choices() const { return m_choices; }
    void SetChoices(std::vector<std::string> choices) { m_choices = std::move(choices); }
    int Index() const { return m_index; }
    // The chosen text, empty when the index is outside the choices.
    std::string Value() const;
    // Chooses an index (-1 for none) and reports it when it changed.
    void SetIndex(int index);
    void SetIndexWithoutNotify(int index) { m_index = index; }
    const std::string& Text() const { return m_label->Text(); }

    // The new index.
    Signal<int> indexChanged;

private:
    std::shared_ptr<Label> m_label;
    std::vector<std::string> m_choices;
    int m_index = -1;
};

} // namespace Engine::Document
