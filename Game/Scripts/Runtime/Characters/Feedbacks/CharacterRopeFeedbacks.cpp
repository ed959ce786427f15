/*
 * Spawns a small rope mesh where a rope connects to one of the character's bones, scaled for that
 * bone and skinned from the rope. Init prepares the scales and subscribes to RopeConnected; the
 * handler takes the mesh from the rope's current skin, spawns it at the connection point, then
 * scales and skins it. OnDestroy ends the subscription.
 */
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterRopeFeedbacks.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Extenstions.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace DefaultNamespace {

// Describes the override entry of the float instantiation alone; its registered name places it
// under AnchorPointsConfig, whose _overrides field holds such entries.
ENGINE_REFLECT(RigConfig<float>::Override) {
    using O = RigConfig<float>::Override;
    type.Name("Game.Scripts.Runtime.Characters.CharacterRopeFeedbacks.AnchorPointsConfig.Override")
        .Module("Game.Scripts.Runtime")
        .Field("_forBones", &O::_forBones)
        .Field("_config", &O::_config);
}

} // namespace DefaultNamespace

namespace Game::Scripts::Runtime::Characters {

void CharacterRopeFeedbacks::AnchorPointsConfig::Reflect(Engine::TypeBuilder<AnchorPointsConfig>& type) {
    // These fields are inherited from RigConfig and listed here directly, as no base is declared
    // to the builder.
    type.Name("Game.Scripts.Runtime.Characters.CharacterRopeFeedbacks.AnchorPointsConfig")
        .Module("Game.Scripts.Runtime")
        .Field("_defaultConfig", &AnchorPointsConfig::_defaultConfig)
        .Field("_overrides", &AnchorPointsConfig::_overrides)
        .Field("multiplier", &AnchorPointsConfig::multiplier);
}
ENGINE_REFLECT_MEMBER(CharacterRopeFeedbacks::AnchorPointsConfig);

void CharacterRopeFeedbacks::Reflect(Engine::TypeBuilder<CharacterRopeFeedbacks>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterRopeFeedbacks")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_spawnRopeAnchorPoint", &CharacterRopeFeedbacks::_spawnRopeAnchorPoint)
        .Field("_anchorScales", &CharacterRopeFeedbacks::_anchorScales);
}
ENGINE_REFLECT_MEMBER(CharacterRopeFeedbacks);

void CharacterRopeFeedbacks::Init() {
    // Called explicitly so that scales given through SetAnchorScales before Init pass through this
    // step too; the setter itself only moves them in.
    _anchorScales.OnAfterDeserialize();
    DamagableCharacter* damagable = m_damagable.Find(Owner());
    if (damagable) {
        m_damagable.Hold(damagable->RopeConnected.Connect<&CharacterRopeFeedbacks::OnRopeConnected>(this));
    }
}

void CharacterRopeFeedbacks::OnRopeConnected(Game::Scripts::Runtime::Rope* rope, Ragdoll::BoneComponent* bone,
                                             const Game::Scripts::Runtime::Weapons::ConnectedPoint& point) {
    if (!_spawnRopeAnchorPoint || !rope || !bone) {
        return;
    }
    const Game::Scripts::Runtime::RopeSkin* skin = rope->CurrentSkin();
    if (!skin) {
        return;
    }
    Game::Scripts::Runtime::StaticRopeMesh* knot = nullptr;
    // TrySpawn reports success and fills knot separately, so both are checked before knot is
    // dereferenced.
    if (!Game::Scripts::Runtime::Extenstions::TrySpawn(skin->SmallStaticMesh(), point, knot) || !knot) {
        return;
    }
    // The single float is spread over all three axes, so the knot keeps its proportions: 1.5
    // becomes (1.5, 1.5, 1.5).
    knot->GetTransform().SetLocalScale(
        Engine::Vector3(_anchorScales.GetConfigForBone(bone->Bone().BoneType)));
    knot->ApplySkin(rope);
}

void CharacterRopeFeedbacks::OnDestroy() {
    m_damagable.Let();
}

} // namespace Game::Scripts::Runtime::Characters
