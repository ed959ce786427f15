#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/IAudioEventCanceller.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Tavrin::Core::Runtime::Audio {

class AudioCancellerObject;

// A sound preset: the clips one is drawn from, volume and pitch ranges, the mixer group whose pool
// plays it, optional source settings and cancellers.
class AudioEventData {
public:
    bool HasClips() const { return !_clips.empty(); }
    // A uniformly drawn clip; null when there are none.
    Engine::AudioClip* Clip() const;
    // Uniform from x up to y of the range, drawn anew on each read.
    float Volume() const;
    float Pitch() const;
    // The reference source when the override is on, else null.
    Engine::AudioSource* OverrideSourceSettings() const;
    Engine::AudioMixerGroup* MixerGroup() const { return _mixerGroup; }
    const std::vector<Engine::AudioClip*>& Clips() const { return _clips; }
    const std::vector<AudioCancellerObject*>& OwnCancellers() const { return _cancellers; }

    // Plays straight on the source, without a pool; nothing happens without clips.
    void Play(Engine::AudioSource& source) const;
    void SetClips(std::span<Engine::AudioClip* const> clips) { _clips.assign(clips.begin(), clips.end()); }

    // Authoring from code.
    void SetVolumeRange(Engine::Vector2 range) { _volume = range; }
    void SetPitchRange(Engine::Vector2 range) { _pitch = range; }
    void SetMixerGroup(Engine::AudioMixerGroup* group) { _mixerGroup = group; }
    void SetOverrideSourceSettings(Engine::AudioSource* source, bool enabled = true);
    void SetOwnCancellers(std::vector<AudioCancellerObject*> cancellers) {
        _cancellers = std::move(cancellers);
    }

    static void Reflect(Engine::TypeBuilder<AudioEventData>& type);

    /// Handed to the pool with each play.
    bool IngnoreFirstCancellation = false;
    /// The cancellers of the current play, set by every invoke.
    std::vector<IAudioEventCanceller*> Cancellers;

private:
    /// One is drawn per play.
    std::vector<Engine::AudioClip*> _clips;
    /// Volume range, x the minimum, y the maximum.
    Engine::Vector2 _volume{1, 1};
    /// Pitch range, x the minimum, y the maximum.
    Engine::Vector2 _pitch{1, 1};
    /// Selects the source pool.
    Engine::AudioMixerGroup* _mixerGroup = nullptr;
    /// When on, the played source takes this source's settings.
    Optional<Engine::Ref<Engine::AudioSource>> _overrideSourceSettings;
    /// The preset's own cancellers.
    std::vector<AudioCancellerObject*> _cancellers;
};

} // namespace Tavrin::Core::Runtime::Audio
