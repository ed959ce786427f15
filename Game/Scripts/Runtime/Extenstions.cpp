/*
 * Plays haptic presets and places copies of a static rope mesh where a rope is tied. The shorter
 * TrySpawn overloads work out the missing position, rotation or parent and pass them on, so the
 * skin check and the copying happen in the first overload alone. Whichever overload fails, it
 * leaves the instance null and returns false.
 */
#include "Game/Scripts/Runtime/Extenstions.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/TemplateCopy.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime {

void Extenstions::Play(Sdk::Haptics::HapticPreset preset) {
    Sdk::Haptics::Haptics::Play(preset);
}

bool Extenstions::TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                           Engine::Quaternion worldRot, Engine::Vector3 position, Engine::Transform* parent,
                           StaticRopeMesh*& instance) {
    // Cleared first, so a caller's old pointer does not survive a refusal.
    instance = nullptr;
    const Rope* rope = point.Rope.Get();
    const RopeSkin* skin = rope ? rope->CurrentSkin() : nullptr;
    // A point without a rope, or a rope without a skin, is refused just like a skin that spawns no
    // static meshes.
    if (!skin || !skin->SpawnStaticMeshes() || !mesh) {
        return false;
    }
    StaticRopeMesh* clone = Tavrin::Pooling::Runtime::CopyOfTemplate(const_cast<StaticRopeMesh*>(mesh),
                                                                     parent ? &parent->Owner() : nullptr);
    // The pose is set after the copy has its parent, and the skin goes on last.
    clone->GetTransform().SetPositionAndRotation(position, worldRot);
    clone->ApplySkin(skin);
    instance = clone;
    return true;
}

bool Extenstions::TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                           Engine::Quaternion worldRot, StaticRopeMesh*& instance) {
    Engine::Vector3 position;
    Weapons::AnchorPoint* anchor = point.ConnectedAnchor.Get();
    if (!point.OriginalPoint.TryGetWorldPoint(position)) {
        instance = nullptr;
        return false;
    }
    // A missing anchor still spawns here, just without a parent, because the position comes from
    // the tied point.
    return TrySpawn(mesh, point, worldRot, position, anchor ? &anchor->GetTransform() : nullptr, instance);
}

bool Extenstions::TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                           Engine::Transform* parent, StaticRopeMesh*& instance) {
    if (!parent) {
        instance = nullptr;
        return false;
    }
    return TrySpawn(mesh, point, Engine::LookRotation(Engine::Random::InsideUnitSphere()), parent->Position(),
                    parent, instance);
}

bool Extenstions::TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                           StaticRopeMesh*& instance) {
    Weapons::AnchorPoint* anchor = point.ConnectedAnchor.Get();
    // Here a missing anchor means no spawn, since the parent also supplies the position.
    return TrySpawn(mesh, point, anchor ? &anchor->GetTransform() : nullptr, instance);
}

} // namespace Game::Scripts::Runtime
