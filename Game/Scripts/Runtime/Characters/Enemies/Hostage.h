#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/EaseAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Scripts::Runtime::Level {
class Cage;
}

namespace Game::Scripts::Runtime::Characters {

// A character waiting in a cage: it calls for help, and when the cage breaks it cheers, counts as
// saved, runs to the player's side and disappears.
class Hostage : public CharacterModule, public Game::Scripts::Runtime::Level::ILevelActor {
public:
    using SaveCallback = Tavrin::Core::Runtime::MulticastEvent<Hostage*>;

    static constexpr float kPlayerSideOffset = 0.5f;

    // Raised once per hostage, when its cage is destroyed (before it starts running).
    static SaveCallback sSaved;

    static void Reflect(Engine::TypeBuilder<Hostage>& type);

    Game::Scripts::Runtime::Level::Cage* Cage() const { return m_cage.Get(); }
    bool Saved() const { return m_saved; }
    bool Running() const { return m_running; }

    // ILevelActor.
    void OnSectionEnter(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnSectionExit(Game::Scripts::Runtime::Level::LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    void CallForHelp();
    void HelpLoop();

    // Authoring from code (the editor's fields).
    void SetHappyDuration(float seconds) { _happyDuration = seconds; }
    void SetDelayLoopForceCall(float seconds) { _delayLoopForceCall = seconds; }
    void SetRunSpeed(float unitsPerSecond) { _runSpeed = unitsPerSecond; }
    void SetRunEase(const Tavrin::Tweening::Runtime::EaseAggregator& ease) { _runEase = ease; }

    void OnDestroy() override;

protected:
    void Init() override;

private:
    void OnCageDestructed();
    void RunToPlayer();
    Engine::Routine RunAfterHappy();

    float _happyDuration = 0.3f;
    Tavrin::Core::Runtime::Optional<Engine::Ref<Engine::ParticleSystem>> _happyParticle;
    Tavrin::Core::Runtime::Optional<Engine::Ref<Engine::ParticleSystem>> _helpParticle;
    float _delayLoopForceCall = 2;
    float _runSpeed = 0.5f;
    Tavrin::Tweening::Runtime::EaseAggregator _runEase;

    Engine::Ref<Game::Scripts::Runtime::Level::Cage> m_cage;
    Tavrin::Tweening::Runtime::TweenHandle m_runTween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
    Tavrin::Tweening::Runtime::TweenHandle m_helpLoopTween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
    bool m_running = false;
    bool m_saved = false;
    Engine::ScopedConnection m_cageDestructed;
    // Heard while the hostage's section is active.
    Engine::ScopedConnection m_onlyHostagesLeft;
};

} // namespace Game::Scripts::Runtime::Characters
