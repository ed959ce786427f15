#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Routine.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Particles/ParticlesTargetFollow.h"
#include "Game/Scripts/Integrations/ABTests/AdFeatureParams.h"

namespace Game::Scripts::Runtime::Chests {

// A level point that may drop a key where an enemy died or a cage broke: the key flies to the
// level's key counter and the level's keys grow by one.
class KeyDropPoint : public Engine::Component {
public:
    // Keys on from the first level when no remote text was parsed yet.
    static constexpr const char* DefaultParams = "0,1,0";

    KeyDropPoint();

    // The tuning last parsed from the remote text (the defaults until a text parses).
    Game::Scripts::Integrations::NEW::AdFeatureParams Params;

    // Whether a key dropped at the position (or at the point itself).
    bool TryDrop(Engine::Vector3 atPosition);
    bool TryDrop();

    // A number in [0, 1) compared with the drop rate; tests fix it.
    using RandomSource = float (*)();
    static void SetRandomSource(RandomSource source);

    // Authoring from code.
    void SetDropRate(float rate) { _dropRate = Tavrin::MVVM::Runtime::ValueProvider<float>(rate); }
    void SetParticleFollow(Tavrin::Components::Runtime::ParticlesTargetFollow* follow) {
        _particleFollow.Reset(follow);
    }
    void SetSplashFX(Engine::ParticleSystem* fx) { _splashFX.Reset(fx); }
    void SetDropSoundDelay(float seconds) { _dropSoundDelay = seconds; }
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>&
    DropSound() {
        return _dropSound;
    }
    Tavrin::MVVM::Runtime::Property<int>& LevelKeys() { return _levelKeys; }
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString>& RawParams() { return _rawParams; }

    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<KeyDropPoint>& type);

private:
    void UpdateParams();
    void Drop();

    /// Chance of a drop (0..1).
    Tavrin::MVVM::Runtime::ValueProvider<float> _dropRate{1.0f};
    /// The key effect that flies from the drop position to the key counter.
    Engine::Ref<Tavrin::Components::Runtime::ParticlesTargetFollow> _particleFollow;
    Tavrin::MVVM::Runtime::Property<int> _levelKeys;
    Engine::Ref<Engine::ParticleSystem> _splashFX;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _dropSound;
    /// (unit: seconds of game time)
    float _dropSoundDelay = 0;
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _rawParams;

    // The text last handed to the parser, so one malformed text is reported once, not at every drop.
    std::optional<std::string> m_lastRaw;
    bool m_reportedUnbound = false;
    Engine::RoutineHandle m_dropSound;
};

} // namespace Game::Scripts::Runtime::Chests
