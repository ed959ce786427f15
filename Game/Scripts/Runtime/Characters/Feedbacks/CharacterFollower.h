#pragma once

#include <limits>

#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Game::Scripts::Runtime::Characters {

// Turns the character towards its target, usually the player, and tells how far away the target is.
class CharacterFollower : public CharacterModule, public Game::Scripts::Runtime::Level::ILevelActor {
public:
    Engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(Engine::Transform* target) { _target.Reset(target); }
    // +infinity while there is no target, else the distance measured in the last frame.
    float DistanceToTarget() const;

    // Authoring from code.
    void SetFillWithPlayerAtStart(bool fill) { _fillWithPlayerAtStart = fill; }
    void SetFillWithPlayerAtActorActivated(bool fill) { _fillWithPlayerAtActorActivated = fill; }

    void OnSectionEnter(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnSectionExit(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override {}

    void OnUpdate() override;

    static void Reflect(Engine::TypeBuilder<CharacterFollower>& type);

protected:
    void Init() override;

private:
    void FillWithPlayer();

    Engine::Ref<Engine::Transform> _target;
    bool _fillWithPlayerAtStart = false;
    bool _fillWithPlayerAtActorActivated = true;

    float m_distance = std::numeric_limits<float>::infinity();
};

} // namespace Game::Scripts::Runtime::Characters
