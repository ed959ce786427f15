/*
 * Puts a skin's static mesh material on a renderer; the overload for a rope only looks up its
 * current skin and passes that on.
 */
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime {

void StaticRopeMesh::Reflect(Engine::TypeBuilder<StaticRopeMesh>& type) {
    type.Name("Game.Scripts.Runtime.StaticRopeMesh")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_renderer", &StaticRopeMesh::_renderer);
}
ENGINE_REFLECT_MEMBER(StaticRopeMesh);

void StaticRopeMesh::ApplySkin(const RopeSkin* skin) {
    Engine::Renderer* renderer = _renderer.Get();
    // With no renderer or no skin, the call does nothing and the present material stays.
    if (renderer && skin) {
        renderer->SetSharedMaterial(skin->StaticMeshesMaterial());
    }
}

void StaticRopeMesh::ApplySkin(const Rope* rope) {
    if (rope) {
        // A rope without a skin passes null, which the other overload ignores.
        ApplySkin(rope->CurrentSkin());
    }
}

} // namespace Game::Scripts::Runtime
