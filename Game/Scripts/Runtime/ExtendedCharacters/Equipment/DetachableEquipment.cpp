/*
 * Lets a rope pull equipment off its wearer. RegisterRope tries to spawn a small static rope mesh
 * at the tie point, then calls Detach unless the finite-only flag holds it back. Detach acts once:
 * it frees the body, leaves the parent, plays the sound if there is one and raises both events.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment {

DetachableEquipment::DetachedCallback DetachableEquipment::sDetached;

void DetachableEquipment::Reflect(Engine::TypeBuilder<DetachableEquipment>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Equipment.DetachableEquipment")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_detachOnFiniteConnection", &DetachableEquipment::_detachOnFiniteConnection)
        .Field("_detachSound", &DetachableEquipment::_detachSound)
        .Field("_connectionConfig", &DetachableEquipment::_connectionConfig);
}
ENGINE_REFLECT_MEMBER(DetachableEquipment);

void DetachableEquipment::OnCreate() {
    m_rigidbody.Reset(GetComponent<Engine::Rigidbody>());
    // Kinematic while worn, so that forces and gravity do not move it away from its parent. A
    // missing rigidbody is accepted here and in Detach.
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetIsKinematic(true);
    }
}

void DetachableEquipment::RegisterRope(Game::Scripts::Runtime::Rope* rope,
                                       const Game::Scripts::Runtime::Connection& connection,
                                       const Game::Scripts::Runtime::Weapons::ConnectedPoint& point, bool) {
    const RopeSkin* skin = rope ? rope->CurrentSkin() : nullptr;
    StaticRopeMesh* mesh = nullptr;
    Extenstions::TrySpawn(skin ? skin->SmallStaticMesh() : nullptr, point, mesh);
    // With the flag off, every registration detaches; with it on, only a finite connection does.
    // The mesh is tried before this check, so a rope that does not detach the equipment can still
    // show one.
    if (_detachOnFiniteConnection && !connection.IsFinite()) {
        return;
    }
    Detach(point);
}

void DetachableEquipment::Detach(const Game::Scripts::Runtime::Weapons::ConnectedPoint& point) {
    if (m_isDetached) {
        return;
    }
    // Set before the events go out, so a listener that calls Detach again returns at the check
    // above.
    m_isDetached = true;
    if (Engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetIsKinematic(false);
    }
    Owner().SetParent(nullptr, true);
    if (_detachSound.Enabled) {
        _detachSound.Value.Invoke();
    }
    // Raised last, so listeners find the equipment already unparented and dynamic. This object's
    // own listeners are called before the shared ones.
    Detached.Raise(this, point);
    sDetached.Raise(this, point);
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment
