#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Input/KeyCode.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"

namespace Tavrin::Core::Runtime::Debugging {

class ContentProvider;

// How the panel opens and what it shows first.
struct BaseSettings {
    /// The key that shows and hides the panel.
    Optional<Engine::KeyCode> hideButton{Engine::KeyCode::Escape};
    /// How many touches held at once show and hide the panel.
    Optional<int> activateWithMultitouch{3};
    /// The tab selected first; the side menu's first tab when off.
    Optional<Engine::Ref<ContentProvider>> _firstProvider;
    /// Hide the panel at the end of its initialisation while playing.
    bool hideAtStart = true;

    static BaseSettings Default() { return {}; }
};

// Where the static button bindings of this panel are filed.
struct BindingSettings {
    /// The panel name the bindings are collected for.
    std::string _bindingName = "DebugPanel";
    /// Whether bindings may make the groups their path names.
    bool _allowToCreateNewGroups = true;

    static BindingSettings Default() { return {}; }
};

} // namespace Tavrin::Core::Runtime::Debugging
