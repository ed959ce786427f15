#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::UI {

// A badge shown and hidden through its canvas group's alpha.
class Notifier : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<Notifier>& type);
    void SetActive(bool active);
};

} // namespace Game::Scripts::Runtime::UI
