/*
 * Builds the field around a label child and looks the chosen text up by index on each request.
 */
#include "Engine/UI/Document/DropdownField.h"

namespace Engine::Document {

DropdownField::DropdownField() : DropdownField(std::string()) {}

DropdownField::DropdownField(std::string label) : m_label(std::make_shared<Label>(std::move(label))) {
    m_label->SetName("Label");
    HierarchyAdd(m_label);
}

std::string DropdownField::Value() const {
    if (m_index < 0 || m_index >= static_cast<int>(m_choices.size())) {
        return {};
    }
    return m_choices[static_cast<std::size_t>(m_index)];
}

// The index is stored unchecked: one outside the choices is still reported, and the value is then
// empty.
void DropdownField::SetIndex(int index) {
    if (index == m_index) {
        return;
    }
    m_index = index;
    indexChanged(index);
}

} // namespace Engine::Document
