#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Fan.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void Fan::Reflect(Engine::TypeBuilder<Fan>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Fan")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<IRopeAgentProvider>()
        .Implements<IRopeAgent>()
        .Field("_rigidbody", &Fan::_rigidbody)
        .Field("_forceMode", &Fan::_forceMode)
        .Field("_relativeTorgue", &Fan::_relativeTorgue)
        .Field("_maxAngularVelocity", &Fan::_maxAngularVelocity)
        .Field("_connectionConfig", &Fan::_connectionConfig);
}
ENGINE_REFLECT_MEMBER(Fan);

void Fan::OnPhysicsStep() {
    Engine::Rigidbody* body = _rigidbody.Get();
    if (!body) {
        return;
    }
    body->SetMaxAngularVelocity(_maxAngularVelocity);
    body->AddRelativeTorque(_relativeTorgue, _forceMode);
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
