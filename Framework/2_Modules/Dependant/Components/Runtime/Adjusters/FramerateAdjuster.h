#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Components::Runtime {

// Sets the application's target frame rate when created.
class FramerateAdjuster : public Engine::Component {
public:
    void OnCreate() override;

    /// 12 to 144 in the editor.
    int targetFramerate = 60;

    static void Reflect(Engine::TypeBuilder<FramerateAdjuster>& type);
};

} // namespace Tavrin::Components::Runtime
