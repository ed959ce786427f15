/*
 * Changes the material on a character's equipment when that character dies. OnCreate settles which
 * renderers count as equipment, Init finds the owner's damageable module and connects to its death
 * event, and OnDied passes that module's equipment material to SetMaterial. Nothing here puts the
 * earlier materials back.
 */
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/CharacterEquipment.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"

namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment {

using Game::Scripts::Runtime::Characters::DamagableCharacter;

void CharacterEquipment::Reflect(Engine::TypeBuilder<CharacterEquipment>& type) {
    type.Name("Game.Scripts.Runtime.ExtendedCharacters.Equipment.CharacterEquipment")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_renderers", &CharacterEquipment::_renderers)
        .Field("_setDeadMaterial", &CharacterEquipment::_setDeadMaterial);
}
ENGINE_REFLECT_MEMBER(CharacterEquipment);

void CharacterEquipment::OnCreate() {
    // Left empty by the author: everything drawn below the equipment is the equipment.
    if (_renderers.empty()) {
        for (Engine::Renderer* renderer : GetSceneObject().GetComponentsInChildren<Engine::Renderer>(true)) {
            _renderers.emplace_back(renderer);
        }
    }
}

void CharacterEquipment::Init() {
    // Dropped first, so a repeated Init leaves no connection to the former module, even when the
    // new lookup finds none.
    m_died.Disconnect();
    m_damagable.Reset(Owner()->Modules().Get<DamagableCharacter>());
    if (DamagableCharacter* damagable = m_damagable.Get()) {
        m_died = damagable->Died.Connect<&CharacterEquipment::OnDied>(this);
    }
}

void CharacterEquipment::OnDestroy() {
    // The handler is bound to this object, so the connection is cut before the object goes away.
    m_died.Disconnect();
    m_damagable.Reset();
}

void CharacterEquipment::OnDied(const Game::Scripts::Runtime::DamageResult&) {
    if (DamagableCharacter* damagable = m_damagable.Get()) {
        SetMaterial(damagable->GetEquipmentMaterial());
    }
}

void CharacterEquipment::SetMaterial(Engine::Material* material) {
    // A character authored without any dead material keeps its equipment's look.
    if (!_setDeadMaterial || !material) {
        return;
    }
    for (const Engine::Ref<Engine::Renderer>& ref : _renderers) {
        // An entry that no longer resolves is skipped, and the rest still change.
        if (Engine::Renderer* renderer = ref.Get()) {
            // The slot count is kept: a renderer with three materials gets a list of three
            // pointers to the same material, so no slot keeps its old look.
            const std::size_t slots = renderer->SharedMaterials().size();
            renderer->SetSharedMaterials(std::vector<Engine::Material*>(slots, material));
        }
    }
}

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment
