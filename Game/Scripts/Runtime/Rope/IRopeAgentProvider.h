#pragma once

#include "Engine/Core/Object.h"

class Character;

namespace Game::Scripts::Runtime {

class IRopeAgent;

// What a hit object (or one of its parents) offers to be found as a rope agent.
class IRopeAgentProvider {
public:
    virtual ~IRopeAgentProvider() = default;
    virtual IRopeAgent* GetRopetAgent() = 0;
};

// Implemented beside IRopeAgentProvider by providers that are a part of a character (the ragdoll
// bones): a connection point made there also names the character. The characters live above the
// ropes, so they tell the rope who they are through this.
class IRopeCharacterProvider {
public:
    virtual ~IRopeCharacterProvider() = default;
    // The owner character of the part's damageable character module; none when it has none.
    virtual Engine::Ref<::Character> GetRopeCharacter() const = 0;
};

} // namespace Game::Scripts::Runtime
