/*
 * Plays a prop's collision sound while limiting how often it is heard, both per prop and across
 * props that share the sound. Collisions lead to TryPlay, which checks readiness, section, the two
 * delays and the optional speed limit before invoking the event. The shared times live in an
 * engine system keyed by the sound's GUID, and each invoker caches a pointer to its entry.
 */
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/CollisionSoundInvoker.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

CollisionSoundTimes& CollisionSoundTimes::Current() {
    return Engine::Runtime::Current().System<CollisionSoundTimes>();
}

void CollisionSoundInvoker::Reflect(Engine::TypeBuilder<CollisionSoundInvoker>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.CollisionSoundInvoker")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<ILevelActor>()
        .Field("_rigidbody", &CollisionSoundInvoker::_rigidbody)
        .Field("_minSpeed", &CollisionSoundInvoker::_minSpeed)
        .Field("_playDelay", &CollisionSoundInvoker::_playDelay)
        .Field("_playSelfDelay", &CollisionSoundInvoker::_playSelfDelay)
        .Field("_sound", &CollisionSoundInvoker::_sound);
}
ENGINE_REFLECT_MEMBER(CollisionSoundInvoker);

void CollisionSoundInvoker::OnStart() {
    StartRoutine(BecomeReady());
}

Engine::Routine CollisionSoundInvoker::BecomeReady() {
    // Hits before the next frame stay silent, because TryPlay refuses until _ready is set.
    co_await Engine::Wait::NextFrame();
    _ready = true;
    if (_sound.HasReference()) {
        (void)SharedLastPlay();
    }
}

// Dereferences the bound sound, so callers check HasReference first.
double& CollisionSoundInvoker::SharedLastPlay() {
    Tavrin::MVVM::Runtime::DataModelEvent<void>* sound = _sound.Member();
    if (!m_sharedLastPlay || m_sharedFor.Get() != sound) {
        auto& shared = CollisionSoundTimes::Current().lastPlayed;
        // try_emplace keeps a time already stored by another invoker, and the pointer survives
        // later inserts because unordered_map does not move its elements.
        m_sharedLastPlay =
            &shared.try_emplace(sound->GUID(), -std::numeric_limits<double>::infinity()).first->second;
        m_sharedFor.Reset(sound);
    }
    return *m_sharedLastPlay;
}

void CollisionSoundInvoker::OnCollisionEnter(const Engine::Collision&) {
    TryPlay(Engine::Time::Now());
}

bool CollisionSoundInvoker::TryPlay(double now) {
    if (!_ready || !_inSection || !_sound.HasReference()) {
        return false;
    }
    // An elapsed time equal to the delay is refused too, so two calls with the same `now` cannot
    // both play, even with a delay of 0.
    if (now - _lastPlayTime <= _playSelfDelay) {
        return false;
    }
    double& sharedLastPlay = SharedLastPlay();
    if (now - sharedLastPlay <= _playDelay) {
        return false;
    }
    if (_minSpeed.Enabled) {
        const Engine::Rigidbody* body = _rigidbody.Get();
        if (!body || glm::length(body->Velocity()) < _minSpeed.Value) {
            return false;
        }
    }
    sharedLastPlay = now;
    _lastPlayTime = now;
    _sound.Invoke();
    return true;
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
