#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentElement.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime {

// Logs how many show and hide requests a shared element holds; for a developer's button.
class SharedContentDebugger : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<SharedContentDebugger>& type);

    Tavrin::SharedContents::Runtime::SharedContentReference& ContentProperty() { return _property; }
    void Debug() const;

private:
    Tavrin::SharedContents::Runtime::SharedContentReference _property;
};

} // namespace Game::Scripts::Runtime
