#pragma once

#include <string>

#include "Engine/UI/Document/TextElement.h"

namespace Engine::Document {

// A labelled on/off switch; a click flips it and reports the new value.
class Toggle : public VisualElement {
public:
    Toggle();
    explicit Toggle(std::string label);

    bool Value() const { return m_value; }
    void SetValue(bool value);
    void SetValueWithoutNotify(bool value) { m_value = value; }
    const std::string& Text() const { return m_label->Text(); }
    void SetText(std::string text) { m_label->SetText(std::move(text)); }
    Label& LabelElement() { return *m_label; }

    // The new value.
    Signal<bool> valueChanged;

protected:
    void HandleClick() override { SetValue(!m_value); }

private:
    std::shared_ptr<Label> m_label;
    bool m_value = false;
};

// A titled section whose content can be folded away; open shows the content.
class Foldout : public VisualElement {
public:
    Foldout();

    VisualElement* ContentContainer() override { return m_content.get(); }
    bool Value() const { return m_toggle->Value(); }
    void SetValue(bool open) { m_toggle->SetValue(open); }
    const std::string& Text() const { return m_toggle->Text(); }
    void SetText(std::string text) { m_toggle->SetText(std::move(text)); }
    Toggle& Header() { return *m_toggle; }

    Signal<bool> valueChanged;

private:
    void Apply(bool open);

    std::shared_ptr<Toggle> m_toggle;
    std::shared_ptr<VisualElement> m_content;
};

} // namespace Engine::Document
