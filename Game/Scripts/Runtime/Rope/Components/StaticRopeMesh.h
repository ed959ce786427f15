#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Renderer;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {

class Rope;
class RopeSkin;

// A few turns of rope placed where a rope is tied to some props.
class StaticRopeMesh : public Engine::Component {
public:
    Engine::Renderer* Renderer() const { return _renderer.Get(); }
    // The renderer takes the skin's static mesh material.
    void ApplySkin(const RopeSkin* skin);
    void ApplySkin(const Rope* rope);

    static void Reflect(Engine::TypeBuilder<StaticRopeMesh>& type);

private:
    Engine::Ref<Engine::Renderer> _renderer;
};

} // namespace Game::Scripts::Runtime
