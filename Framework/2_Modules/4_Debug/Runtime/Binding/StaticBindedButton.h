#pragma once

#include <functional>

#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelButtonAttribute.h"
#include "Framework/2_Modules/4_Debug/Runtime/Binding/SerializableMethodInfo.h"

namespace Tavrin::Core::Runtime::Debugging::Binding {

// A marked static method found in the build, with where its button goes.
struct StaticBindedButton {
    DebugPanelButtonAttribute attribute;
    SerializableMethodInfo info;
    std::function<void()> method;

    void Invoke() const {
        if (method) {
            method();
        }
    }
};

} // namespace Tavrin::Core::Runtime::Debugging::Binding
