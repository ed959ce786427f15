#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Framework/2_Modules/4_Debug/Runtime/Binding/StaticBindedButton.h"

namespace Tavrin::Core::Runtime::Debugging::Binding {

using PanelToAttributes = std::map<std::string, std::vector<StaticBindedButton>, std::less<>>;

// Static methods become debug buttons: marked methods join a registry by name when the program
// starts (DebugPanelMethodRegistration); after the code has loaded, the methods the "DebugPanel"
// project settings list are looked up there and filed by the panel they belong to.
class DebugPanelStaticBinder {
public:
    // Adds a marked method to the registry; a second one under the same name replaces the first.
    static void Mark(SerializableMethodInfo info, DebugPanelButtonAttribute attribute,
                     std::function<void()> method);
    static bool IsMarked(const SerializableMethodInfo& info);

    // Builds the cache from the project settings (empty without them).
    static void Init_Build();
    // The listed methods found in the registry, each with its attribute; missing ones are skipped.
    static std::vector<StaticBindedButton> FindAllMethods_Build();
    static void Cache(std::vector<StaticBindedButton> buttons);
    // The buttons of the panel, then those bound to any panel.
    static std::vector<StaticBindedButton> GetBindingsForPanel(const std::string& panelName);

private:
    static PanelToAttributes& _panelToAttributes();
};

// Marks a static method when the program starts: a static of this type beside the method.
struct DebugPanelMethodRegistration {
    DebugPanelMethodRegistration(SerializableMethodInfo info, DebugPanelButtonAttribute attribute,
                                 std::function<void()> method) {
        DebugPanelStaticBinder::Mark(std::move(info), std::move(attribute), std::move(method));
    }
};

} // namespace Tavrin::Core::Runtime::Debugging::Binding
