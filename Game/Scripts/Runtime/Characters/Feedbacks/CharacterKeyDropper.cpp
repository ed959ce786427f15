/*
 * Turns the character's death into one attempt to drop a key through the KeyDropPoint on the same
 * object. Init looks up that point and connects to Died; OnDied picks the position and passes it
 * to TryDrop, and OnDestroy releases the connection.
 */
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterKeyDropper.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

namespace Game::Scripts::Runtime::Characters {

void CharacterKeyDropper::Reflect(Engine::TypeBuilder<CharacterKeyDropper>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterKeyDropper")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Requires<Game::Scripts::Runtime::Chests::KeyDropPoint>();
}
ENGINE_REFLECT_MEMBER(CharacterKeyDropper);

void CharacterKeyDropper::Init() {
    m_dropPoint.Reset(GetComponent<Game::Scripts::Runtime::Chests::KeyDropPoint>());
    // A missing drop point is only logged; the death handler is still connected and returns early.
    if (!m_dropPoint) {
        Engine::Log::ErrorF("CharacterKeyDropper ({0}): no KeyDropPoint on its object",
                            GetSceneObject().Name());
    }
    DamagableCharacter* damagable = m_damagable.Find(Owner());
    if (damagable) {
        m_damagable.Hold(damagable->Died.Connect<&CharacterKeyDropper::OnDied>(this));
    }
}

void CharacterKeyDropper::OnDied(const DamageResult&) {
    Game::Scripts::Runtime::Chests::KeyDropPoint* point = m_dropPoint.Get();
    // The connection lasts until OnDestroy, so a death can be reported while this component is
    // disabled; nothing is dropped then.
    if (!point || !IsActiveAndEnabled()) {
        return;
    }
    ActiveRagdoll* ragdoll = Ragdoll();
    RigController* physics = ragdoll ? ragdoll->PhysicsRig() : nullptr;
    // A gap anywhere from ragdoll to rig to hips leaves null, and the object's own position is
    // used instead.
    const Engine::Transform* hips = physics ? physics->Hips().Transform.Get() : nullptr;
    (void)point->TryDrop(hips ? hips->Position() : GetTransform().Position());
}

void CharacterKeyDropper::OnDestroy() {
    m_damagable.Let();
}

} // namespace Game::Scripts::Runtime::Characters
