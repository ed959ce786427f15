#pragma once

#include <limits>
#include <string>
#include <unordered_map>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Engine {
class Rigidbody;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// When each sound was last played by any invoker of the running game, by the sound's GUID. Entries
// are never erased: invokers keep pointers to theirs.
class CollisionSoundTimes : public Engine::EngineSystem {
public:
    static CollisionSoundTimes& Current();
    std::unordered_map<std::string, double> lastPlayed;
};

// Plays a sound when its prop hits something while its section is in play. Props sharing one sound
// never play it closer together than the shared delay, however many hit at once.
class CollisionSoundInvoker : public Engine::Component, public Engine::PhysicsCallbacks, public ILevelActor {
public:
    bool Ready() const { return _ready; }
    bool InSection() const { return _inSection; }

    // Plays when every condition holds at `now`; true when it played.
    bool TryPlay(double now);

    void OnStart() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void OnSectionEnter(LevelSection&) override { _inSection = true; }
    void OnSectionExit(LevelSection&) override { _inSection = false; }
    void OnActorActivated() override {}
    void OnActorDeactivated() override { _inSection = false; }

    static void Reflect(Engine::TypeBuilder<CollisionSoundInvoker>& type);

private:
    Engine::Routine BecomeReady();
    // The shared last-play time of the bound sound; looked up again only when the binding changed,
    // so a hit neither hashes the GUID nor inserts.
    double& SharedLastPlay();

    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Tavrin::Core::Runtime::Optional<float> _minSpeed;
    /// Seconds between two plays of the same sound by any invoker.
    float _playDelay = 0.01f;
    /// Seconds between two plays by this invoker.
    float _playSelfDelay = 0.1f;
    Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData> _sound;

    bool _ready = false;
    bool _inSection = false;
    double _lastPlayTime = -std::numeric_limits<double>::infinity();
    Engine::Ref<Tavrin::MVVM::Runtime::DataModelEvent<void>> m_sharedFor;
    double* m_sharedLastPlay = nullptr;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
