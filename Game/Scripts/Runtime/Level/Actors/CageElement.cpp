#include "Game/Scripts/Runtime/Level/Actors/CageElement.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"

namespace Game::Scripts::Runtime::Level {

void CageElement::Reflect(Engine::TypeBuilder<CageElement>& type) {
    type.Name("Game.Scripts.Runtime.Level.CageElement")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<IRopeAgent>()
        .Implements<IRopeAgentProvider>()
        .Field("_rigidbody", &CageElement::_rigidbody)
        .Field("_connectionConfig", &CageElement::_connectionConfig);
}
ENGINE_REFLECT_MEMBER(CageElement);

bool CageElement::IsKinematic() const {
    const Engine::Rigidbody* body = _rigidbody.Get();
    return body && body->IsKinematic();
}

void CageElement::SetRigidbody(Engine::Rigidbody* body) {
    _rigidbody = body;
}

void CageElement::OnStart() {
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetIsKinematic(true);
    }
}

void CageElement::RegisterRope(Rope* rope, const Connection&, const Weapons::ConnectedPoint&, bool) {
    // The first shot only hangs the rope; and a bar whose cage is not listening yet stays put, so
    // that a later tie still opens the cage.
    if (!m_armed || !rope || !rope->IsFiniteConnection() || !IsKinematic()) {
        return;
    }
    _rigidbody->SetIsKinematic(false);
    onDestructedByRope.Raise();
}

} // namespace Game::Scripts::Runtime::Level
