/*
 * Animates a rope's line by swapping one texture in a block of property overrides. OnCreate turns
 * the texture name into an id, Init binds the line and the particle shapes to the rope, and
 * OnUpdate advances the strip on a timer. The texture is written in SetFrame alone, which sends
 * the whole block to the line.
 */
#include "Game/Scripts/Runtime/Items/Weapons/Custom/MagnetBehaviour.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"

namespace Game::Scripts::Runtime::Items::Weapons::Custom {

void MagnetBehaviour::Reflect(Engine::TypeBuilder<MagnetBehaviour>& type) {
    type.Name("Game.Scripts.Runtime.Items.Weapons.Custom.MagnetBehaviour")
        .Module("Game")
        .Base<Runtime::CustomRopeBehaviour>()
        .Field("_shapeTargets", &MagnetBehaviour::_shapeTargets)
        .Field("_animation", &MagnetBehaviour::_animation)
        .Field("_frameDuration", &MagnetBehaviour::_frameDuration)
        .Field("_texName", &MagnetBehaviour::_texName);
}
ENGINE_REFLECT_MEMBER(MagnetBehaviour);

void MagnetBehaviour::OnCreate() {
    m_textureId = Engine::Shader::PropertyToId(_texName);
}

void MagnetBehaviour::Init() {
    Runtime::Rope* rope = GetRope();
    m_line.Reset(rope ? rope->Owner().GetComponentInChildren<Engine::LineRenderer>(true) : nullptr);
    for (const auto& target : _shapeTargets) {
        if (Engine::ParticleSystem* system = target.Get()) {
            system->shapeType = Engine::ParticleShapeType::MeshRenderer;
            system->shapeMeshRenderer.Reset(rope ? rope->Renderer() : nullptr);
        }
    }
    // Starts from the overrides the line already has, because SetFrame hands the complete block
    // back to it.
    m_block = Engine::PropertyOverrides();
    if (Engine::LineRenderer* line = m_line.Get()) {
        line->GetPropertyOverrides(m_block);
    }
    SetFrame(m_frameIndex);
}

void MagnetBehaviour::SetFrame(int index) {
    const int count = static_cast<int>(_animation.size());
    // An empty strip has no frame to show.
    if (count == 0) {
        m_frameIndex = 0;
        return;
    }
    // Wraps in both directions: with 4 frames, index 4 gives 0, and index -1 gives (-1 + 4) % 4 =
    // 3.
    m_frameIndex = ((index % count) + count) % count;
    m_block.SetTexture(m_textureId, _animation[static_cast<std::size_t>(m_frameIndex)]);
    if (Engine::LineRenderer* line = m_line.Get()) {
        line->SetPropertyOverrides(m_block);
    }
}

void MagnetBehaviour::OnUpdate() {
    m_timer += Engine::Time::Delta();
    if (m_timer >= _frameDuration) {
        // One update moves the strip by one frame at most: at 0.02 seconds per frame, an update of
        // 0.05 seconds still advances a single frame.
        m_timer = 0;
        SetFrame(m_frameIndex + 1);
    }
}

void MagnetBehaviour::OnDestroy() {
    if (Engine::LineRenderer* line = m_line.Get()) {
        line->SetPropertyOverrides(Engine::PropertyOverrides());
    }
}

} // namespace Game::Scripts::Runtime::Items::Weapons::Custom
