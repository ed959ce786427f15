#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Effects {

// A UI particle effect that leaves nothing behind when its screen closes.
class UIParticleOnDisableCleaner : public Engine::Component {
public:
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<UIParticleOnDisableCleaner>& type);
};

} // namespace Game::Scripts::Runtime::Effects
