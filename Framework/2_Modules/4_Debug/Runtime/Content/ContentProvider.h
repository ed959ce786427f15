#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Document/DropdownField.h"
#include "Engine/UI/Document/RepeatButton.h"
#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/Toggle.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/GroupElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/IChangableEnableState.h"

namespace Engine {
template <typename T>
class TypeBuilder;
namespace Document {
class StyleSheet;
}
} // namespace Engine

namespace Tavrin::Core::Runtime::Debugging {

class DebugPanel;
class TabElement;

// One tab of the debug panel: names its tab, orders it and fills its main group through the builder
// operations below. Inert until the panel calls CreateProvider; populated once.
class ContentProvider : public Engine::Component, public IChangableEnableState {
public:
    static void Reflect(Engine::TypeBuilder<ContentProvider>& type);

    DebugPanel* LinkedDebugPanel() const { return _linkedDebugPanel.Get(); }
    GroupElement* MainGroupElement() const { return _mainGroup.get(); }
    const Engine::Document::StyleSheet* AdditionalProviderStyle() const { return _additionalProviderStyle; }
    void SetAdditionalProviderStyle(Engine::Document::StyleSheet* sheet) { _additionalProviderStyle = sheet; }

    // True while the main group is displayed (its tab selected) and the panel is shown.
    bool EnableState() const override { return _enableState; }
    MulticastEvent<bool>& onEnableStateChanged() override { return _onEnableStateChanged; }

    virtual int GetTabPriority() const = 0;
    virtual std::string GetTabName() const = 0;

    // Builder: each adds to the current group and returns the new control.
    std::shared_ptr<Engine::Document::Button> AddButton(const std::string& text,
                                                        std::function<void()> onPress);
    // Delay and interval in seconds, kept as whole milliseconds.
    std::shared_ptr<Engine::Document::RepeatButton> AddRepeatButton(const std::string& text,
                                                                    std::function<void()> onPress,
                                                                    float delay = 0.5f,
                                                                    float interval = 0.1f);
    // The initial value is not reported; later changes are.
    std::shared_ptr<Engine::Document::Toggle> AddToggle(const std::string& text, bool initialValue,
                                                        std::function<void(bool)> onChange);
    std::shared_ptr<Engine::Document::Label> AddLabel(const std::string& text);
    // The choices are read when made and each time a pointer goes down on the field.
    std::shared_ptr<Engine::Document::DropdownField>
    AddDropdown(const std::string& label, std::function<std::vector<std::string>()> choices,
                std::function<void(int)> onChange, int initialIndex = 0);
    std::shared_ptr<Engine::Document::VisualElement> AddFlexGrowSpace(float flexGrow = 1);

    // Groups: the open group on top of the stack, else the main group.
    GroupElement* GetCurrentGroup() const;
    std::shared_ptr<GroupElement> BeginGroup(GroupOptions options, std::optional<std::string> groupName,
                                             bool expanded = true);
    std::shared_ptr<GroupElement> BeginGroup(GroupOptions options, const char* groupName,
                                             bool expanded = true) {
        return BeginGroup(options, std::optional<std::string>(groupName ? groupName : ""), expanded);
    }
    std::shared_ptr<GroupElement> BeginGroup(GroupOptions options, bool expanded = true);
    // The closed group; null (with an error) when only the main group is left.
    std::shared_ptr<GroupElement> EndGroup();

    // Called by the panel once per provider, in tab order.
    std::pair<std::shared_ptr<GroupElement>, std::shared_ptr<TabElement>> CreateProvider(DebugPanel& panel);

    void OnDestroy() override;

protected:
    virtual std::shared_ptr<GroupElement> CreteMainGroupElement();
    virtual void CreatingTabElement(TabElement& tab);
    virtual void PopulateContent() = 0;
    virtual void OnPanelEnabled() {}
    virtual void OnPanelDisabled() {}

    std::shared_ptr<Engine::Document::VisualElement>
    AddElement(std::shared_ptr<Engine::Document::VisualElement> e);
    // Adds the provider's extra style sheet to the element, when one is set.
    void TryAddAdditionalGroup(Engine::Document::VisualElement& element);

private:
    friend class DebugPanel;
    void ReevaluateEnableState();
    void OnPanelStateChanged(bool) { ReevaluateEnableState(); }
    template <typename T>
    std::shared_ptr<T> Added(std::shared_ptr<T> control) {
        GetCurrentGroup()->AddContent(control);
        return control;
    }

    Engine::Document::StyleSheet* _additionalProviderStyle = nullptr;
    Engine::Ref<DebugPanel> _linkedDebugPanel;
    bool _enableState = false;
    MulticastEvent<bool> _onEnableStateChanged;
    std::vector<std::shared_ptr<GroupElement>> _groupsStack;
    std::shared_ptr<GroupElement> _mainGroup;
};

} // namespace Tavrin::Core::Runtime::Debugging
