#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Rendering/MaterialProperties.h"
#include "Game/Scripts/Runtime/Rope/Components/CustomRopeBehaviour.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
class Texture;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Items::Weapons::Custom {

// The magnet beam: cycles a texture strip along the rope's line and lets particles stream off the
// rope model.
class MagnetBehaviour : public Runtime::CustomRopeBehaviour {
public:
    int FrameIndex() const { return m_frameIndex; }
    Engine::LineRenderer* Line() const { return m_line.Get(); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<MagnetBehaviour>& type);

protected:
    void Init() override;

private:
    void SetFrame(int index);

    std::vector<Engine::Ref<Engine::ParticleSystem>> _shapeTargets;
    std::vector<Engine::Texture*> _animation;
    /// Seconds per frame.
    float _frameDuration = 0.02f;
    std::string _texName;

    Engine::Ref<Engine::LineRenderer> m_line;
    int m_frameIndex = 0;
    Engine::PropertyOverrides m_block;
    int m_textureId = 0;
    float m_timer = 0;
};

} // namespace Game::Scripts::Runtime::Items::Weapons::Custom
