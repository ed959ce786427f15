/*
 * Decides by chance whether a key drops at a point, then plays its effects and counts it. TryDrop
 * first refreshes the parameters from the remote text, checks that drops are on and compares a
 * random number with the rate; Drop does the visible work and schedules the sound. The random
 * source is shared by all points.
 */
#include "Game/Scripts/Runtime/Chests/KeyDropPoint.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"

namespace Game::Scripts::Runtime::Chests {

namespace {

// 24 random bits: never 1, so a rate of 1 always drops.
float UniformBelowOne() {
    // A float holds 24 bits exactly, so the largest result, 16777215/16777216, is not rounded up
    // to 1.
    return static_cast<float>(Engine::Random::Engine()() >> 8) * (1.0f / 16777216.0f);
}

KeyDropPoint::RandomSource s_random = &UniformBelowOne;

} // namespace

void KeyDropPoint::Reflect(Engine::TypeBuilder<KeyDropPoint>& type) {
    type.Name("Game.Scripts.Runtime.Chests.KeyDropPoint")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_dropRate", &KeyDropPoint::_dropRate)
        .Field("_particleFollow", &KeyDropPoint::_particleFollow)
        .Field("_levelKeys", &KeyDropPoint::_levelKeys)
        .Field("_splashFX", &KeyDropPoint::_splashFX)
        .Field("_dropSound", &KeyDropPoint::_dropSound)
        .Field("_dropSoundDelay", &KeyDropPoint::_dropSoundDelay)
        .Field("_rawParams", &KeyDropPoint::_rawParams);
}
ENGINE_REFLECT_MEMBER(KeyDropPoint);

KeyDropPoint::KeyDropPoint() {
    Params.Parse(DefaultParams);
}

void KeyDropPoint::SetRandomSource(RandomSource source) {
    // Null brings back the built-in source.
    s_random = source ? source : &UniformBelowOne;
}

bool KeyDropPoint::TryDrop() {
    return TryDrop(GetTransform().Position());
}

bool KeyDropPoint::TryDrop(Engine::Vector3 atPosition) {
    UpdateParams();
    // Only the sign of the start level matters here: a negative one turns drops off before the
    // effect is moved or a random number is drawn.
    if (Params.StartLevel() < 0) {
        return false;
    }
    if (auto* follow = _particleFollow.Get()) {
        follow->GetTransform().SetPosition(atPosition);
    }
    // The strict comparison means a rate of 0 never drops, because 0 < 0 is false. At a rate of
    // 0.25, a draw of 0.2 drops and 0.25 does not.
    if (!(s_random() < _dropRate.Value())) {
        return false;
    }
    Drop();
    return true;
}

// A remote text that does not parse keeps the parameters as they were (the defaults at first).
void KeyDropPoint::UpdateParams() {
    if (!_rawParams.HasReference()) {
        if (!m_reportedUnbound) {
            m_reportedUnbound = true;
            Engine::Log::ErrorF(
                "KeyDropPoint ({0}): no remote parameters property; the default \"{1}\" holds",
                Owner().Name(), DefaultParams);
        }
        return;
    }
    const std::string raw = _rawParams.Value().value_or(std::string());
    // m_lastRaw holds nothing at first, so the first text goes to the parser even if it is empty.
    if (m_lastRaw == raw) {
        return;
    }
    m_lastRaw = raw;
    (void)Params.TryParse(raw);
}

void KeyDropPoint::Drop() {
    if (auto* splash = _splashFX.Get()) {
        splash->Play();
    }
    if (auto* follow = _particleFollow.Get()) {
        follow->Play();
    }
    if (_levelKeys.HasReference()) {
        _levelKeys.SetValue(_levelKeys.Value() + 1);
    } else {
        Engine::Log::ErrorF("KeyDropPoint ({0}): no level keys property; the key is not counted",
                            Owner().Name());
    }
    if (_dropSound.Enabled) {
        // A new drop cancels a sound still waiting: with a delay of 0.5 s, drops at 0 s and 0.3 s
        // give one sound, at 0.8 s.
        Tavrin::Core::Runtime::CoroutineExt::StopCoroutine(this, m_dropSound);
        m_dropSound = Tavrin::Core::Runtime::CoroutineExt::WaitForSeconds(this, _dropSoundDelay, [this] {
            // The wait is over, so the handle is cleared and a later stop has nothing old to refer
            // to.
            m_dropSound = {};
            if (_dropSound.Value.HasReference()) {
                _dropSound.Value.Invoke();
            }
        });
    }
}

void KeyDropPoint::OnDisable() {
    // A sound still waiting must not play once the point is disabled.
    Tavrin::Core::Runtime::CoroutineExt::StopCoroutine(this, m_dropSound);
}

} // namespace Game::Scripts::Runtime::Chests
