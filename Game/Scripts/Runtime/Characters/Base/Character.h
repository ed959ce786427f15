#pragma once

#include "Framework/1_Common/Runtime/ModularEntitiesSystem/Behaviours/ModulesOwnerBehaviour.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Characters {
class ActiveRagdoll;
class AnimationsController;
} // namespace Game::Scripts::Runtime::Characters

// A character (an enemy, the boss, a hostage, the player): one scene object whose features are
// module components on it and below it.
class Character : public Tavrin::Common::Runtime::ModulesOwnerBehaviour<Character> {
public:
    // Modules on the character's own object (not in children); either may be absent.
    Game::Scripts::Runtime::Characters::ActiveRagdoll* Ragdoll() const { return m_ragdoll; }
    Game::Scripts::Runtime::Characters::AnimationsController* Animations() const { return m_animations; }

    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<Character>& type);

private:
    Game::Scripts::Runtime::Characters::ActiveRagdoll* m_ragdoll = nullptr;
    Game::Scripts::Runtime::Characters::AnimationsController* m_animations = nullptr;
};
