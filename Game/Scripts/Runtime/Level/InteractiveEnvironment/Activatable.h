#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// Something a lever drives; it says when it has done what the lever asked.
class Activatable : public Engine::Component {
public:
    Tavrin::Core::Runtime::MulticastEvent<> ActivationCompleted;

    void CompleteActivation() { ActivationCompleted.Raise(); }
    virtual void OnLeverActivate() = 0;

    static void Reflect(Engine::TypeBuilder<Activatable>& type);
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
