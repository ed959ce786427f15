/*
 * Builds the content of one debug panel tab and tracks whether that tab is really visible.
 * CreateProvider links the panel, creates the main group and tab, and has to run before the Add
 * and BeginGroup calls, which need a main group to add to. Controls go to the innermost open
 * group, tracked by a stack that BeginGroup pushes and EndGroup pops. Layout changes of the main
 * group and state changes of the panel both lead to ReevaluateEnableState, which reports real
 * transitions only.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Document/StyleSheet.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

void ContentProvider::Reflect(Engine::TypeBuilder<ContentProvider>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.ContentProvider")
        .Module("Tavrin.Core.Runtime")
        .Base<Engine::Component>()
        .Field("_additionalProviderStyle", &ContentProvider::_additionalProviderStyle);
}
ENGINE_REFLECT_MEMBER(ContentProvider);

namespace {
// Seconds to whole milliseconds, the fraction dropped; nothing sensible to fire on for the rest.
// The product stays in single precision: widened first, 0.7 s would give 699 ms.
std::int64_t Milliseconds(float seconds) {
    const float ms = seconds * 1000.0f;
    // NaN is caught by the finite check, as it would pass the comparison with zero. Infinite, zero
    // and negative input also gives 0.
    if (!std::isfinite(ms) || ms <= 0) {
        return 0;
    }
    // The cap keeps the cast inside the 64-bit range, because converting an out-of-range float is
    // undefined. Ordinary values just convert: 0.5 s gives 500.
    return ms >= 9.0e15 ? static_cast<std::int64_t>(9.0e15) : static_cast<std::int64_t>(ms);
}
} // namespace

std::shared_ptr<Button> ContentProvider::AddButton(const std::string& text, std::function<void()> onPress) {
    auto button = std::make_shared<Button>(text);
    button->AddToClassList(StyleClasses::button);
    button->clicked.Connect([onPress = std::move(onPress)] {
        // Calling an empty std::function throws, so a button without a callback simply does
        // nothing.
        if (onPress) {
            onPress();
        }
    });
    return Added(std::move(button));
}

std::shared_ptr<RepeatButton> ContentProvider::AddRepeatButton(const std::string& text,
                                                               std::function<void()> onPress, float delay,
                                                               float interval) {
    auto button =
        std::make_shared<RepeatButton>(std::move(onPress), Milliseconds(delay), Milliseconds(interval));
    button->SetText(text);
    button->AddToClassList(StyleClasses::button);
    return Added(std::move(button));
}

std::shared_ptr<Toggle> ContentProvider::AddToggle(const std::string& text, bool initialValue,
                                                   std::function<void(bool)> onChange) {
    auto toggle = std::make_shared<Toggle>(text);
    toggle->AddToClassList(StyleClasses::toggle);
    // Set before the handler is connected, so that building the toggle does not call onChange.
    toggle->SetValue(initialValue);
    toggle->valueChanged.Connect([onChange = std::move(onChange)](bool value) {
        if (onChange) {
            onChange(value);
        }
    });
    return Added(std::move(toggle));
}

std::shared_ptr<Label> ContentProvider::AddLabel(const std::string& text) {
    return Added(std::make_shared<Label>(text));
}

std::shared_ptr<DropdownField> ContentProvider::AddDropdown(const std::string& label,
                                                            std::function<std::vector<std::string>()> choices,
                                                            std::function<void(int)> onChange,
                                                            int initialIndex) {
    auto dropdown = std::make_shared<DropdownField>(label);
    dropdown->AddToClassList(StyleClasses::dropdown);
    // The choices go in before the index, so the index is applied to a filled list.
    if (choices) {
        dropdown->SetChoices(choices());
    }
    dropdown->SetIndex(initialIndex);
    // The handler is stored in the dropdown itself; a shared pointer here would form a cycle and
    // keep the field alive for good.
    std::weak_ptr<DropdownField> weak = dropdown;
    dropdown->pointerDown.Connect([weak, choices](const PointerEvent&) {
        if (auto d = weak.lock(); d && choices) {
            d->SetChoices(choices());
        }
    });
    // Connected after SetIndex, so the initial index is not reported to onChange.
    dropdown->indexChanged.Connect([onChange = std::move(onChange)](int index) {
        if (onChange) {
            onChange(index);
        }
    });
    return Added(std::move(dropdown));
}

std::shared_ptr<VisualElement> ContentProvider::AddFlexGrowSpace(float flexGrow) {
    auto space = std::make_shared<VisualElement>();
    space->Style().SetFlexGrow(flexGrow);
    return Added(std::move(space));
}

std::shared_ptr<VisualElement> ContentProvider::AddElement(std::shared_ptr<VisualElement> e) {
    return Added(std::move(e));
}

// Returns a borrowed pointer, which is null before CreateProvider has made the main group.
GroupElement* ContentProvider::GetCurrentGroup() const {
    return _groupsStack.empty() ? _mainGroup.get() : _groupsStack.back().get();
}

std::shared_ptr<GroupElement>
ContentProvider::BeginGroup(GroupOptions options, std::optional<std::string> groupName, bool expanded) {
    auto group = std::make_shared<GroupElement>(options, std::move(groupName));
    group->SetExpanded(expanded);
    // Added to the enclosing group before the push; the other way round, the group would be added
    // to itself.
    GetCurrentGroup()->AddContent(group);
    _groupsStack.push_back(group);
    return group;
}

// Uses the constructor without a name, so no title element is made, unlike the overload above
// given an empty name.
std::shared_ptr<GroupElement> ContentProvider::BeginGroup(GroupOptions options, bool expanded) {
    auto group = std::make_shared<GroupElement>(options);
    group->SetExpanded(expanded);
    GetCurrentGroup()->AddContent(group);
    _groupsStack.push_back(group);
    return group;
}

// Closes the innermost group only: with A and then B open, it returns B and later controls go into
// A. The group stays in the element tree.
std::shared_ptr<GroupElement> ContentProvider::EndGroup() {
    if (_groupsStack.empty()) {
        Engine::Log::Error("EndGroup called more times than BeginGroup");
        return nullptr;
    }
    auto group = std::move(_groupsStack.back());
    _groupsStack.pop_back();
    return group;
}

// Override point for a different main group; CreateProvider uses the result at once, so it must
// not be null.
std::shared_ptr<GroupElement> ContentProvider::CreteMainGroupElement() {
    return std::make_shared<ScrollableGroupElement>();
}

void ContentProvider::CreatingTabElement(TabElement&) {}

void ContentProvider::TryAddAdditionalGroup(VisualElement& element) {
    if (_additionalProviderStyle) {
        element.AddStyleSheet(_additionalProviderStyle);
    }
}

std::pair<std::shared_ptr<GroupElement>, std::shared_ptr<TabElement>>
ContentProvider::CreateProvider(DebugPanel& panel) {
    _linkedDebugPanel.Reset(&panel);
    _mainGroup = CreteMainGroupElement();
    _mainGroup->AddToClassList(StyleClasses::mainGroup);
    // The main group fills the content area, so that its own content can scroll inside it.
    _mainGroup->Style().SetFlexGrow(1);
    // Groups left open from earlier would otherwise receive the new content instead of the main
    // group.
    _groupsStack.clear();

    // The main group is shared with the caller and can outlive this component, so the handler
    // looks the provider up through a Ref and checks it.
    Engine::Ref<ContentProvider> self(this);
    _mainGroup->geometryChanged.Connect([self](const GeometryChangedEvent&) {
        if (ContentProvider* p = self.Get()) {
            p->ReevaluateEnableState();
        }
    });
    // This subscription is bound to the raw this pointer and is undone in OnDestroy.
    panel.onEnableStateChanged().Subscribe<&ContentProvider::OnPanelStateChanged>(this);
    TryAddAdditionalGroup(*_mainGroup);

    auto tab = std::make_shared<TabElement>(GetTabName(), _mainGroup);
    CreatingTabElement(*tab);
    return {_mainGroup, tab};
}

// The state is true only if the main group exists and is displayed, and the linked panel exists
// and is enabled.
void ContentProvider::ReevaluateEnableState() {
    DebugPanel* panel = _linkedDebugPanel.Get();
    const bool state =
        _mainGroup && _mainGroup->ResolvedDisplay() != DisplayStyle::None && panel && panel->IsEnabledPanel();
    // Geometry changes can come often, so an unchanged state ends here and listeners hear only
    // real switches.
    if (state == _enableState) {
        return;
    }
    // Stored before the event is raised, so listeners that read EnableState see the new value. The
    // virtual hooks run after the listeners.
    _enableState = state;
    _onEnableStateChanged.Raise(state);
    if (state) {
        OnPanelEnabled();
    } else {
        OnPanelDisabled();
    }
}

// Overrides must call this base version, or the panel keeps a subscription to a destroyed
// provider.
void ContentProvider::OnDestroy() {
    if (DebugPanel* panel = _linkedDebugPanel.Get()) {
        panel->onEnableStateChanged().Unsubscribe<&ContentProvider::OnPanelStateChanged>(this);
    }
}

} // namespace Tavrin::Core::Runtime::Debugging
