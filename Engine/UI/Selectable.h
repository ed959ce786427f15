#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Graphic;
class RectTransform;
template <typename T>
class TypeBuilder;

// Tints of a selectable's target graphic per state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// A control a player can use. It answers to the pointer only while it and every canvas group above
// it are interactable.
class Selectable : public Component, public IPointerListener {
public:
    static void Reflect(TypeBuilder<Selectable>& type);

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool i);
    // Interactable here and through the canvas groups above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { m_targetGraphic.Reset(g); }
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& c) { m_colors = c; }
    SelectionState State() const;

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;

    void OnEnable() override { ApplyTint(); }
    void OnLateUpdate() override { ApplyTint(); }

protected:
    void ApplyTint();
    bool m_pressed = false;
    bool m_hovered = false;

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
};

class Button : public Selectable {
public:
    static void Reflect(TypeBuilder<Button>& type);

    // Raised on a click.
    Signal<> onClick;
    // Clicks the button as a player would; false (nothing raised) when it is not interactable or
    // not active.
    bool Click();

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    static void Reflect(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* g);
    // The checkmark: shown (fade alpha 1) while on, hidden while off.
    Graphic* Checkmark() const { return m_graphic.Get(); }
    void SetCheckmark(Graphic* g) { m_graphic.Reset(g); }

    Signal<bool> onValueChanged;
    // Flips the toggle as a click would; false when not interactable.
    bool Click();

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

// At most one toggle of a group is on; with switch-off allowed, none may be.
class ToggleGroup : public Component {
public:
    static void Reflect(TypeBuilder<ToggleGroup>& type);
    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool a) { m_allowSwitchOff = a; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t, bool notify);

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle and a handle whose anchors
// follow the normalised value, and set by dragging along the slider.
class Slider : public Selectable {
public:
    static void Reflect(TypeBuilder<Slider>& type);

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool w);
    float Value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    SliderDirection Direction() const { return m_direction; }
    void SetDirection(SliderDirection d);
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* r);

    Signal<float> onValueChanged;

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};

} // namespace Engine
