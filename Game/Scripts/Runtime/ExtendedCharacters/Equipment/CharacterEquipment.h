#pragma once

#include <vector>

#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"

namespace Engine {
class Material;
class Renderer;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Characters {
class DamagableCharacter;
}

namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment {

// What a character wears takes the character's equipment material when the character dies.
class CharacterEquipment : public Game::Scripts::Runtime::Characters::CharacterModule {
public:
    // Every renderer gets the material in each of its slots (when dead materials are on).
    void SetMaterial(Engine::Material* material);

    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return _renderers; }
    void SetSetDeadMaterial(bool on) { _setDeadMaterial = on; }

    void OnCreate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterEquipment>& type);

protected:
    void Init() override;

private:
    void OnDied(const Game::Scripts::Runtime::DamageResult& result);

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    bool _setDeadMaterial = true;

    Engine::Ref<Game::Scripts::Runtime::Characters::DamagableCharacter> m_damagable;
    Engine::ScopedConnection m_died;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment
