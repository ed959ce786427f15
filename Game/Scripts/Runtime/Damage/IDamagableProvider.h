#pragma once

namespace Game::Scripts::Runtime {

class IDamagable;

// What explosions and damage dealers look for in a collider's parents, and melee attacks on the
// target's own object.
class IDamagableProvider {
public:
    virtual ~IDamagableProvider() = default;
    // Null when there is nothing to hurt any more (a limb torn off its body).
    virtual IDamagable* GetDamagable() = 0;
};

} // namespace Game::Scripts::Runtime
