#pragma once

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"

namespace Game::Scripts::Runtime::Characters {

// A feedback module's hold on its character's damagable module: found through the owner's modules,
// watched, so a module that outlives it never unsubscribes from a destroyed one.
class DamagableLink {
public:
    // The damagable module of the owner, or none; the previous one is let go first through release.
    template <typename Release>
    DamagableCharacter* Find(::Character* owner, Release&& release) {
        Let(release);
        m_damagable = owner ? owner->Modules().Get<DamagableCharacter>() : nullptr;
        m_component.Reset(m_damagable);
        return m_damagable;
    }
    DamagableCharacter* Get() const { return m_component ? m_damagable : nullptr; }
    // Calls release with the module while it lives, then forgets it.
    template <typename Release>
    void Let(Release&& release) {
        if (DamagableCharacter* damagable = Get()) {
            release(*damagable);
        }
        m_damagable = nullptr;
        m_component.Reset();
    }

private:
    DamagableCharacter* m_damagable = nullptr;
    Engine::Ref<Engine::Component> m_component;
};

} // namespace Game::Scripts::Runtime::Characters
