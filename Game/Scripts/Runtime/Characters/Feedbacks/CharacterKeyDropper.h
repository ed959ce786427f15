#pragma once

#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/DamagableLink.h"
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"

namespace Game::Scripts::Runtime::Characters {

// Asks the key drop point on its own object for a key where the character's hips lie when it dies.
class CharacterKeyDropper : public CharacterModule {
public:
    Game::Scripts::Runtime::Chests::KeyDropPoint* DropPoint() const { return m_dropPoint.Get(); }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterKeyDropper>& type);

protected:
    void Init() override;

private:
    void OnDied(const DamageResult& result);

    Engine::Ref<Game::Scripts::Runtime::Chests::KeyDropPoint> m_dropPoint;
    DamagableLink m_damagable;
};

} // namespace Game::Scripts::Runtime::Characters
