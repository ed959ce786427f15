/*
 * Builds the switch and the foldable section on top of it. A Foldout keeps no open state of its
 * own: its toggle holds the value, and the toggle's signal drives both the content's display and
 * the Foldout's own signal.
 */
#include "Engine/UI/Document/Toggle.h"

namespace Engine::Document {

Toggle::Toggle() : Toggle(std::string()) {}

Toggle::Toggle(std::string label) : m_label(std::make_shared<Label>(std::move(label))) {
    m_label->SetName("Label");
    HierarchyAdd(m_label);
}

void Toggle::SetValue(bool value) {
    if (value == m_value) {
        return;
    }
    // Stored before the signal, so listeners that read Value() see the new state.
    m_value = value;
    valueChanged(value);
}

Foldout::Foldout()
    : m_toggle(std::make_shared<Toggle>()), m_content(std::make_shared<VisualElement>("Content")) {
    m_toggle->SetName("Toggle");
    HierarchyAdd(m_toggle);
    HierarchyAdd(m_content);
    // Starts open without raising an event.
    m_toggle->SetValueWithoutNotify(true);
    m_toggle->valueChanged.Connect([this](bool open) {
        // The content is switched first, so listeners find it already shown or hidden.
        Apply(open);
        valueChanged(open);
    });
}

void Foldout::Apply(bool open) {
    m_content->Style().SetDisplay(open ? DisplayStyle::Flex : DisplayStyle::None);
}

} // namespace Engine::Document
