#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Engine {
class LineRenderer;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {

class Rope;

// Draws a rope as a flat line and, when the skin asks, a second line turned by 90 degrees. Runs its
// creation before the rope's (execution order -200), so it hears the rope's first length and skin.
class RopeLineRenderer : public Engine::Component {
public:
    RopeSkin* Skin() const;
    // The skin's line settings; the defaults while the rope has no skin.
    const RopeSkin::LineRendererData& LineSettings() const;
    int RenderPointsLength() const;
    std::array<Engine::LineRenderer*, 2> EnumerateRenderers() const {
        return {_renderer.Get(), _crossSectionedRenderer.Get()};
    }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<RopeLineRenderer>& type);

private:
    void OnLengthChanged(Rope* rope);
    void OnSkinChanged(Rope* rope);
    void UpdateLength();

    Engine::Ref<Rope> _rope;
    Engine::Ref<Engine::LineRenderer> _renderer;
    Engine::Ref<Engine::LineRenderer> _crossSectionedRenderer;
    std::vector<Engine::Vector3> m_positions;
    Engine::Ref<Rope> m_subscribed;
};

} // namespace Game::Scripts::Runtime
