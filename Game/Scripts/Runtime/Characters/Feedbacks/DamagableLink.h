#pragma once

#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"

namespace Game::Scripts::Runtime::Characters {

// A feedback module's hold on its character's damagable module: found through the owner's modules,
// watched, with the module's events heard until it is let go (a module that outlives it leaves a
// destroyed one alone).
class DamagableLink {
public:
    // The damagable module of the owner, or none; the previous one is let go first.
    DamagableCharacter* Find(::Character* owner) {
        Let();
        m_damagable = owner ? owner->Modules().Get<DamagableCharacter>() : nullptr;
        m_component.Reset(m_damagable);
        return m_damagable;
    }
    DamagableCharacter* Get() const { return m_component ? m_damagable : nullptr; }
    // Hears one of the module's events until the module is let go.
    void Hold(Engine::ScopedConnection connection) { m_connections += std::move(connection); }
    // Ends what Hold kept, then forgets the module.
    void Let() {
        m_connections.Clear();
        m_damagable = nullptr;
        m_component.Reset();
    }

private:
    DamagableCharacter* m_damagable = nullptr;
    Engine::Ref<Engine::Component> m_component;
    Engine::ScopedConnections m_connections;
};

} // namespace Game::Scripts::Runtime::Characters
