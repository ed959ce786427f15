/*
 * Turns the character's ragdoll towards a target transform every frame and measures how far away
 * it is. The target is set from code or, where the matching flag is on, filled with the player at
 * Init or on actor activation. OnUpdate then reads the target, stores m_distance and hands the
 * ragdoll a rotation, and DistanceToTarget reports that stored figure.
 */
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFollower.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/ActiveRagdoll.h"

namespace Game::Scripts::Runtime::Characters {

void CharacterFollower::Reflect(Engine::TypeBuilder<CharacterFollower>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterFollower")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_target", &CharacterFollower::_target)
        .Field("_fillWithPlayerAtStart", &CharacterFollower::_fillWithPlayerAtStart)
        .Field("_fillWithPlayerAtActorActivated", &CharacterFollower::_fillWithPlayerAtActorActivated);
}
ENGINE_REFLECT_MEMBER(CharacterFollower);

float CharacterFollower::DistanceToTarget() const {
    // m_distance keeps its last value after the target goes, so the target is tested here to avoid
    // reporting a stale figure.
    return _target ? m_distance : std::numeric_limits<float>::infinity();
}

void CharacterFollower::Init() {
    if (_fillWithPlayerAtStart) {
        FillWithPlayer();
    }
}

void CharacterFollower::OnActorActivated() {
    if (_fillWithPlayerAtActorActivated) {
        FillWithPlayer();
    }
}

// The player's character object; no player leaves the target as it was.
void CharacterFollower::FillWithPlayer() {
    const Engine::Ref<Player> player = Player::Instance().GetValue();
    if (!player) {
        return;
    }
    ::Character* character = player->Owner();
    // The player module's own transform stands in when it has no owning character, so a live
    // player still yields a target.
    _target.Reset(character ? &character->GetTransform() : &player->GetTransform());
}

void CharacterFollower::OnUpdate() {
    const Engine::Transform* target = _target.Get();
    ActiveRagdoll* ragdoll = Ragdoll();
    if (!target || !ragdoll) {
        return;
    }
    const Engine::Vector3 from = ragdoll->GetTransform().Position();
    const Engine::Vector3 to = target->Position() - from;
    m_distance = glm::length(to);
    // Only the heading counts; a target straight above or below gives none.
    const Engine::Vector3 flat(to.x, 0, to.z);
    // The test is on squared length, so the threshold is a horizontal offset of about 1e-6. It
    // also keeps a zero vector out of normalize, which would divide by zero.
    if (glm::dot(flat, flat) > 1e-12f) {
        ragdoll->SetTargetRotation(Engine::LookRotation(glm::normalize(to)));
    }
}

} // namespace Game::Scripts::Runtime::Characters
