/*
 * Breaks a cage open once, when a rope destroys one of its elements. Activation collects and arms
 * the child elements and subscribes to them; the first one to report runs DestructCage, which
 * frees the kinematic bodies, pushes them away, plays the sound, drops the keys and raises
 * Destructed.
 */
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"
#include "Game/Scripts/Runtime/Level/Actors/CageElement.h"

namespace Game::Scripts::Runtime::Level {

void Cage::Reflect(Engine::TypeBuilder<Cage>& type) {
    type.Name("Game.Scripts.Runtime.Level.Cage")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_forcePoint", &Cage::_forcePoint)
        .Field("_forceValue", &Cage::_forceValue)
        .Field("_forceRadius", &Cage::_forceRadius)
        .Field("_keyDropPoint", &Cage::_keyDropPoint)
        .Field("_openCageSound", &Cage::_openCageSound);
}
ENGINE_REFLECT_MEMBER(Cage);

void Cage::SetForce(Engine::Transform* point, float value, float radius) {
    _forcePoint = point;
    _forceValue = value;
    _forceRadius = radius;
}

void Cage::SetKeyDropPoint(Chests::KeyDropPoint* point) {
    _keyDropPoint = point;
}

void Cage::OnActorActivated() {
    // Drops earlier subscriptions first, so a second activation does not subscribe the same
    // element twice.
    ReleaseElements();
    for (CageElement* element : GetComponentsInChildren<CageElement>(true)) {
        element->onDestructedByRope.Subscribe<&Cage::DestructCage>(this);
        element->SetArmed(true);
        m_elements.emplace_back(element);
    }
    m_collected = true;
}

void Cage::DestructCage() {
    if (_destructed || !m_collected) {
        return;
    }
    // Set before any body is freed, so further reports from other elements return at the check
    // above.
    _destructed = true;
    const Engine::Vector3 point = _forcePoint ? _forcePoint->Position() : Owner().GetTransform().Position();
    for (const Engine::Ref<CageElement>& element : m_elements) {
        // Elements that are gone or already moving freely get no push.
        if (!element || !element->IsKinematic()) {
            continue;
        }
        Engine::Rigidbody* body = element->Rigidbody();
        body->SetIsKinematic(false);
        // The configured force is multiplied by 100, so a value of 5 pushes with 500.
        body->AddExplosionForce(_forceValue * 100, point, _forceRadius);
    }
    if (_openCageSound.Enabled) {
        _openCageSound.Value.Invoke();
    }
    if (Chests::KeyDropPoint* keys = _keyDropPoint.Get()) {
        keys->TryDrop();
    }
    Destructed.Raise();
}

void Cage::ReleaseElements() {
    for (const Engine::Ref<CageElement>& element : m_elements) {
        if (element) {
            // An element that outlives the cage must not call back into it.
            element->onDestructedByRope.Unsubscribe<&Cage::DestructCage>(this);
        }
    }
    m_elements.clear();
}

void Cage::OnDestroy() {
    ReleaseElements();
}

} // namespace Game::Scripts::Runtime::Level
