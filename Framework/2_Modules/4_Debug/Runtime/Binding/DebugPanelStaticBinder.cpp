/*
 * Turns marked static methods into debug buttons grouped by panel name. Mark fills a registry
 * keyed by method name, then Init_Build matches the settings' list against it and Cache files the
 * hits for GetBindingsForPanel to read. Registry and cache are process-wide statics without
 * locking, and methods have to be marked before Init_Build runs to be found.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelStaticBinder.h"

#include "Engine/Core/Startup.h"
#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelProjectSettings.h"

namespace Tavrin::Core::Runtime::Debugging::Binding {

namespace {
struct Marked {
    DebugPanelButtonAttribute attribute;
    std::function<void()> method;
};
// A function-local static is built on first use, so registrations made during static
// initialisation work whatever order the source files are initialised in.
std::map<std::string, Marked, std::less<>>& Registry() {
    static std::map<std::string, Marked, std::less<>> registry;
    return registry;
}
} // namespace

PanelToAttributes& DebugPanelStaticBinder::_panelToAttributes() {
    static PanelToAttributes cache;
    return cache;
}

void DebugPanelStaticBinder::Mark(SerializableMethodInfo info, DebugPanelButtonAttribute attribute,
                                  std::function<void()> method) {
    Registry()[info.Key()] = {std::move(attribute), std::move(method)};
}

bool DebugPanelStaticBinder::IsMarked(const SerializableMethodInfo& info) {
    return Registry().contains(info.Key());
}

void DebugPanelStaticBinder::Init_Build() {
    Cache(FindAllMethods_Build());
}

std::vector<StaticBindedButton> DebugPanelStaticBinder::FindAllMethods_Build() {
    std::vector<StaticBindedButton> found;
    const DebugPanelProjectSettings* settings = DebugPanelProjectSettings::Get();
    if (!settings) {
        return found;
    }
    // The order of the settings list is kept, and a method listed twice gives two buttons.
    for (const SerializableMethodInfo& info : settings->StaticBindedMethods()) {
        auto it = Registry().find(info.Key());
        if (it == Registry().end()) {
            continue;
        }
        found.push_back({it->second.attribute, info, it->second.method});
    }
    return found;
}

void DebugPanelStaticBinder::Cache(std::vector<StaticBindedButton> buttons) {
    PanelToAttributes& cache = _panelToAttributes();
    // Each build replaces the previous one, so repeated calls do not pile up duplicates.
    cache.clear();
    for (StaticBindedButton& button : buttons) {
        cache[button.attribute.debugPanelName()].push_back(std::move(button));
    }
}

std::vector<StaticBindedButton> DebugPanelStaticBinder::GetBindingsForPanel(const std::string& panelName) {
    std::vector<StaticBindedButton> out;
    const PanelToAttributes& cache = _panelToAttributes();
    if (auto it = cache.find(panelName); it != cache.end()) {
        out = it->second;
    }
    // Buttons with an empty panel name are appended for named panels: two filed under the name and
    // one under the empty name give three. An empty panelName already matched them above, so a
    // second lookup would double them.
    if (!panelName.empty()) {
        if (auto it = cache.find(std::string_view{}); it != cache.end()) {
            out.insert(out.end(), it->second.begin(), it->second.end());
        }
    }
    return out;
}

// Settings read here exist only when a build links them ahead of the content; the settings asset
// builds the cache again when it is loaded.
ENGINE_STARTUP(AfterCodeLoaded, "debug panel static bindings") {
    DebugPanelStaticBinder::Init_Build();
}

} // namespace Tavrin::Core::Runtime::Debugging::Binding
