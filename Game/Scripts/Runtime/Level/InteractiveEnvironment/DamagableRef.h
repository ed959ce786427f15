#pragma once

#include <cstddef>

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Damage/IDamagable.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A damagable held weakly: once the engine object that implements it is destroyed it reads as null,
// so a prop never hits a character that has gone while it was kept.
class DamagableRef {
public:
    DamagableRef() = default;
    explicit DamagableRef(IDamagable* damagable)
        : m_damagable(damagable), m_object(dynamic_cast<Engine::Object*>(damagable)),
          m_isObject(dynamic_cast<Engine::Object*>(damagable) != nullptr) {}

    IDamagable* Get() const { return m_isObject && !m_object ? nullptr : m_damagable; }
    explicit operator bool() const { return Get() != nullptr; }
    // Identity of what was stored, alive or not.
    bool Holds(const IDamagable* damagable) const { return damagable && m_damagable == damagable && Get(); }

private:
    IDamagable* m_damagable = nullptr;
    Engine::Ref<Engine::Object> m_object;
    bool m_isObject = false;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
