/*
 * Implements the interactive controls: a base that turns pointer events into a tint, and a button,
 * a toggle with optional groups, and a slider built on it. Derived controls handle the events that
 * carry their own meaning and pass the rest to Selectable::OnPointer, which tracks hover and press
 * and applies the color. A toggle and its group work in both directions: the toggle registers and
 * announces that it is on, and the group switches the others off. The slider keeps a clamped value
 * and shows it through the anchors of its fill and handle.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>
#include <cmath>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

ENGINE_REFLECT(ColorBlock) {
    type.Name("Engine.ColorBlock")
        .Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("disabled", &ColorBlock::disabled);
}
ENGINE_REFLECT(SliderDirection) {
    type.Name("Engine.SliderDirection")
        .Value("LeftToRight", SliderDirection::LeftToRight)
        .Value("RightToLeft", SliderDirection::RightToLeft)
        .Value("BottomToTop", SliderDirection::BottomToTop)
        .Value("TopToBottom", SliderDirection::TopToBottom);
}

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    // Hover and press are not registered, only the settings.
    type.Name("Engine.Selectable")
        .Module("Engine")
        .Base<Component>()
        .Field("interactable", &Selectable::m_interactable)
        .Field("targetGraphic", &Selectable::m_targetGraphic)
        .Field("colors", &Selectable::m_colors);
}
ENGINE_REFLECT_MEMBER(Selectable);

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Name("Engine.Button").Module("Engine").Base<Selectable>();
}
ENGINE_REFLECT_MEMBER(Button);

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Name("Engine.Toggle")
        .Module("Engine")
        .Base<Selectable>()
        .Field("isOn", &Toggle::m_isOn)
        .Field("group", &Toggle::m_group)
        .Field("graphic", &Toggle::m_graphic);
}
ENGINE_REFLECT_MEMBER(Toggle);

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& type) {
    type.Name("Engine.ToggleGroup")
        .Module("Engine")
        .Base<Component>()
        .Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}
ENGINE_REFLECT_MEMBER(ToggleGroup);

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Name("Engine.Slider")
        .Module("Engine")
        .Base<Selectable>()
        .Field("minValue", &Slider::m_min)
        .Field("maxValue", &Slider::m_max)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("direction", &Slider::m_direction)
        .Field("fillRect", &Slider::m_fillRect)
        .Field("handleRect", &Slider::m_handleRect);
}
ENGINE_REFLECT_MEMBER(Slider);

// Selectable

void Selectable::SetInteractable(bool i) {
    m_interactable = i;
    if (!i) {
        // A press held at this moment is dropped, so enabling the control again does not show it
        // as pressed.
        m_pressed = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    // The control's own flag is not enough: it must also be active and enabled, and the canvas
    // groups that apply to its object must allow interaction.
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Owner());
}

// The order sets the priority: Disabled hides a press, and a press hides hover. A control pressed
// and then left by the pointer therefore stays Pressed until Up.
SelectionState Selectable::State() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (m_pressed) {
        return SelectionState::Pressed;
    }
    return m_hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ApplyTint() {
    Graphic* g = m_targetGraphic.Get();
    if (!g) {
        return;
    }
    switch (State()) {
    case SelectionState::Normal:
        g->SetTint(m_colors.normal);
        break;
    case SelectionState::Highlighted:
        g->SetTint(m_colors.highlighted);
        break;
    case SelectionState::Pressed:
        g->SetTint(m_colors.pressed);
        break;
    case SelectionState::Disabled:
        g->SetTint(m_colors.disabled);
        break;
    }
}

bool Selectable::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::Enter || type == PointerEventType::Exit ||
           type == PointerEventType::Down || type == PointerEventType::Up;
}

void Selectable::OnPointer(PointerEventType type, PointerEventData&) {
    switch (type) {
    case PointerEventType::Enter:
        // Hover is recorded even while the control is disabled, so it can show as Highlighted as
        // soon as it is enabled and tinted again.
        m_hovered = true;
        break;
    case PointerEventType::Exit:
        m_hovered = false;
        break;
    case PointerEventType::Down:
        // Only an interactable control can become pressed, while Up clears the press in any state.
        m_pressed = IsInteractable();
        break;
    case PointerEventType::Up:
        m_pressed = false;
        break;
    default:
        break;
    }
    ApplyTint();
}

// Button

bool Button::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::Click || Selectable::TakesPointer(type);
}

void Button::OnPointer(PointerEventType type, PointerEventData& data) {
    if (type == PointerEventType::Click) {
        // Click changes neither hover nor press, so the base handler is not needed for it.
        Click();
        return;
    }
    Selectable::OnPointer(type, data);
}

// Returns whether the click was accepted; a control that is not interactable raises no onClick.
bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    onClick();
    return true;
}

// Toggle

bool Toggle::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::Click || Selectable::TakesPointer(type);
}

void Toggle::OnPointer(PointerEventType type, PointerEventData& data) {
    if (type == PointerEventType::Click) {
        Click();
        return;
    }
    Selectable::OnPointer(type, data);
}

bool Toggle::Click() {
    if (!IsInteractable()) {
        return false;
    }
    // The group may refuse to switch the toggle off, so true from this method means the click was
    // accepted, not that the state changed.
    SetIsOn(!m_isOn);
    return true;
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = m_group.Get()) {
        // Must happen before m_group is replaced, or the old group would keep this toggle in its
        // list.
        old->Unregister(this);
    }
    m_group.Reset(g);
    // A toggle that is not active only stores the group; OnEnable registers it later.
    if (g && IsActiveAndEnabled()) {
        g->Register(this);
        if (m_isOn) {
            g->NotifyOn(this, true);
        }
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = m_group.Get()) {
        g->Register(this);
        if (m_isOn) {
            // Silent, unlike joining through SetGroup. If several toggles of a group start
            // switched on, the one enabled last stays on and the others go off without a signal.
            g->NotifyOn(this, false);
        }
    }
    ShowCheckmark();
    Selectable::OnEnable();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.Get()) {
        g->Unregister(this);
    }
}

// Stores the state first and then lets the group correct it. When the only toggle that is on is
// switched off in a group that forbids this, AnyTogglesOn finds none, the toggle goes back on, and
// no signal is raised because the state equals the one before. The group has a say only while both
// it and the toggle are active and enabled.
void Toggle::Set(bool on, bool notify) {
    const bool before = m_isOn;
    m_isOn = on;
    ToggleGroup* g = m_group.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (m_isOn || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            m_isOn = true;
            g->NotifyOn(this, notify);
        }
    }
    ShowCheckmark();
    if (notify && m_isOn != before) {
        // Comes after the group has switched the others off, so listeners see the final state of
        // the group.
        onValueChanged(m_isOn);
    }
}

void Toggle::ShowCheckmark() {
    if (Graphic* g = m_graphic.Get()) {
        g->SetFadeAlpha(m_isOn ? 1.0f : 0.0f);
    }
}

void ToggleGroup::Register(Toggle* t) {
    // Both SetGroup and OnEnable register, so a toggle already in the list is not added twice.
    for (auto& r : m_toggles) {
        if (r.Get() == t) {
            return;
        }
    }
    m_toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also sweeps out references that no longer lead to a toggle.
    std::erase_if(m_toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    for (auto& r : m_toggles) {
        Toggle* t = r.Get();
        if (t && t != on && t->m_isOn) {
            // Written directly instead of through Set, which would bring the group's rule into
            // play again for each toggle.
            t->m_isOn = false;
            t->ShowCheckmark();
            if (notify) {
                t->onValueChanged(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& r) { return r && r->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : m_toggles) {
        if (r && r->IsOn()) {
            out.push_back(r.Get());
        }
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = m_allowSwitchOff;
    // Lifted for the duration of the loop; otherwise the last toggle to go off would switch itself
    // back on. The setting is restored at the end.
    m_allowSwitchOff = true;
    // Works on a copy, so listeners that add or remove toggles do not disturb the loop.
    auto toggles = m_toggles;
    for (auto& r : toggles) {
        if (Toggle* t = r.Get()) {
            t->Set(false, notify);
        }
    }
    m_allowSwitchOff = allow;
}

// Slider

float Slider::Clamp(float v) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first.
    float c = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_wholeNumbers) {
        c = std::round(c);
    }
    return c;
}

float Slider::Value() const {
    // Clamps again on reading, because the registered fields can hold a value outside the limits
    // until OnEnable or Set corrects it.
    return Clamp(m_value);
}

void Slider::SetMinValue(float v) {
    m_min = v;
    // Passes the old value through the new limits, here and in the next two setters: with a value
    // of 8, lowering the maximum from 10 to 5 stores 5 and raises onValueChanged.
    Set(m_value, true);
}

void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool w) {
    m_wholeNumbers = w;
    Set(m_value, true);
}

void Slider::SetDirection(SliderDirection d) {
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    m_fillRect.Reset(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    m_handleRect.Reset(r);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero.
    if (m_max == m_min) {
        return 0;
    }
    // Holds for reversed limits too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((Value() - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    // For limits 10 and 20, 0.25 passes 12.5 on to SetValue.
    SetValue(m_min + (m_max - m_min) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    const float before = m_value;
    m_value = Clamp(v);
    // Runs even when the value is unchanged, since new limits move the fill: 5 is half of 0 to 10
    // but a quarter of 0 to 20. It also comes before the signal, so listeners find the visuals up
    // to date.
    UpdateVisuals();
    if (notify && m_value != before) {
        onValueChanged(m_value);
    }
}

void Slider::OnEnable() {
    // Corrects a value outside the limits without raising onValueChanged.
    m_value = Clamp(m_value);
    UpdateVisuals();
    Selectable::OnEnable();
}

void Slider::UpdateVisuals() {
    const int axis =
        m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reversed =
        m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    const float n = NormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        // Reads the current anchors so that those across the slider's axis are kept. At 0.25 the
        // fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        Vector2 mn = fill->AnchorMin(), mx = fill->AnchorMax();
        if (reversed) {
            mn[axis] = 1 - n;
            mx[axis] = 1;
        } else {
            mn[axis] = 0;
            mx[axis] = n;
        }
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 mn = handle->AnchorMin(), mx = handle->AnchorMax();
        // Both anchors meet in one point, so the handle keeps its own size along the axis and only
        // moves.
        mn[axis] = mx[axis] = reversed ? 1 - n : n;
        handle->SetAnchors(mn, mx);
    }
}

bool Slider::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           Selectable::TakesPointer(type);
}

void Slider::OnPointer(PointerEventType type, PointerEventData& data) {
    if (type == PointerEventType::BeginDrag) {
        // Nothing to do: Down has already set the value, and the Drag events that follow update
        // it.
        return;
    }
    if (type == PointerEventType::Down || type == PointerEventType::Drag) {
        if (IsInteractable()) {
            SetFromPointer(data);
        }
    }
    // The base has no use for Drag. Down continues to it after setting the value, so the pressed
    // tint is still applied.
    if (type != PointerEventType::Drag) {
        Selectable::OnPointer(type, data);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    RectTransform* area = nullptr;
    if (RectTransform* fill = m_fillRect.Get()) {
        // The fill's anchors are fractions of its parent, so measuring the pointer against that
        // same rectangle makes the fill end under the pointer. Without a fill, or when its parent
        // has no rectangle, the slider's own is used.
        area = fill->ParentRect();
    }
    if (!area) {
        area = GetComponent<RectTransform>();
    }
    if (!area) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, data.eventCamera,
                                                                  local)) {
        return;
    }
    const Engine::Rect r = area->LocalRect();
    const int axis =
        m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reversed =
        m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    const float start = axis == 0 ? r.x : r.y;
    const float size = axis == 0 ? r.width : r.height;
    // An area without extent has no position to read and would divide by zero.
    if (size <= 0) {
        return;
    }
    // With an area 200 wide and pivot 0.5 the start is -100, so a pointer at 50 gives 150 / 200 =
    // 0.75, or 0.25 when reversed. Clamping lets a drag beyond the end hold the slider at its
    // limit.
    float n = std::clamp((local[axis] - start) / size, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - n : n);
}

} // namespace Engine
