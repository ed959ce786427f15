/*
 * Draws a rope as one line or as two crossed lines, following the rope's skin. The rope's
 * LengthChanged and SkinChanged events resize the position buffer and set up the renderers, while
 * the frame update copies in the rope's current render positions and aligns the renderers with the
 * line between its ends. The skin is looked up through the rope at each use, so no copy here can
 * go stale.
 */
#include "Game/Scripts/Runtime/Rope/Components/RopeLineRenderer.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"

namespace Game::Scripts::Runtime {

void RopeLineRenderer::Reflect(Engine::TypeBuilder<RopeLineRenderer>& type) {
    type.Name("Game.Scripts.Runtime.RopeLineRenderer")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_rope", &RopeLineRenderer::_rope)
        .Field("_renderer", &RopeLineRenderer::_renderer)
        .Field("_crossSectionedRenderer", &RopeLineRenderer::_crossSectionedRenderer)
        .ExecutionOrder(-200);
}
ENGINE_REFLECT_MEMBER(RopeLineRenderer);

RopeSkin* RopeLineRenderer::Skin() const {
    Rope* rope = _rope.Get();
    return rope ? rope->CurrentSkin() : nullptr;
}

const RopeSkin::LineRendererData& RopeLineRenderer::LineSettings() const {
    // A static default lets the method return a reference even without a skin.
    static const RopeSkin::LineRendererData none;
    const RopeSkin* skin = Skin();
    return skin ? skin->LineRendererSettings() : none;
}

int RopeLineRenderer::RenderPointsLength() const {
    if (LineSettings().UseOnlyEndpoints) {
        return 2;
    }
    Rope* rope = _rope.Get();
    // Both drawn ends and the start segment come on top of Length, so a length of 10 gives 13
    // points. This matches the size of the rope's render positions.
    return rope ? rope->Length() + 3 : 0;
}

void RopeLineRenderer::OnCreate() {
    if (Rope* rope = _rope.Get()) {
        rope->LengthChanged.Subscribe<&RopeLineRenderer::OnLengthChanged>(this);
        rope->SkinChanged.Subscribe<&RopeLineRenderer::OnSkinChanged>(this);
        // Remembers the rope that was subscribed to, so OnDestroy unsubscribes from that one even
        // if _rope has since changed.
        m_subscribed.Reset(rope);
    }
}

void RopeLineRenderer::OnDestroy() {
    if (Rope* rope = m_subscribed.Get()) {
        rope->LengthChanged.Unsubscribe<&RopeLineRenderer::OnLengthChanged>(this);
        rope->SkinChanged.Unsubscribe<&RopeLineRenderer::OnSkinChanged>(this);
    }
    m_subscribed.Reset();
}

void RopeLineRenderer::OnLengthChanged(Rope*) {
    UpdateLength();
}

void RopeLineRenderer::OnSkinChanged(Rope*) {
    const RopeSkin* skin = Skin();
    const bool line = skin && skin->LineRenderActive();
    // The crossed line is active only together with the flat one, never alone.
    const bool cross = line && skin->UseCrossSectionedLineRenderer();
    if (Engine::LineRenderer* flat = _renderer.Get()) {
        flat->Owner().SetActive(line);
    }
    if (Engine::LineRenderer* crossed = _crossSectionedRenderer.Get()) {
        crossed->Owner().SetActive(cross);
    }
    const RopeSkin::LineRendererData& settings = LineSettings();
    for (Engine::LineRenderer* renderer : EnumerateRenderers()) {
        if (!renderer) {
            continue;
        }
        renderer->SetWidthMultiplier(settings.Width);
        renderer->SetSharedMaterial(settings.Material);
        renderer->SetAlignment(settings.AlingWithRopeZ ? Engine::LineAlignment::TransformZ
                                                       : Engine::LineAlignment::View);
        renderer->SetTextureMode(settings.TexureMode);
    }
    // A new skin may switch between two endpoints and the full chain, so the point count is worked
    // out again after the settings.
    UpdateLength();
}

void RopeLineRenderer::UpdateLength() {
    if (!Skin()) {
        return;
    }
    const int n = RenderPointsLength();
    m_positions.assign(static_cast<std::size_t>(n), Engine::Vector3(0));
    for (Engine::LineRenderer* renderer : EnumerateRenderers()) {
        if (renderer) {
            renderer->SetPositionCount(n);
        }
    }
}

void RopeLineRenderer::OnUpdate() {
    const RopeSkin* skin = Skin();
    Rope* rope = _rope.Get();
    if (!skin || !rope || !skin->LineRenderActive()) {
        return;
    }
    const std::vector<Engine::Vector3>& points = Rope::GetRenderPositions(*rope);
    const Engine::Vector3 a = points.front();
    const Engine::Vector3 b = points.back();
    const Engine::Vector3 diff = a - b;
    const float length = glm::length(diff);
    // Ends that almost coincide give a zero direction instead of a division by almost zero.
    const Engine::Vector3 d = length > 1e-5f ? diff / length : Engine::Vector3(0);
    const Engine::Quaternion r0 = Engine::LookRotation(d);
    const Engine::Vector3 up2 = r0 * Engine::Vectors::Up;
    // The rope direction becomes the renderer's up axis. For a rope along z, d is (0, 0, 1) and
    // up2 is (0, 1, 0), so the renderer looks along y with its up along z.
    Engine::Quaternion r = Engine::LookRotation(up2, d);
    const RopeSkin::LineRendererData& settings = skin->LineRendererSettings();
    if (settings.AlingWithRopeZ) {
        r = r * glm::angleAxis(glm::radians(settings.ZRotationOffset), up2);
    }
    if (settings.UseOnlyEndpoints) {
        // The buffer is fitted to the current mode in each frame, so it is right even if the
        // settings changed without an event.
        m_positions.resize(2);
        m_positions[0] = a;
        m_positions[1] = b;
    } else {
        m_positions.resize(points.size());
        std::copy(points.begin(), points.end(), m_positions.begin());
    }
    if (Engine::LineRenderer* flat = _renderer.Get()) {
        flat->GetTransform().SetPositionAndRotation(a, r);
        flat->SetPositions(m_positions.data(), static_cast<int>(m_positions.size()));
    }
    if (skin->UseCrossSectionedLineRenderer()) {
        if (Engine::LineRenderer* crossed = _crossSectionedRenderer.Get()) {
            Engine::Transform& t = crossed->GetTransform();
            t.SetPositionAndRotation(a, r);
            // Without a Z offset, local up runs along the rope, so this quarter turn sets the
            // second line across the first.
            t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(glm::radians(90.0f), Engine::Vectors::Up));
            crossed->SetPositions(m_positions.data(), static_cast<int>(m_positions.size()));
        }
    }
}

} // namespace Game::Scripts::Runtime
