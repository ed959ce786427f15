#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/IgnoreCollidersSetup.h"

#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void IgnoreCollidersSetup::Reflect(Engine::TypeBuilder<IgnoreCollidersSetup>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.IgnoreCollidersSetup")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_collidersA", &IgnoreCollidersSetup::_collidersA)
        .Field("_collidersB", &IgnoreCollidersSetup::_collidersB);
}
ENGINE_REFLECT_MEMBER(IgnoreCollidersSetup);

void IgnoreCollidersSetup::OnCreate() {
    for (const auto& a : _collidersA) {
        for (const auto& b : _collidersB) {
            // An unset entry is an authoring slip; the other pairs still hold.
            if (a && b) {
                Engine::PhysicsWorld::Current().IgnoreCollision(a.Get(), b.Get());
            }
        }
    }
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
